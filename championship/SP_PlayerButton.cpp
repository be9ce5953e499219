/*
 * Joins the arena's buttons to the fighter without knowing it: the fighter passes in its press
 * methods, then comes back through OnClickSkill1 to OnClickSkill3 to ask whether a skill may
 * start. Awake publishes `share` and finds the skill parts, so both must be there before the
 * fighter's Start uses them.
 */
#include "championship/SP_PlayerButton.h"

#include "championship/SP_PlayerInfo.h"
#include "championship/SP_SkillButton.h"
#include "engine/core/GameObject.h"
#include "engine/ui/Button.h"

namespace {
// Empty when the button or its skill part is missing; the callers skip an empty one.
Weak<SP_SkillButton> SkillOf(const Weak<Button>& button) {
    Button* b = button.Get();
    return b ? b->gameObject->GetComponent<SP_SkillButton>() : nullptr;
}

// A missing skill button answers false, which the fighter takes as "not started", so that skill
// can't be used.
bool Click(const Weak<SP_SkillButton>& button, int32_t cd) {
    SP_SkillButton* b = button.Get();
    return b && b->OnClick(cd);
}
}  // namespace

void SP_PlayerButton::Awake() {
    share = this;
    skill1Click = SkillOf(btn_skill1);
    skill2Click = SkillOf(btn_skill2);
    skill3Click = SkillOf(btn_skill3);
}

void SP_PlayerButton::AddClickEvent(const Weak<Button>& btn, std::function<void()> method) {
    if (Button* b = btn.Get()) b->onClick.AddListener(std::move(method));
}

void SP_PlayerButton::SetAttackMethod(std::function<void()> method) {
    AddClickEvent(btn_Attack, std::move(method));
}
void SP_PlayerButton::SetSkill1Method(std::function<void()> method) {
    AddClickEvent(btn_skill1, std::move(method));
}
void SP_PlayerButton::SetSkill2Method(std::function<void()> method) {
    AddClickEvent(btn_skill2, std::move(method));
}
void SP_PlayerButton::SetSkill3Method(std::function<void()> method) {
    AddClickEvent(btn_skill3, std::move(method));
}

void SP_PlayerButton::SetSkillButtonCostMP(const SP_PlayerInfo& info) {
    if (SP_SkillButton* b = skill1Click.Get()) b->SetCostSkillMP(info.skill1_costMP);
    if (SP_SkillButton* b = skill2Click.Get()) b->SetCostSkillMP(info.skill2_costMP);
    if (SP_SkillButton* b = skill3Click.Get()) b->SetCostSkillMP(info.skill3_costMP);
}

bool SP_PlayerButton::OnClickSkill1(int32_t cd) { return Click(skill1Click, cd); }
bool SP_PlayerButton::OnClickSkill2(int32_t cd) { return Click(skill2Click, cd); }
bool SP_PlayerButton::OnClickSkill3(int32_t cd) { return Click(skill3Click, cd); }

void SP_PlayerButton::ResfreshSkillButton(int32_t _remainMP) {
    // Goes over addresses, so the three references aren't copied into the list.
    for (const Weak<SP_SkillButton>* b : {&skill1Click, &skill2Click, &skill3Click})
        if (SP_SkillButton* button = b->Get()) button->Resfresh(_remainMP);
}
