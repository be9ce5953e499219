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
class BoxCollider2D;
class Rigidbody2D;
class SpriteRenderer;

/// A frame-animated foe fights close or throws.
enum class EnemyType : int32_t { CATK = 0, FATK = 1 };
/// What a frame-animated foe is doing. SKILL has no step.
enum class EnemyAIState : int32_t { IDLE = 0, WALK = 1, ATK = 2, SKILL = 3, DIE = 4, DAMAGE = 5, FATK = 6 };

/// The ordinary foe of the classic battles: waits, walks to the frame-animated hero, lines up and
/// strikes (or throws an EnemyEffect), flinches, is thrown by heavy blows and dies. Keeps its own
/// state number and plays its sprite sets frame by frame; its logic runs in the physics step.
class EnemyAI2D : public Component {
public:
    /// Scene.
    EnemyType _enemyType = EnemyType::CATK;
    Weak<AnimaController> animator;
    Weak<AnimaSprites> animaSprites;
    /// The drawn picture: the child "body".
    Weak<SpriteRenderer> body;
    Weak<Rigidbody2D> _rigidbody2D;
    Weak<BoxCollider2D> _collider2D;
    /// Downward acceleration in flight, world units per second squared.
    float _gravity = 40;
    Vector2 originalPos{};
    Weak<GameObject> mShadow;
    Vector2 mShadowOriginalPos{};
    int peopleLayer = 0;
    Weak<GameObject> target;
    float dis_target = 0, dis_target_y = 0;
    EnemyAIState state = EnemyAIState::IDLE;
    bool canMove = true, isDie = false, isDamage = false, isBigDamage = false, isAtk = false,
         isMakeAtk = false, isEffect = false, isFly = false, isFalled = false, isLeftDrict = false,
         isSound = false;
    float timer_state = 0, timer_think = 0, timer_idle = 0;
    int32_t enemyId = 1001;
    /// World units per second.
    float walkSpeed = 1.2f;
    /// Reach and the depth tolerance for lining up, world units.
    float atk_dis = 1.3f;
    float atk_disY = 0.5f;
    /// Frame of the attack set at which the blow lands or the throw leaves.
    int32_t atk_index = 4;
    /// The projectile template [0] and where it starts from the feet. Scene.
    std::vector<Template> effectObjects;
    Vector2 effectPosOffset{0.5f, 0.8f};
    float mHP = 100, mStartHP = 100;
    int32_t mAtk = 10;
    /// Seconds between attacks and of idling.
    float mThinkTime = 1.5f;
    /// Stored only.
    int32_t mAddMoney = 0;
    AudioClip* dieSound = nullptr;

    /// Registers "GetUp", "TakeDamage" and "TakeBigDamage" by name.
    EnemyAI2D();
    void Awake() override;
    void Start() override;
    void FixedUpdate() override;
    /// enemyId, state, hp and position.
    void OnProbe(Json& out) override;

    void TakeDamage(int32_t v);
    void TakeBigDamage(int32_t v);
    void CheckHP(int32_t v);
    /// Health, damage, think time and reward from a level's record.
    void SetEnemyInfo(const EnemySpawnData& data);
    void GetUp();
    /// Which pick-up a death drops, by the level's tiers (percent of small and middle items).
    static int32_t RandItem(int32_t little, int32_t middle);

private:
    void IdleStep();
    void WalkStep();
    void AtkStep();
    void FatkStep();
    void DamageStep();
    void DieStep();
    void FlightStep();
    void RandState();
    void Fly();
    void FaceHero();
    void DropItem();
    Routine GoDie();

    AnimaController* player_ = nullptr;
    AnimaSprites* sets_ = nullptr;
    bool fading_ = false;
};
