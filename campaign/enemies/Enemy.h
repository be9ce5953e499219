#pragma once
#include <cstdint>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/core/Object.h"
#include "foundation/EnemySpawnData.h"

class Animator;
class AudioClip;
class AudioSource;
class Rigidbody2D;
class SpriteRenderer;

/// A campaign foe. Every enemy template carries one; the spawner hands it its level record through
/// SetEnemyInfo while it is still switched off.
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
    Weak<Component> myshadow;
    /// Own EnemyDamage.
    Weak<Component> enemyDamage;
    /// Own BarFollow, the floating health bar.
    Weak<Component> myBar;
    /// Kind of enemy; above 2000 a boss.
    int32_t enemyId = 1001;
    /// Where the current jump started; (0, 0) when not jumping.
    Vector2 orgPosOnJump{0, 0};
    /// Attack reach and depth tolerance, world units. Template.
    float dis_atk_min = 1.5f;
    float dis_atk_min_y = 0.5f;
    /// World units per second. Template.
    float walkSpeed = 2;
    /// Rise above the start line before gravity takes over, and the fall's gravity scale.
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
    /// Knock-down stage: 0 in the air, 1 bouncing, 2 lying.
    int32_t fallCount = 0;
    bool isJump = false;
    bool isRight = false;
    bool isDead = false;
    bool isDamage = false;
    bool isBigDamage = false;
    bool canControl = false;
    /// Distance to the hero in the x-y plane, world units.
    float distance_target = 0;
    Weak<AudioSource> _audioSource;
    std::vector<AudioClip*> sound_damages;
    std::vector<AudioClip*> sound_deads;
    /// Lying after a knock-down; no hit lands meanwhile.
    bool islineGround = false;

    /// Takes the level record: id, hit points (also the full value), attack, think time and
    /// reward. The position is the spawner's business.
    void SetEnemyInfo(const EnemySpawnData& data);
};
