#pragma once
#include <cstdint>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Object.h"

class PackGrid;
class PackItem;

/// The quick-slot bar under the battle screen: potions dropped anywhere land in its first slot
/// that is empty or holds the same potion.
class ShortCutController : public Component {
public:
    /// The live bar; empty once its object is gone.
    static inline Weak<ShortCutController> share;
    /// The quick slots in order. Scene.
    std::vector<Weak<PackGrid>> packGrids;

    void Awake() override;

    /// `item` with `count` potions goes to the first slot that is empty or holds its potion (a
    /// stack there takes the count and the picture goes); with no such slot it goes back.
    void AddItem(PackItem& item, int32_t count);
};
