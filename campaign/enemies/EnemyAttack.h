#pragma once
#include "engine/core/Component.h"
#include "engine/core/Object.h"

class Animator;
class Enemy;

/// The blows of an enemy's attack animations: their clips call Event_Attack_0 (a small hit) or
/// Event_BigAttack_0 (a knock-down) at the frame of impact, and the hero takes the enemy's
/// `atkPoint` if it still stands within the enemy's reach. The bosses' attack components derive
/// from it.
class EnemyAttack : public Component {
public:
    /// The hero; placed by the template or taken from CharacterManager::share()->currentHero.
    Weak<GameObject> target;
    /// The Enemy on the same object.
    Weak<Enemy> enemy;
    Transform* mTransform = nullptr;
    /// Child "atkPos": where the enemy's own effects start (null when the template has none).
    Transform* effectPos = nullptr;
    Weak<Animator> _animator;

    /// Registers the two attack events.
    EnemyAttack();

    /// The start-up step; a subclass extends it and calls this first.
    void Start() override;

    /// Animation events: a small or a big hit of `enemy.atkPoint` on the hero, with a spark, when
    /// the hero is at most `dis_atk_min` away and at most `dis_atk_min_y` off in depth.
    void Event_Attack_0();
    void Event_BigAttack_0();

protected:
    /// The hero when it stands within reach (both bounds inclusive), else null.
    GameObject* HeroInReach();
    /// The spark on the hero, then the hit.
    void Strike(bool big);
};
