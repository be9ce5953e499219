#pragma once
#include <cstdint>
#include <map>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "engine/core/Template.h"
#include "engine/render/Sprite.h"
#include "foundation/DrugInfo.h"
#include "foundation/GridInfo.h"

class PackGrid;

/// The bag's potion page: the potion catalogue ("DrugInfo"), the saved cells ("KnapsackInfo"),
/// the bag's cells and the quick slots. Potions picked up in battle come here. The cells reach
/// the file when the battle scene ends (not after the tutorial, whose potions are not kept) or
/// on key B; key Y adds ten potions of a random kind.
///
/// A damaged or hand-edited entry (a potion kind twice, an unknown type, a cell that does not
/// exist or appears twice, an unknown potion, a count outside 0 to 99) is left out with one log
/// line; the rest loads.
class PackWindow : public Component {
public:
    /// The live page; empty once its object is gone.
    static inline Weak<PackWindow> share;
    /// Potions a key Y press adds.
    static constexpr int32_t kTestPickCount = 10;

    /// The picture of one stack (a PackItem on an object tagged "packItem"). Scene.
    Template packItem;
    /// The bag's cells in order (ids below 8). Scene.
    std::vector<Weak<PackGrid>> grids;
    /// Potion kinds by id, and saved cells by cell id.
    std::map<int32_t, DrugInfo> _dict;
    std::map<int32_t, GridInfo> _dict2;
    /// Potion pictures by potion id. Scene.
    std::map<int32_t, SpriteRef> drugSprites;
    /// Every cell: the bag's and the quick slots. Scene.
    std::vector<Weak<PackGrid>> packGrids;

    /// Registers "PickItem" (one potion of the given kind) for pick-ups.
    PackWindow();
    /// Sets share and reads the catalogue and the saved cells.
    void Awake() override;
    /// Keys Y and B.
    void Update() override;
    /// Saves the cells, except after the tutorial.
    void OnDestroy() override;

    /// `count` potions of `drugId` go into the first bag cell that is empty or holds that potion;
    /// with no such cell they are lost.
    void PickItem(int32_t drugId, int32_t count);
    /// A stack of `count` potions `id` on the cell `gridId`.
    void AddItem(int32_t id, int32_t count, int32_t gridId);
    const DrugInfo* GetDrugInfoById(int32_t id) const;
    const GridInfo* GetGridInfoById(int32_t id) const;
    /// Writes every cell's "childId" and "count" to "KnapsackInfo".
    void SetAllItemToXml();

private:
    void PickOne(int32_t drugId);
    void LoadDrugs();
    void LoadGrids();
    GameObject* NewItem(PackGrid& cell, const DrugInfo& info);
};
