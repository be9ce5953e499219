#pragma once
#include <cstdint>

#include "engine/core/Component.h"
#include "engine/core/Object.h"

class PackItem;
class Text;

/// One cell of the potion bag or of the quick-slot bar: empty, or one stack of one potion kind.
/// Bag cells have ids below 8; quick slots (tagged "ShortCut") 8 and up.
class PackGrid : public Component {
public:
    /// The largest stack a cell holds; surplus potions are dropped.
    static constexpr int32_t kMaxCount = 99;
    /// Cells with this id or more are quick slots.
    static constexpr int32_t kFirstShortCutId = 8;

    /// The cell's id, its key in "KnapsackInfo". Scene.
    int32_t id = 0;
    /// Potion kind held; 0 when empty.
    int32_t childId = 0;
    bool isNull = true;
    /// Stack size, 0 to kMaxCount.
    int32_t itemCount = 0;
    /// Shows itemCount; hidden when empty. The child "num".
    Weak<Text> text_number;

    /// Finds "num" and fills itself from the saved bag.
    void Start() override;
    /// id, childId and itemCount ("count").
    void OnProbe(Json& out) override;

    /// Asks the bag for the stack saved for this cell, if it holds any.
    void InitGridInfo();
    /// Holds `count` more of potion `id` (at most kMaxCount in all); the number shows above the item.
    void Add(int32_t id, int32_t count);
    /// One potion used: the count drops by one; the last one takes the item with it.
    void RemoveAt();
    /// Empty: no potion, no count, number hidden.
    void Remove();
    void ResetCount();
    void UpdateNumberText();
    /// The stack's picture on this cell, or nullptr.
    PackItem* Item() const;
    bool IsShortCut() const { return id >= kFirstShortCutId; }
};
