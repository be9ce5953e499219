/*
 * Clones skillItem once per entry of ids and has each row's ShopItem2D fill itself.
 */
#include "campaign/menus/ShopWindow2D.h"

#include <string>

#include "campaign/menus/ShopItem2D.h"
#include "engine/core/Scene.h"

void ShopWindow2D::Awake() { share = this; }

void ShopWindow2D::Start() { UpdateShop(); }

// Rows are added without removing earlier ones, so a second call would double them.
void ShopWindow2D::UpdateShop() {
    GameObject* parent = rect.Get();
    if (!parent) return;
    for (size_t i = 0; i < ids.size(); ++i) {
        GameObject* row = scene().Instantiate(skillItem, &parent->transform);
        if (!row) continue;
        row->name = "skill" + std::to_string(ids[i]);
        // With the default spacing the third row, i = 2, sits at y = -192.
        row->transform.SetLocalPosition({0, -rowSpacing * static_cast<float>(i)});
        row->transform.SetLocalScale({1, 1});
        if (ShopItem2D* item = row->GetComponent<ShopItem2D>()) item->SetISkilltemInfo(ids[i]);
    }
}
