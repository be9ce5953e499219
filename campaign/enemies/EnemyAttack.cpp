/*
 * Turns the impact frame of an attack clip into a blow on the hero. Both events lead into Strike,
 * which asks HeroInReach for a hero and ends there on null. Otherwise the spark, the damage and
 * the shared hit stop follow in that order. Start has to run first, since it fills the enemy and
 * the transform that the reach test reads.
 */
#include "campaign/enemies/EnemyAttack.h"

#include <cmath>

#include "campaign/battle/CharacterManager.h"
#include "campaign/battle/HitStop.h"
#include "campaign/battle/SpawnManager.h"
#include "campaign/enemies/Enemy.h"
#include "campaign/hero/HeroDamage.h"
#include "engine/anim/Animator.h"
#include "engine/core/Log.h"

EnemyAttack::EnemyAttack() {
    Register("Event_Attack_0", &EnemyAttack::Event_Attack_0);
    Register("Event_BigAttack_0", &EnemyAttack::Event_BigAttack_0);
}

void EnemyAttack::Start() {
    enemy = gameObject->GetComponent<Enemy>();
    mTransform = transform;
    effectPos = transform->Find("atkPos");
    _animator = gameObject->GetComponent<Animator>();
    if (!target) {
        if (CharacterManager* registry = CharacterManager::share()) target = registry->currentHero;
    }
}

void EnemyAttack::Event_Attack_0() { Strike(false); }

void EnemyAttack::Event_BigAttack_0() { Strike(true); }

GameObject* EnemyAttack::HeroInReach() {
    // The target can still be empty after Start, so an empty one is looked up again at each blow.
    if (!target) {
        if (CharacterManager* registry = CharacterManager::share()) target = registry->currentHero;
    }
    const Enemy* e = enemy.Get();
    GameObject* hero = target.Get();
    if (!e || !hero) return nullptr;
    const Vector2 here = mTransform->position();
    const Vector2 there = hero->transform.position();
    // The distance covers both axes and the depth bound then flattens the circle. With bounds 2
    // and 0.5, a hero offset by (1.5, 0.8) is 1.7 away yet out of reach, because 0.8 exceeds 0.5.
    if (Vector2::Distance(here, there) > e->dis_atk_min || std::fabs(here.y - there.y) > e->dis_atk_min_y)
        return nullptr;
    return hero;
}

void EnemyAttack::Strike(bool big) {
    GameObject* hero = HeroInReach();
    if (!hero) return;
    const Enemy* e = enemy.Get();
    if (SpawnManager* spawner = SpawnManager::share()) {
        // The spark is turned about the vertical axis (mirrored) when the enemy faces right.
        GameObject* spark =
            spawner->SpawnOne(spawner->enemy_hit, hero->transform.position() + Vector2{0, 1}, 0);
        if (spark && e->isRight) {
            const Vector2 s = spark->transform.localScale();
            spark->transform.SetLocalScale({-s.x, s.y});
        }
    }
    // Looked up after the spark, so a hero without this component still shows one.
    HeroDamage* damage = hero->GetComponent<HeroDamage>();
    if (!damage) {
        Log::Warn("EnemyAttack on " + gameObject->name + ": the hero has no HeroDamage; the blow is lost");
        return;
    }
    if (big)
        damage->TakeBigDamage(e->atkPoint);
    else
        damage->TakeDamage(e->atkPoint);
    // The blow landed when it holds the hero still: the striker holds with it.
    if (HitStop::IsHeld(hero)) HitStop::Freeze(gameObject, big);
}
