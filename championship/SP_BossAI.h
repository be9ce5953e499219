#pragma once
#include <cstdint>
#include <string_view>
#include <vector>

#include "championship/SP_EnemyData.h"
#include "engine/core/Component.h"
#include "engine/core/Coroutine.h"
#include "engine/core/Math.h"
#include "engine/core/Object.h"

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

/// Drives one boss of the ladder: takes its record from the roster, takes the fighter's blows
/// (flinches, knock-downs it may shrug off, death), runs its hops and the boss bar, and ends the
/// match when it dies. The boss stands until the match runs.
///
/// Animator parameters: bool "move", int "fallCount", trigger "damage", bool "bigDamage"; state
/// tag "skill".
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
    /// What the boss bar shows now.
    int32_t lastHPValue = 0;
    int32_t lastMPValue = 0;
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

    /// Registers the animation's calls by name: "StopMove", "GetUp", "IgnorePlayerAtk",
    /// "UnIgnorePlayerAtk", "TakeDamage", "TakeBigDamage", "AddHP", "AddMP".
    SP_BossAI();

    /// Finds its components, the fighter, its shadow, the boss bar and "atkPos".
    void Awake() override;
    /// Registers with the registry and shows its portrait on the boss bar.
    void Start() override;
    /// Stands while the match is not running.
    void Update() override;
    /// The hop's air handling.
    void FixedUpdate() override;
    /// hp, mp, startHP, x, y, isBigDamage, isJump, fallCount, state.
    void OnProbe(Json& out) override;

    /// Takes over the roster's record.
    void SetEnemyData(const SP_EnemyData& data);
    void SetDriction();
    bool isRight() const;
    bool isAngly() const { return static_cast<float>(hp) < static_cast<float>(startHP) * anglyValue; }
    bool isAnxious() const { return static_cast<float>(hp) <= static_cast<float>(startHP) * anxiousValue; }
    bool isDead() const { return hp <= 0; }
    /// A hop with an impulse (-h, v) when facing right, (h, v) otherwise: a positive h pushes back.
    void Jump(float h, float v, float g, float maxH);
    void Fall();
    /// Velocity zero; the flinch mark goes.
    void StopMove();
    void GetUp();
    /// Leaves the boss list, goes, and asks for the match's result.
    void GoDead();
    void IgnorePlayerAtk() { isIgnorePlayerAtk = true; }
    void UnIgnorePlayerAtk() { isIgnorePlayerAtk = false; }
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
    void Land();
    Routine LerpHPValue();
    Routine LerpMPValue();
    void WriteBarTexts();
};
