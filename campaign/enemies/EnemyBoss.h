#pragma once
#include <cstdint>

#include "campaign/enemies/Enemy.h"

class AudioClip;
class Json;

/// A campaign boss (ids above 2000): an Enemy that opens with a skill, chooses between walking,
/// plain attacks and skills, grows angry at `bossAnglyValue` of its full hit points, calls in
/// reinforcements from the battle's queue, and shows its health on the boss bar (mBossBar).
/// Its state machine has the int "skill" (0 none, 1 to `skillCount`) besides the Enemy's names,
/// and its clips call ResetSkill, ResetAttack and CallEnemy(count).
class EnemyBoss : public Enemy {
public:
    /// The behaviour chosen by the think step.
    enum class AIState : int32_t { Idle = 0, Skill = 1, Atk = 2, Walk = 3 };

    /// Anger threshold as a fraction of full hit points.
    float bossAnglyValue = 0.5f;
    /// Seconds after a skill before the next skill is allowed.
    float skillRate = 1;
    /// A behaviour has been chosen and is being carried out.
    bool isRandSkillOrAtked = false;
    /// Skills in the boss's state machine. Template.
    int32_t skillCount = 2;
    /// A skill may start.
    bool canSkill = true;
    /// Reinforcement calls left.
    int32_t callEnemyWavesCount = 2;
    /// Laugh after a skill, one time in five. Template; may be null.
    AudioClip* sound_idle = nullptr;
    AIState state = AIState::Idle;
    /// The boss never thinks (the scripted challenger's stand-in). Template.
    bool isChallenge = false;

    /// Registers "ResetSkill", "ResetAttack", "CallEnemy" (animation events) and "SetSkill"
    /// (delayed call).
    EnemyBoss();

    /// The Enemy start-up, then the boss bar comes on screen and the boss opens with a skill.
    void Start() override;
    /// Adds "angry" (hp at or below the threshold), "aiState", "skill" (the animator's skill
    /// number, 0 none), "canSkill", "callEnemyWavesCount" to the Enemy's values.
    void OnProbe(Json& out) override;

    /// Near (strictly within `dis_atk_min`): calm bosses mostly use skills, angry ones mostly
    /// attack; far: mostly walk. A choice is carried out until its animation ends it.
    void EnemyAI() override;
    /// The Enemy get-up; then, standing, a calm boss (or an angry one, one time in five) readies
    /// a skill.
    void GetUp() override;
    /// The Enemy version, then the boss bar's value; the flames once hp is below the threshold.
    void CostHP(int32_t value) override;

    /// Faces the hero and starts a random skill from 1 to `skillCount`, if a skill is allowed.
    void OnSkill();
    /// Animation event at the end of a skill: choose again, maybe laugh, "skill" = 0, and the
    /// next skill allowed `skillRate` s later.
    void ResetSkill();
    /// Animation event at the end of a plain attack: "atk" = 0, choose again.
    void ResetAttack();
    /// Animation event: while calls are left, places up to `count` queued enemies (never the
    /// queue's last record) and uses up one call.
    void CallEnemy(int count);
    /// Delayed call: a skill is allowed again.
    void SetSkill();

    /// hp at or below mStartHP × bossAnglyValue (for choices and getting up).
    bool IsAngry() const;

protected:
    /// Carries out `state`.
    void OnState();
    /// One time in five, the laugh (not cutting off what plays).
    void OnLaugh();
    /// mStartHP × bossAnglyValue, in floating point.
    float Threshold() const;
};
