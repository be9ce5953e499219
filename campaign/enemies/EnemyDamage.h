#pragma once
#include <cstdint>

#include "engine/core/Component.h"
#include "engine/core/Object.h"

class Animator;
class Enemy;

/// Receives the hero's hits on an enemy: from the hero's attacks directly, and as the calls
/// "TakeDamage" / "TakeBigDamage" with an int from skill effects and bombs. Decides whether a hit
/// lands, lowers the hit points through Enemy::CostHP, plays the reaction, pushes or throws the
/// enemy and starts the death fall.
class EnemyDamage : public Component {
public:
    /// The Enemy on the same object; taken before the first frame (hits before then are dropped).
    Weak<Enemy> enemy;
    Weak<Animator> _animator;
    /// The death cry and the hurt cry of this enemy, indices into its voice set; drawn once.
    int32_t index_enemyDeadSound = 0;
    int32_t index_enemyDamageSound = 0;

    /// Registers "TakeDamage" and "TakeBigDamage".
    EnemyDamage();

    void Awake() override;
    /// Draws the cries; runs after the Enemy's own start-up (the template adds Enemy first).
    void Start() override;

    /// A small hit: dropped while lying and in the first half of a "skill" state; otherwise hit
    /// points, trigger "damge", spark, a knock-back of 5, and the death fall at 0.
    void TakeDamage(int value);
    /// A knock-down: dropped while lying and during any "skill" state; otherwise hit points,
    /// trigger "bigDamage", spark and a throw (the enemy dies on its second landing at 0).
    void TakeBigDamage(int value);

private:
    void Dead();
    void Spark(Enemy& e);
    void Cry(Enemy& e, bool dead);
};
