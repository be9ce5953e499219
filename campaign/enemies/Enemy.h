#pragma once
#include <cstdint>
#include <string_view>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/core/Object.h"
#include "foundation/EnemySpawnData.h"

class Animator;
class AudioClip;
class AudioSource;
class BarFollow;
class EnemyDamage;
class HitStop;
class MyShadow;
class Rigidbody2D;
class SpriteRenderer;

/// A campaign foe. Every enemy template carries one (a boss carries EnemyBoss), with an Animator,
/// a Rigidbody2D (gravity scale 0 while it walks), a SpriteRenderer, an AudioSource, EnemyAttack,
/// EnemyDamage, BarFollow, CheckOrder and a child "shadow" with MyShadow. The spawner hands it its
/// level record through SetEnemyInfo while it is still switched off; once switched on it waits
/// 1 s, then walks to the hero, lines up with the hero's depth and strikes every `thinkTime`
/// seconds. Main thread only.
class Enemy : public Component {
public:
    /// Selects the voice set.
    enum class Sex : int32_t { Woman = 0, Man = 1 };

    /// Voice set. Template.
    Sex _sex = Sex::Man;
    Weak<Animator> _animator;
    /// Carries jumps and knock-backs.
    Weak<Rigidbody2D> _rigidbody2D;
    Transform* mTransform = nullptr;
    /// The hero, from CharacterManager::share()->currentHero.
    Weak<GameObject> target;
    Weak<SpriteRenderer> _spriteRenderer;
    /// The child "shadow"'s MyShadow.
    Weak<MyShadow> myshadow;
    Weak<EnemyDamage> enemyDamage;
    /// The floating health bar.
    Weak<BarFollow> myBar;
    /// Kind of enemy; above 2000 a boss.
    int32_t enemyId = 1001;
    /// Where the current jump started; (0, 0) when not jumping.
    Vector2 orgPosOnJump{0, 0};
    /// Attack reach and depth tolerance, world units. Template; both re-drawn before the first
    /// frame (reach ± 0.2, depth tolerance in [0.2, 0.8]).
    float dis_atk_min = 1.5f;
    float dis_atk_min_y = 0.5f;
    /// World units per second. Template.
    float walkSpeed = 2;
    /// Rise above the start line before gravity takes over, and the fall's gravity scale; set by
    /// every jump.
    float maxJumpHeight = 0.5f;
    float gravityScale = 6;
    /// Seconds since the last walking decision, and spent lined up since the last attack.
    float timer_randState = 0;
    float timer_atk = 0;
    /// Current hit points, never below 0.
    int32_t hp = 100;
    /// Damage of this enemy's hits.
    int32_t atkPoint = 10;
    /// Seconds between two attacks.
    float thinkTime = 3;
    /// Value of the coin dropped on death.
    int32_t addMoney = 100;
    /// Full hit points (for the bar).
    int32_t mStartHP = 100;
    /// Knock-down stage: 0 in the air after the hit, 1 bouncing, 2 lying.
    int32_t fallCount = 0;
    bool isJump = false;
    bool isRight = false;
    bool isDead = false;
    /// A small hit was taken; cleared by the next approach step.
    bool isDamage = false;
    /// Knocked down, until it gets up.
    bool isBigDamage = false;
    /// May think; set 1 s after the first activation.
    bool canControl = false;
    /// Distance to the hero in the x-y plane, world units; refreshed every frame.
    float distance_target = 0;
    Weak<AudioSource> _audioSource;
    /// Hurt and death cries, loaded before the first frame after `_sex`.
    std::vector<AudioClip*> sound_damages;
    std::vector<AudioClip*> sound_deads;
    /// Lying after a knock-down; no hit lands meanwhile.
    bool islineGround = false;
    /// Seconds of physics time since the hit points ran out.
    float timer_dying = 0;

    /// Seconds lying before getting up: ordinary enemies, bosses.
    static constexpr float getUpDelay = 0.5f;
    static constexpr float bossGetUpDelay = 0.2f;
    /// Seconds a dying body may be juggled: blows that land later still count and show their
    /// number, but no longer lift it, so it lands and dies within a bounded time whatever hits it.
    static constexpr float dyingJuggleTime = 1.5f;

    /// A blow may still throw it: alive, or dying within `dyingJuggleTime`.
    bool CanBeLifted() const { return !isDead || timer_dying < dyingJuggleTime; }

    /// Registers "StopMove", "GetUp" and "SetCanControl" (delayed calls).
    Enemy();

    /// Takes the level record: id, hit points (also the full value), attack, think time and
    /// reward. Called by the spawner after it placed the enemy; a place outside the level band
    /// (where the hero could never come near enough to wake it) is pulled into it, with a log line.
    void SetEnemyInfo(const EnemySpawnData& data);

    /// Lowers the hit points by `value` (not below 0): bar, floating "-value", the battle's hit
    /// series, a camera punch; `isDead` at 0. The enemy is not removed here.
    virtual void CostHP(int32_t value);
    int32_t GetHP() const { return hp; }
    /// Throws the enemy back by `h` (away from the way it faces) and up by `v` (an impulse); the
    /// fall's gravity scale `gravityScale` is switched on once it is `maxJumpHeight` above the line
    /// where the first of overlapping jumps started. Lands back on that line.
    void Jump(float h, float v, float gravityScale, float maxJumpHeight);
    /// An impulse of `distance` away from the hero, stopped 0.2 s later.
    void Move(float distance);
    /// Velocity zero.
    void StopMove();
    /// True when the enemy stands to the right of the hero (false without a hero).
    bool OnHeroRight() const;
    /// Turns toward the hero (x scale +1 facing right, -1 left); not during a "skill" state, nor at
    /// the hero's very x.
    void SetDrict();
    /// Plays `clip` once if sound effects are on: at once with `isStopPreSound` (stopping what
    /// plays), otherwise only when the source is silent.
    void PlaySound(AudioClip* clip, bool isStopPreSound);
    /// Stands up after lying: no longer knocked down, trigger "getUp".
    virtual void GetUp();
    void SetCanControl();
    /// One think step, every frame while the enemy may think: engage within reach, else approach.
    virtual void EnemyAI();

    /// Takes the own components and the shadow; tells CheckOrder when the enemy is in the air.
    void Awake() override;
    /// The start-up step, on the first activation: hero, reach, voices, spawn smoke, and
    /// "SetCanControl" 1 s later. A boss extends it and calls this first.
    void Start() override;
    void Update() override;
    /// Carries a jump in progress to its landing, even while the battle is halted.
    void FixedUpdate() override;
    /// "enemyId", "hp", "state" (tag of the animation state), "stateName", "isDead",
    /// "isBigDamage", "fallCount", "isJump", "canControl", "x", "y".
    void OnProbe(Json& out) override;

protected:
    /// Approach step: walk straight toward the hero while in a "walk" state.
    void LookTargetMove();
    /// Engage step: line up with the hero's depth, then "atk" = 1 every `thinkTime` seconds.
    void OnAttack();
    /// Death after the second landing: smoke, coin, gone 0.2 s later.
    void OnDead();
    /// The cap on attackers (BattleFeel): near the hero an enemy engages only while it holds a
    /// place among the attackers; knocked down, dying or far off it gives its place up.
    bool MayEngage();
    /// Without a place: wait on the enemy's own side of the hero, at the waiting distance, facing it.
    void WaitAside();
    /// True when the current state of animation layer 0 carries `tag`.
    bool StateHasTag(std::string_view tag) const;
    /// The hero's (x, y); the enemy's own when there is no hero.
    Vector2 TargetPos() const;
    /// The hero's movement reports it dead.
    bool HeroIsDead() const;

private:
    Weak<HitStop> hitStop_;    // holds the enemy still a moment on a landed blow
    uint64_t waitRhythm_ = 0;  // which of the waiting rhythms this enemy drifts to
};
