#pragma once
#include <cstdint>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/core/Object.h"
#include "engine/core/Template.h"
#include "foundation/EnemySpawnData.h"

class AnimaController;
class AnimaSprites;
class AudioClip;
class BarFollow;
class Rigidbody2D;
class SpriteRenderer;

/// The boss of the classic battles: idles and runs toward the frame-animated hero, chooses between
/// its blow and its skill when near (more often the skill once angry), is thrown by heavy blows,
/// drives the boss bar and pays its reward on death. Each boss supplies its own blow (OnAtk) and
/// skill (OnSkill). Logic runs in the physics step.
class Boss : public Component {
public:
    enum class BossState : int32_t { Idle = 0, Run = 1, Atk = 2, Damage = 3, Skill = 4, Die = 5 };

    Weak<AnimaController> animator;
    Weak<AnimaSprites> animaSprites;
    /// The drawn picture: the child "body".
    Weak<SpriteRenderer> body;
    Weak<Rigidbody2D> _rigidbody2D;
    BossState state = BossState::Idle;
    bool canMove = true, isFly = false, isFalled = false, isDie = false, isDamage = false,
         isBigDamage = false, isRandAtk = false, isEffect = false, isMakeAtk = false, isSound = false,
         isLeftDriction = false, isAngly = false, canSkill = true;
    float timerRandState = 0, timerAtk = 0, timerIdle = 0;
    /// Downward acceleration in flight, world units per second squared.
    float _gravity = 40;
    float dis_target = 0;
    /// Reach, world units.
    float dis_atk = 2;
    /// World units per second.
    float runSpeed = 1;
    /// Depth tolerance of its blows, world units.
    float atk_disY = 0.5f;
    /// Seconds before its skill is allowed again.
    float skillRate = 1;
    float hp = 100, mStartHP = 100;
    float atkPoint = 20;
    /// Seconds between its decisions near the hero and of idling.
    float thinkTime = 1;
    /// Paid through the battle manager on death.
    int32_t addMoney = 100;
    /// Anger below this fraction of full health.
    float anglyValue = 0.25f;
    int32_t enemyId = 2001;
    Weak<GameObject> target;
    Transform* mTransform = nullptr;
    /// Where its skill effects start: the child "effectPos".
    Transform* effectPos = nullptr;
    /// Skill effects. Scene.
    std::vector<Template> effects;
    Weak<GameObject> mShadow;
    Vector2 originalPos{}, mShadowOriginalPos{};
    /// 0 when facing left, 180 when facing right.
    float z_rotation = 0;
    AudioClip *dieSound = nullptr, *damageSound = nullptr, *heSound = nullptr;

    /// Registers "GetUp", "OnResetRandAtk", "TakeDamage" and "TakeBigDamage" by name.
    Boss();
    void Awake() override;
    void Start() override;
    void FixedUpdate() override;
    /// enemyId, state, hp, isAngly and position.
    void OnProbe(Json& out) override;

    void TakeDamage(int32_t v);
    void TakeBigDamage(int32_t v);
    void SetEnemyInfo(const EnemySpawnData& data);
    void GetUp();
    void OnResetRandAtk() { isRandAtk = false; }
    /// The end of a close blow: back to idle for a fresh think time.
    void FinishCloseAtk();

protected:
    virtual void OnRun();
    virtual void OnAtk() {}
    virtual void OnDamage();
    virtual void OnSkill() {}

    /// Faces left (-1) or right (1).
    void SetDrict(int i);
    void FaceHero();
    /// Depth difference to the hero, world units.
    float DepthToHero() const;
    /// A blow of atkPoint on the hero.
    void HitHero();
    /// effects[index] at effectPos turned by `rotation` degrees; a BossEffect on it flies the boss's
    /// way with twice the boss's damage.
    GameObject* SpawnEffect(size_t index, Vector2 offset = {}, float rotation = 0);
    /// Back to idle with every once-per-move guard cleared.
    void EndMove();
    void PlaySound(AudioClip* clip);

    AnimaController* player_ = nullptr;
    AnimaSprites* sets_ = nullptr;

private:
    void IdleStep();
    void DieStep();
    void Think();
    void Flight();
    void Fly();
    void SkillIfAllowed();
    void CheckHP(int32_t v);
    void ShowBarOnce();
    Routine AllowSkillAfter(float seconds);
    Routine FadeOut();

    bool barShown_ = false;
    bool dying_ = false;
};
