#pragma once
#include <functional>

#include "engine/core/Component.h"
#include "engine/core/Object.h"

class Button;
class SP_SkillButton;
struct SP_PlayerInfo;

/// The arena's four fight buttons: attack and three skills, each skill with its cool-down display.
class SP_PlayerButton : public Component {
public:
    /// The live buttons; empty once their object is gone.
    static inline Weak<SP_PlayerButton> share;
    /// Scene.
    Weak<Button> btn_Attack;
    Weak<Button> btn_skill1;
    Weak<Button> btn_skill2;
    Weak<Button> btn_skill3;
    /// The SP_SkillButton of each skill button, found at creation.
    Weak<SP_SkillButton> skill1Click;
    Weak<SP_SkillButton> skill2Click;
    Weak<SP_SkillButton> skill3Click;

    void Awake() override;

    static void AddClickEvent(const Weak<Button>& btn, std::function<void()> method);
    void SetAttackMethod(std::function<void()> method);
    void SetSkill1Method(std::function<void()> method);
    void SetSkill2Method(std::function<void()> method);
    void SetSkill3Method(std::function<void()> method);
    /// The three prices of `info` onto the three skill buttons.
    void SetSkillButtonCostMP(const SP_PlayerInfo& info);
    /// Starts that button's cool-down; whether it started.
    bool OnClickSkill1(int32_t cd);
    bool OnClickSkill2(int32_t cd);
    bool OnClickSkill3(int32_t cd);
    void ResfreshSkillButton(int32_t _remainMP);
};
