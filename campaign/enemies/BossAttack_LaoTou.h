#pragma once

#include "campaign/enemies/EnemyAttack.h"

class AudioClip;
class BossEffect;

/// The attack events of boss 2001, the old man: the plain blows of EnemyAttack, a thrown
/// projectile (skill 1) and a swarm around him (skill 2, the template's `_effect` under
/// `bugObject`), which hides itself whenever he is not in a skill.
class BossAttack_LaoTou : public EnemyAttack {
public:
    /// The swarm's area effect, placed in the template; worth three times the boss's attack.
    Weak<BossEffect> _effect;
    /// Shown during skills (by the skill's animation), hidden outside them. Template.
    Weak<GameObject> bugObject;
    /// Template clips; either may be null.
    AudioClip* sound_shu = nullptr;
    AudioClip* sound_bomb = nullptr;

    /// Registers the skill events and the delayed call "InitSkill2Atk".
    BossAttack_LaoTou();

    /// The EnemyAttack start-up, then "InitSkill2Atk" 1 s later (the level record is in by then).
    void Start() override;
    /// Hides `bugObject` outside "skill" states.
    void Update() override;

    /// `_effect`'s damage = the boss's attack × 3.
    void InitSkill2Atk();
    /// Skill 1: the first of SpawnManager's boss_2001_Effects from "atkPos", thrown toward the
    /// hero, worth the boss's attack × 2.
    void Event_Skill1_0();
    void Event_PlayShuSound();
    void Event_PlayBombSound();
    /// Hides `bugObject`.
    void Event_ResetBug();
};
