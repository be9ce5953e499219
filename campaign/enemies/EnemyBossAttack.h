#pragma once
#include <cstdint>

#include "campaign/enemies/EnemyAttack.h"
#include "engine/core/Coroutine.h"

class AudioClip;

/// The attack events of bosses 2002 to 2004: the plain blows of EnemyAttack plus each boss's skill
/// events (a leap with a landing shock wave and a volley of bolts for 2002, a skill cry for 2003,
/// blows that reach the hero anywhere for 2004). Effects come from SpawnManager's boss arrays.
class EnemyBossAttack : public EnemyAttack {
public:
    /// Child "atkPos": where the effects start; taken in the start-up step.
    Transform* atkTransform = nullptr;
    /// Template clips; any may be null (then that event is silent).
    AudioClip* sound_backleg = nullptr;
    AudioClip* sound_bomb = nullptr;
    AudioClip* sound_boss_2003_skill = nullptr;
    AudioClip* sound_2004_atk_0 = nullptr;
    AudioClip* sound_2004_skill_0 = nullptr;

    /// Registers every boss event below by name.
    EnemyBossAttack();

    /// The EnemyAttack start-up, then `atkTransform`.
    void Start() override;

    /// Boss 2002, skill 1: a leap of 4 forward and 5 up (gravity scale 3 once 0.5 up).
    void Boss_2002_Skill1();
    /// Boss 2002, skill 1's landing: the shock wave below "atkPos" and a big camera punch.
    void Boss_2002_Skill1_B();
    /// Boss 2002, skill 2: one bolt worth half the boss's attack (truncated), from "atkPos".
    void Boss_2002_Skill2();
    void Boss_2002_BackLegSound();
    void Boss_2002_BombSound();
    void Play_Boss_2003_SkillSound();
    /// Boss 2004: a small (A) or big (B) hit of the boss's attack on the hero wherever it stands.
    void Boss_2004_Skill_A();
    void Boss_2004_Skill_B();
    void Event_PlayAtkSound();
    void Event_PlaySkillSound();

private:
    /// Releases `count` bolts worth `atkPoint` each, 0.1 to 0.3 s apart.
    Routine Skill2Bolts(int count, float atkPoint);
    /// The boss's PlaySound, when there is a boss.
    void Play(AudioClip* clip, bool isStopPreSound);
};
