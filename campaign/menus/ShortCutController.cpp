/*
 * Places a dropped potion stack in a quick slot, or sends it back.
 */
#include "campaign/menus/ShortCutController.h"

#include "campaign/menus/PackGrid.h"
#include "campaign/menus/PackItem.h"
#include "engine/core/Scene.h"

void ShortCutController::Awake() { share = this; }

void ShortCutController::AddItem(PackItem& item, int32_t count) {
    for (const Weak<PackGrid>& slot : packGrids) {
        PackGrid* cell = slot.Get();
        if (!cell || !(cell->isNull || cell->childId == item.id)) continue;
        // Read before Add fills the cell; afterwards an empty slot could not be told from a
        // matching one.
        const bool merge = !cell->isNull;
        cell->Add(item.id, count);
        if (merge) {
            scene().Destroy(item.gameObject);
        } else {
            item.MoveOnto(*cell);
        }
        return;
    }
    item.ReBack();
}
