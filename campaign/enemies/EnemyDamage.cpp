#include "campaign/enemies/EnemyDamage.h"

#include "campaign/battle/HitStop.h"
#include "campaign/battle/MainCamera.h"
#include "campaign/battle/SpawnManager.h"
#include "campaign/enemies/Enemy.h"
#include "engine/anim/Animator.h"
#include "engine/core/Random.h"

namespace {
constexpr int32_t kLastEnemyId = 2000;
}  // namespace

EnemyDamage::EnemyDamage() {
    Register("TakeDamage", &EnemyDamage::TakeDamage);
    Register("TakeBigDamage", &EnemyDamage::TakeBigDamage);
}

void EnemyDamage::Awake() { _animator = gameObject->GetComponent<Animator>(); }

void EnemyDamage::Start() {
    Enemy* e = gameObject->GetComponent<Enemy>();
    enemy = e;
    if (!e) return;
    index_enemyDamageSound = Random::Range(0, static_cast<int>(e->sound_damages.size()));
    index_enemyDeadSound = Random::Range(0, static_cast<int>(e->sound_deads.size()));
}

void EnemyDamage::TakeDamage(int value) {
    Enemy* e = enemy.Get();
    if (!e || e->islineGround) return;
    Animator* animator = _animator.Get();
    if (animator) {
        const AnimatorStateInfo state = animator->GetCurrentAnimatorStateInfo(0);
        if (state.IsTag("skill") && state.normalizedTime < 0.5f) return;
    }
    if (Random::Range(0, 2) == 1) Cry(*e, false);
    e->isDamage = true;
    e->CostHP(value);
    if (animator) animator->SetTrigger("damge");
    Spark(*e);
    // A dying body juggled past its time is left to fall: no push, no new throw.
    if (!e->CanBeLifted()) return;
    e->Move(5);
    if (e->hp <= 0) Dead();
    HitStop::Freeze(gameObject, false);
}

void EnemyDamage::Dead() {
    Enemy* e = enemy.Get();
    Cry(*e, true);
    e->isDead = true;
    if (Animator* animator = _animator.Get()) animator->SetTrigger("bigDamage");
    e->Jump(1, 6, 1.2f, 0.5f);
}

void EnemyDamage::TakeBigDamage(int value) {
    Enemy* e = enemy.Get();
    if (!e || e->islineGround) return;
    Animator* animator = _animator.Get();
    if (animator && animator->GetCurrentAnimatorStateInfo(0).IsTag("skill")) return;
    if (Random::Range(0, 5) == 1) Cry(*e, false);
    e->isBigDamage = true;
    e->CostHP(value);
    if (animator) animator->SetTrigger("bigDamage");
    Spark(*e);
    if (!e->CanBeLifted()) return;
    e->StopMove();
    // A juggle (a hit while already in the air) throws less far; bosses fly further and fall faster.
    const bool boss = e->enemyId > kLastEnemyId;
    const bool juggle = e->isJump;
    const float h = boss ? (juggle ? 1.0f : 3.0f) : (juggle ? 0.8f : 1.0f);
    const float g = boss ? (juggle ? 1.8f : 2.0f) : 1.5f;
    e->Jump(h, 5, g, 0.5f);
    HitStop::Freeze(gameObject, true);
    if (MainCamera* camera = MainCamera::share()) camera->ShakeHard();
}

void EnemyDamage::Spark(Enemy& e) {
    SpawnManager* spawner = SpawnManager::share();
    if (!spawner || spawner->heroEffects.empty()) return;
    GameObject* spark =
        spawner->SpawnOne(spawner->heroEffects[0], e.mTransform->position() + Vector2{0, 1}, 0);
    // Turned about the vertical axis (mirrored) when the hero stands to the right.
    if (spark && !e.OnHeroRight()) {
        const Vector2 s = spark->transform.localScale();
        spark->transform.SetLocalScale({-s.x, s.y});
    }
}

void EnemyDamage::Cry(Enemy& e, bool dead) {
    const std::vector<AudioClip*>& clips = dead ? e.sound_deads : e.sound_damages;
    const int32_t index = dead ? index_enemyDeadSound : index_enemyDamageSound;
    // An empty voice folder has been logged by the loader; the enemy stays silent.
    if (index < 0 || index >= static_cast<int32_t>(clips.size())) return;
    e.PlaySound(clips[static_cast<size_t>(index)], true);
}
