/*
 * Keeps the contents of one cell (kind, count and empty flag) and the number label that mirrors
 * them. At start the label is found before the saved stack is requested, because the bag window
 * answers by calling Add, which refreshes the label. The stack's picture is not remembered here
 * but looked up among the cell's children, since dragging moves it between parents.
 */
#include "campaign/menus/PackGrid.h"

#include <algorithm>
#include <string>

#include "campaign/menus/PackItem.h"
#include "campaign/menus/PackWindow.h"
#include "engine/core/Json.h"
#include "engine/core/Log.h"
#include "engine/core/Scene.h"
#include "engine/ui/Text.h"
#include "foundation/GridInfo.h"

void PackGrid::Start() {
    Transform* num = transform->Find("num");
    text_number = num ? num->gameObject->GetComponent<Text>() : nullptr;
    if (!text_number) Log::Warn("PackGrid " + std::to_string(id) + ": no child \"num\" with a text");
    UpdateNumberText();
    InitGridInfo();
}

void PackGrid::InitGridInfo() {
    // The window publishes itself and reads its rows in Awake, so this has to run later. Without a
    // window the cell stays empty.
    PackWindow* bag = PackWindow::share.Get();
    if (!bag) return;
    if (const GridInfo* saved = bag->GetGridInfoById(id); saved && saved->count > 0)
        bag->AddItem(saved->childId, saved->count, id);
}

void PackGrid::Add(int32_t potion, int32_t count) {
    childId = potion;
    // A negative count adds nothing, and 95 + 10 is cut to 99.
    itemCount = std::min(itemCount + std::max(count, 0), kMaxCount);
    isNull = false;
    UpdateNumberText();
}

void PackGrid::RemoveAt() {
    // Taken before the count drops; a cell already at 0 is cleared as well.
    const bool last = itemCount <= 1;
    if (itemCount > 0) itemCount -= 1;
    if (last) {
        if (PackItem* item = Item()) scene().Destroy(item->gameObject);
        Remove();
    }
    UpdateNumberText();
}

void PackGrid::Remove() {
    childId = 0;
    itemCount = 0;
    isNull = true;
    UpdateNumberText();
}

// Zeroes the count but keeps the kind and the flag. Called right before a new Add, so that the
// added count replaces the old one instead of joining it.
void PackGrid::ResetCount() { itemCount = 0; }

void PackGrid::UpdateNumberText() {
    Text* number = text_number.Get();
    if (!number) return;
    number->text = std::to_string(itemCount);
    number->gameObject->SetActive(!isNull);
    // Drawn above the stack's picture.
    number->transform->SetAsLastSibling();
}

PackItem* PackGrid::Item() const {
    // A picture being destroyed can still hang on the cell, so it is passed over.
    for (Transform* child : transform->children())
        if (auto* item = child->gameObject->GetComponent<PackItem>();
            item && !child->gameObject->IsDestroying())
            return item;
    return nullptr;
}

void PackGrid::OnProbe(Json& out) {
    out["id"] = id;
    out["childId"] = childId;
    out["count"] = itemCount;
}
