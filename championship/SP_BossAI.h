#pragma once
#include <cstdint>
#include <string_view>
#include <vector>

#include "championship/SP_EnemyData.h"
#include "engine/core/Component.h"
#include "engine/core/Coroutine.h"
#include "engine/core/Math.h"
#include "engine/core/Object.h"
#include "engine/core/Template.h"

class Animator;
class AudioClip;
class AudioSource;
class Image;
class MyShadow;
class Rigidbody2D;
class SP_PlayerData;
class SP_PlayerDamage;
class Text;

/// Difficulty of a boss.
enum class BossType : int32_t { Easy = 0, Meduim = 1, Hard = 2 };

/// Drives one boss of the ladder: every frame it decides whether to close in, line up in depth,
/// strike, cast, stand, flee or go for a supply, by its moods (angry, anxious) as its health falls;
/// it chains blows by its difficulty, judges whether they reach the fighter, takes the fighter's
/// blows (flinches, knock-downs it may shrug off, death), runs its hops and the boss bar, and ends
/// the match when it dies. The boss stands until the match runs.
///
/// Animator parameters: bool "move", ints "atk", "skill", "fallCount", trigger "damage", bool
/// "bigDamage"; state tags "idle", "move", "atk1", "atk2", "skill".
class SP_BossAI : public Component {
public:
    /// Difficulty. Template.
    BossType EnemyLevel = BossType::Easy;
    Weak<Rigidbody2D> _rigidbody2D;
    Weak<Animator> _animator;
    Transform* mTransform = nullptr;
    /// The scene object named "Player".
    Weak<GameObject> target;
    /// The child "shadow"'s shadow.
    Weak<MyShadow> myShadow;
    /// The boss bar: "Canvas/UI/BossBar/icon", "hp", "mp", "hp_text", "mp_text".
    Weak<Image> icon;
    Weak<Image> hpBar;
    Weak<Image> mpBar;
    Weak<Text> hp_text;
    Weak<Text> mp_text;
    Weak<SP_PlayerData> playerData;
    Weak<SP_PlayerDamage> playerDamage;
    /// Child "atkPos": where its effects leave.
    Transform* atkPos = nullptr;
    Weak<AudioSource> _audioSource;
    /// Template.
    AudioClip* sound_dead = nullptr;
    AudioClip* sound_atk = nullptr;
    /// Seconds since the last decision.
    float timerThink = 0;
    /// The fighter's distance in the x-y plane (every frame) and in y (when in reach), world units.
    float distance = 0;
    float distance_y = 0;
    /// What the boss bar shows now.
    int32_t lastHPValue = 0;
    int32_t lastMPValue = 0;
    /// Blows in the boss's combo (1..3) and skills it picks from (1..3). Template.
    int32_t AttackCount = 2;
    int32_t SkillCount = 1;
    /// Walking speed (world units per second), reach and depth tolerance (world units); the
    /// record replaces them.
    float moveSpeed = 2;
    float dis_atk_min = 2;
    float dis_atk_min_y = 1;
    bool isJump = false;
    bool isMaxHeighted = false;
    /// Height of a hop above its floor point (world units) and the gravity scale it falls with.
    float jumpMaxHeight = 0.6f;
    float gravity = 1;
    Vector2 OrgPos{};
    int32_t _fallCount = 0;
    bool isBigDamage = false;
    /// A flinch is marked; cleared by StopMove (every hop, and the flinch's end).
    bool isDamage = false;
    /// The running blow may be chained; the attack and skill cool-downs are over.
    bool canNextAtk = false;
    bool canAtk = true;
    bool _canSkill = true;
    /// The fighter's blows do nothing.
    bool isIgnorePlayerAtk = false;
    /// Mana prices of skills 1, 2 and 3 (the third costs as the second).
    std::vector<int32_t> skillCostMPList;
    SP_EnemyData enemyData;
    int32_t enemyId = 3001;
    float thinkTime = 2;
    int32_t hp = 100, mp = 100;
    int32_t atkPoint = 5, skill1Point = 5, skill2Point = 5;
    int32_t skill1CostMP = 10, skill2CostMP = 10;
    /// Attack and skill cool-downs, seconds.
    float atkRate = 5;
    float skillRate = 8;
    int32_t addHP = 20;
    int32_t addMoeny = 100;
    int32_t startHP = 0, startMP = 0;
    /// Anger and fear thresholds, fractions of startHP.
    float anglyValue = 0;
    float anxiousValue = 0;
    /// The boss's spawned effects. Template.
    std::vector<Template> effects;
    /// Where the boss flees to, the way there, and whether a point is chosen.
    Vector2 runAway_targetPos{};
    Vector2 runAway_driction{};
    bool isRandRunAwayTarget = false;

    /// Registers the animation's calls by name: the moves ("StopMove", "GetUp", "JumpForward",
    /// "ForwardMove", "BackMove"), the combat ("RandAttackAgain", "MakeAtk", "ResetAtk",
    /// "ResetSkill", "IgnorePlayerAtk", "UnIgnorePlayerAtk", "DontDoSomeThingWhenDamage"), the
    /// special strikes ("Boss3002_Atk" and the others) and "TakeDamage", "TakeBigDamage", "AddHP",
    /// "AddMP".
    SP_BossAI();

    /// Finds its components, the fighter, its shadow, the boss bar and "atkPos".
    void Awake() override;
    /// Registers with the registry, pools its effects and shows its portrait on the boss bar.
    void Start() override;
    /// The decision loop; the boss stands while the match is not running.
    void Update() override;
    /// The hop's air handling.
    void FixedUpdate() override;
    /// enemyId, hp, mp, startHP, x, y, mood ("calm", "angry", "anxious"), action (the last decision),
    /// specialStrike (the last special strike it made), isBigDamage, isJump, fallCount, canAtk, canSkill,
    /// state.
    void OnProbe(Json& out) override;

    /// Takes over the roster's record.
    void SetEnemyData(const SP_EnemyData& data);
    void LookTargetMove();
    void LookTargetMove_y();
    void LookSuppliesMove();
    void RunAway();
    void SetDriction();
    /// Faces the point.
    void LookTarget(Vector2 point);
    bool isRight() const;
    /// The fighter is on the boss's left.
    bool OnPlayerRight() const;
    bool isAngly() const { return static_cast<float>(hp) < static_cast<float>(startHP) * anglyValue; }
    bool isAnxious() const { return static_cast<float>(hp) <= static_cast<float>(startHP) * anxiousValue; }
    bool isDead() const { return hp <= 0; }
    /// A hop with an impulse (-h, v) when facing right, (h, v) otherwise: a positive h pushes back.
    void Jump(float h, float v, float g, float maxH);
    void JumpForward(float distance);
    void Fall();
    /// An impulse along the facing; stopped 0.2 s later.
    void ForwardMove(float distance);
    /// An impulse against the facing, unless in a skill.
    void BackMove(float distance);
    /// Velocity zero; the flinch mark goes.
    void StopMove();
    void GetUp();
    /// Leaves the boss list, goes, and asks for the match's result.
    void GoDead();
    void IgnorePlayerAtk() { isIgnorePlayerAtk = true; }
    void UnIgnorePlayerAtk() { isIgnorePlayerAtk = false; }
    void OnAttack();
    void OnSkill();
    void ResetAtk();
    void ResetSkill();
    void RandAttackAgain();
    bool CanSkillWhitMP(int32_t val) const { return mp >= val; }
    /// The strike test, then the blow (a knock-down when `isBig` is not 0).
    void MakeAtk(int32_t isBig);
    void MakeAtk_atkPoint(int32_t aktPoint, bool isBig);
    /// The blow with no test.
    void MakeAtkToPlayer(bool isBig);
    void DontDoSomeThingWhenDamage() { ResetAtk(); }
    void Boss3002_Atk();
    void Boss3002_Skill2();
    void Boss3003_Skill1_Atk();
    void Boss3003_Skill2_Atk();
    void Boss3003_Skill3_Atk();
    void Boss3006_SkillEffect_1();
    void Boss3006_SkillEffect_2();
    void TakeDamage(int32_t val);
    void TakeBigDamage(int32_t val);
    void CostHP(int32_t val);
    void CostMP(int32_t val);
    void AddHP(int32_t val);
    void AddMP(int32_t val);
    void UpdateShowBar();
    void PlaySound(AudioClip* _sound);
    bool IsCurAnimaWhitTag(std::string_view tag) const;

private:
    bool StrikeReaches() const;
    void SpawnEffect(size_t index, Vector2 offset, int32_t damage);
    void SetMove(bool on);
    Routine WaitCanAtk();
    Routine WaitCanSkill();
    void Land();
    Routine LerpHPValue();
    Routine LerpMPValue();
    void WriteBarTexts();
    const char* action_ = "none";
    const char* specialStrike_ = "none";
};
