#include "campaign/enemies/EnemyDamage.h"

#include "campaign/battle/AnimParams.h"
#include "campaign/battle/HitStop.h"
#include "campaign/battle/MainCamera.h"
#include "campaign/battle/SpawnManager.h"
#include "campaign/enemies/Enemy.h"
#include "campaign/enemies/EnemyId.h"
#include "campaign/hero/HeroEffect.h"
#include "engine/anim/Animator.h"
#include "engine/core/Random.h"

namespace {
// A skill is not interrupted by a plain hit during its first half (normalised time).
constexpr float kSkillGuard = 0.5f;
// One plain hit in this many makes the enemy cry out; one big hit in this many.
constexpr int kCryChance = 2, kBigCryChance = 5;
// A plain hit pushes the enemy back by this impulse.
constexpr float kKnockBack = 5;
// Throws (impulse back, impulse up, fall's gravity scale, height where the fall starts): the
// dying blow, and a big hit on an ordinary enemy and on a boss, each on the ground and as a juggle
// (a hit while already in the air, which throws less far); bosses fly further and fall faster.
struct Throw {
    float back, up, gravityScale, height;
};
constexpr Throw kDeathThrow{1, 6, 1.2f, 0.5f};
constexpr Throw kBigHit{1, 5, 1.5f, 0.5f}, kBigHitJuggle{0.8f, 5, 1.5f, 0.5f};
constexpr Throw kBossBigHit{3, 5, 2, 0.5f}, kBossBigHitJuggle{1, 5, 1.8f, 0.5f};

void Fly(Enemy& e, const Throw& t) { e.Jump(t.back, t.up, t.gravityScale, t.height); }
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
        if (state.IsTag("skill") && state.normalizedTime < kSkillGuard) return;
    }
    if (Random::Range(0, kCryChance) == 1) Cry(*e, false);
    e->isDamage = true;
    e->CostHP(value);
    if (animator) animator->SetTrigger(AnimParams::damge);
    Spark(*e);
    // A dying body juggled past its time is left to fall: no push, no new throw.
    if (!e->CanBeLifted()) return;
    e->Move(kKnockBack);
    if (e->hp <= 0) Dead();
    HitStop::Freeze(gameObject, false);
}

void EnemyDamage::Dead() {
    Enemy* e = enemy.Get();
    Cry(*e, true);
    e->isDead = true;
    if (Animator* animator = _animator.Get()) animator->SetTrigger(AnimParams::bigDamage);
    Fly(*e, kDeathThrow);
}

void EnemyDamage::TakeBigDamage(int value) {
    Enemy* e = enemy.Get();
    if (!e || e->islineGround) return;
    Animator* animator = _animator.Get();
    if (animator && animator->currentStateTag() == "skill") return;
    if (Random::Range(0, kBigCryChance) == 1) Cry(*e, false);
    e->isBigDamage = true;
    e->CostHP(value);
    if (animator) animator->SetTrigger(AnimParams::bigDamage);
    Spark(*e);
    if (!e->CanBeLifted()) return;
    e->StopMove();
    const bool juggle = e->isJump;
    if (EnemyId::IsBoss(e->enemyId))
        Fly(*e, juggle ? kBossBigHitJuggle : kBossBigHit);
    else
        Fly(*e, juggle ? kBigHitJuggle : kBigHit);
    HitStop::Freeze(gameObject, true);
    if (MainCamera* camera = MainCamera::share()) camera->ShakeHard();
}

void EnemyDamage::Spark(Enemy& e) {
    SpawnManager* spawner = SpawnManager::share();
    if (!spawner || spawner->heroEffects.size() <= HeroEffect::kHit) return;
    GameObject* spark = spawner->SpawnOne(spawner->heroEffects[HeroEffect::kHit],
                                          e.mTransform->position() + Vector2{0, 1}, 0);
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
