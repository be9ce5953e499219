/*
 * Fills one skill row from its record and keeps the row, the shortcut button and the saved choice
 * in step. SetSkillInfo and OnLockClick both go through SetLoaded, which sets the shortcut,
 * isLocking and the label together. The click alone writes the file, because a row being filled
 * only repeats what the record holds.
 */
#include "campaign/menus/SkillItem2D.h"

#include <string>

#include "campaign/battle/CourseManager.h"
#include "campaign/hero/HeroControl2D.h"
#include "campaign/menus/SkillManager2D.h"
#include "engine/core/Json.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

namespace {
void SetText(const Weak<Text>& text, const std::string& value) {
    if (Text* t = text.Get()) t->text = value;
}
}  // namespace

SkillItem2D::SkillItem2D() { Register("OnLockClick", &SkillItem2D::OnLockClick); }

void SkillItem2D::SetSkillInfo(const SkillInfo2D& skillInfo) {
    _skillInfo = skillInfo;
    if (Image* icon = _icon.Get()) icon->sprite = SkillManager2D::Icon(skillInfo.id);
    SetText(_name, skillInfo.name);
    SetText(_point, SkillManager2D::DamageText(skillInfo.id));
    SetText(_coolTime, std::to_string(skillInfo.CT));
    // _skillInfo must be set before this call, since SetLoaded takes the id from it.
    SetLoaded(skillInfo.LS == 1);
}

void SkillItem2D::SetLoaded(bool loaded) {
    if (HeroControl2D* control = HeroControl2D::share.Get()) {
        if (loaded) {
            control->SetLoadSkillToShortCut(_skillInfo.id);
        } else {
            control->SetUnLoadSkillToShortCut(_skillInfo.id);
        }
    }
    isLocking = loaded;
    SetText(btn_text, loaded ? "UnLoad" : "Load");
}

void SkillItem2D::OnLockClick() {
    // isLocking still holds the state before the press, so its opposite is what the player asks
    // for.
    const bool load = !isLocking;
    SetLoaded(load);
    if (SkillManager2D* skills = SkillManager2D::share.Get()) skills->SetSKillLockState(_skillInfo.id, load);
    if (load)
        if (CourseManager* course = CourseManager::share.Get()) course->Compele_Skill_Load();
}

void SkillItem2D::OnProbe(Json& out) {
    out["skillId"] = _skillInfo.id;
    out["loaded"] = isLocking;
}
