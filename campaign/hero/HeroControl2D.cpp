/*
 * Carries skill casts to the shortcut buttons: HeroAttack asks UseSkill, which picks a button by
 * id and passes back its answer, while the refresh and load calls go round the same array and skip
 * empty slots.
 */
#include "campaign/hero/HeroControl2D.h"

#include <string>

#include "campaign/hero/SkillId.h"
#include "campaign/menus/SkillShortcut2D.h"
#include "engine/core/Log.h"

HeroControl2D::HeroControl2D() {
    Register("OnAtkClick", &HeroControl2D::OnAtkClick);
    Register("OnJumpClick", &HeroControl2D::OnJumpClick);
    Register("RefreshSkillButton", &HeroControl2D::RefreshSkillButton);
}

void HeroControl2D::Awake() { share = this; }

// The index must be below 3, since the array access is unchecked.
SkillShortcut2D* HeroControl2D::Button(size_t index) const {
    SkillShortcut2D* button = skillShortcuts[index].Get();
    if (!button) Log::Warn("HeroControl2D: no skill shortcut button " + std::to_string(index));
    return button;
}

bool HeroControl2D::UseSkill(int32_t id) {
    // Skill 2003 minus 2001 gives button 2; an id such as 2007 gives 6 and falls back to 0, which
    // keeps the index in range.
    const int32_t offset = id - SkillId::kSkill1;
    const size_t index = offset == 1 || offset == 2 ? static_cast<size_t>(offset) : 0;
    SkillShortcut2D* button = Button(index);
    return button && button->OnClick();
}

void HeroControl2D::RefreshSkillButton() {
    for (const Weak<SkillShortcut2D>& slot : skillShortcuts) {
        if (SkillShortcut2D* button = slot.Get()) button->Refresh();
    }
}

void HeroControl2D::SetLoadSkillToShortCut(int32_t skillId) {
    for (const Weak<SkillShortcut2D>& slot : skillShortcuts) {
        if (SkillShortcut2D* button = slot.Get(); button && button->id == skillId) button->Load();
    }
}

void HeroControl2D::SetUnLoadSkillToShortCut(int32_t skillId) {
    for (const Weak<SkillShortcut2D>& slot : skillShortcuts) {
        if (SkillShortcut2D* button = slot.Get(); button && button->id == skillId) button->UnLoad();
    }
}

void HeroControl2D::OnAtkClick() {
    // Called by name because the hero is held here as a plain Component.
    if (Component* hero = hero2D.Get()) {
        hero->CallMethod("OnAtkClick");
    } else {
        Log::Warn("HeroControl2D: no frame-animated hero for the attack button");
    }
}

void HeroControl2D::OnJumpClick() {}
void HeroControl2D::OnSkillClick(int32_t) {}
void HeroControl2D::SetSkillToShortcut(int32_t, bool) {}
