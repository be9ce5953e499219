/*
 * Adds rows to the skill page, each filled from the skill's record and placed below the ones
 * before. A missing parent or record is logged and adds nothing.
 */
#include "campaign/menus/SkillWindow2D.h"

#include <string>

#include "campaign/menus/SkillItem2D.h"
#include "campaign/menus/SkillManager2D.h"
#include "engine/core/Log.h"
#include "engine/core/Scene.h"

void SkillWindow2D::Awake() { share = this; }

void SkillWindow2D::AddSkillToWindow(int32_t skillId) {
    GameObject* parent = rect.Get();
    const SkillManager2D* skills = SkillManager2D::share.Get();
    const SkillInfo2D* record = skills ? skills->GetSkillInfoById(skillId) : nullptr;
    if (!parent || !record) {
        Log::Warn("SkillWindow2D: no row for skill " + std::to_string(skillId));
        return;
    }
    GameObject* row = scene().Instantiate(skillItem, &parent->transform);
    if (!row) return;
    row->name = "skill" + std::to_string(skillId);
    // With a spacing of 96 the third row (rows_ is 2) sits at y -192.
    row->transform.SetLocalPosition({0, -rowSpacing * static_cast<float>(rows_)});
    rows_ += 1;
    if (SkillItem2D* item = row->GetComponent<SkillItem2D>()) item->SetSkillInfo(*record);
    row->transform.SetLocalScale({1, 1});
}
