#pragma once
#include "campaign/frame_actors/Boss.h"

/// Boss 2004: a blow at frame 2; its skill casts one damaging projectile (effects[0]) at frame 1.
class Vessik2D : public Boss {
public:
    enum class SkillState : int32_t { Skill1 = 0, Skill2 = 1 };
    /// Carried; change nothing.
    bool isRandSkill = false;
    SkillState skillState = SkillState::Skill1;

protected:
    void OnAtk() override;
    void OnSkill() override;
};
