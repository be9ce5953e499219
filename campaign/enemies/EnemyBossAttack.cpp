/*
 * Carries out the bosses' skill events: a leap and its landing, a volley of bolts, blows without a
 * reach test, and sounds. Each event fetches the boss, the spawner or the hero's damage component
 * when it fires and skips the part whose object is absent. Effects go through SpawnEffect, sounds
 * through Play, and the bolts run in a coroutine so that they can be spaced in time. Start must
 * come first, as it supplies the boss and the point where effects appear.
 */
#include "campaign/enemies/EnemyBossAttack.h"

#include <string>

#include "campaign/battle/GameManager2D.h"
#include "campaign/battle/MainCamera.h"
#include "campaign/battle/SpawnManager.h"
#include "campaign/enemies/BossEffect.h"
#include "campaign/enemies/Enemy.h"
#include "campaign/hero/HeroDamage.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"

namespace {

/// Spawns `recipe` at `position`; turned about the vertical axis (mirrored in x) when `turned`.
GameObject* SpawnEffect(const Template& recipe, Vector2 position, bool turned) {
    SpawnManager* spawner = SpawnManager::share();
    if (!spawner) {
        Log::Warn("EnemyBossAttack: no SpawnManager for " + recipe.path);
        return nullptr;
    }
    GameObject* go = spawner->SpawnOne(recipe, position, 0);
    // SpawnOne may return null, so callers have to test the result as well.
    if (go && turned) {
        const Vector2 s = go->transform.localScale();
        go->transform.SetLocalScale({-s.x, s.y});
    }
    return go;
}

HeroDamage* TheHeroDamage(const char* event) {
    HeroDamage* heroDamage = GameManager2D::currentHeroDamage.Get();
    if (!heroDamage) Log::Warn(std::string("EnemyBossAttack: no hero damage for ") + event);
    return heroDamage;
}

}  // namespace

EnemyBossAttack::EnemyBossAttack() {
    // The event names are plain strings: renaming a method does not change the name it answers to.
    Register("Boss_2002_Skill1", &EnemyBossAttack::Boss_2002_Skill1);
    Register("Boss_2002_Skill1_B", &EnemyBossAttack::Boss_2002_Skill1_B);
    Register("Boss_2002_Skill2", &EnemyBossAttack::Boss_2002_Skill2);
    Register("Boss_2002_BackLegSound", &EnemyBossAttack::Boss_2002_BackLegSound);
    Register("Boss_2002_BombSound", &EnemyBossAttack::Boss_2002_BombSound);
    Register("Play_Boss_2003_SkillSound", &EnemyBossAttack::Play_Boss_2003_SkillSound);
    Register("Boss_2004_Skill_A", &EnemyBossAttack::Boss_2004_Skill_A);
    Register("Boss_2004_Skill_B", &EnemyBossAttack::Boss_2004_Skill_B);
    Register("Event_PlayAtkSound", &EnemyBossAttack::Event_PlayAtkSound);
    Register("Event_PlaySkillSound", &EnemyBossAttack::Event_PlaySkillSound);
}

void EnemyBossAttack::Start() {
    // Fills enemy, without which the leap, the bolts, the 2004 blows and the sounds do nothing.
    EnemyAttack::Start();
    atkTransform = transform->Find("atkPos");
    if (!atkTransform) Log::Warn("EnemyBossAttack: " + gameObject->name + " has no child \"atkPos\"");
}

void EnemyBossAttack::Boss_2002_Skill1() {
    Enemy* boss = enemy.Get();
    if (!boss) return;
    boss->StopMove();
    // A negative push throws forward: Jump throws backward for a positive one.
    boss->Jump(-4, 5, 3, 0.5f);
}

void EnemyBossAttack::Boss_2002_Skill1_B() {
    SpawnManager* spawner = SpawnManager::share();
    if (spawner && atkTransform) {
        const Vector2 at = atkTransform->position();
        SpawnEffect(spawner->boss_2002_Effects_skill1, {at.x, at.y - 1}, false);
    }
    // Outside the check above, so the landing shakes the camera even when no shock wave could be
    // placed.
    if (MainCamera* camera = MainCamera::share()) camera->ShakeBigZoom();
}

void EnemyBossAttack::Boss_2002_Skill2() {
    Enemy* boss = enemy.Get();
    if (!boss) return;
    // The inner cast drops the fraction: an atkPoint of 25 gives 12.5 and the bolt carries 12. The
    // value is passed by copy, so a later change to the boss does not alter bolts still to come.
    StartCoroutine(Skill2Bolts(1, static_cast<float>(static_cast<int32_t>(boss->atkPoint * 0.5f))));
}

Routine EnemyBossAttack::Skill2Bolts(int count, float atkPoint) {
    for (int i = 0; i < count; ++i) {
        // Looked up again for each bolt, because the spawner may be gone by the time the wait
        // ends.
        SpawnManager* spawner = SpawnManager::share();
        if (!spawner || spawner->boss_2002_Effects.empty() || !atkTransform) {
            Log::Warn("EnemyBossAttack: no bolt to release (boss_2002_Effects or \"atkPos\" missing)");
            co_return;
        }
        const auto& bolts = spawner->boss_2002_Effects;
        // The upper bound is exclusive, so three templates give index 0, 1 or 2; the empty test
        // above keeps the range valid.
        const Template& bolt = bolts[static_cast<size_t>(Random::Range(0, static_cast<int>(bolts.size())))];
        const Vector2 at = atkTransform->position();
        const float dy = Random::Range(-0.1f, 0.1f);
        // Facing is read from the scale: exactly 1 means right, and any other value mirrors the
        // bolt.
        const bool facingRight = transform->localScale().x == 1;
        if (GameObject* go = SpawnEffect(bolt, {at.x, at.y + dy}, !facingRight)) {
            // A bolt without a BossEffect still appears but receives no damage value.
            if (BossEffect* effect = go->GetComponent<BossEffect>()) effect->atkPoint = atkPoint;
        }
        // Also waits after the last bolt, which only delays the end of the routine.
        co_await WaitForSeconds{Random::Range(0.1f, 0.3f)};
    }
}

void EnemyBossAttack::Boss_2002_BackLegSound() { Play(sound_backleg, true); }

void EnemyBossAttack::Boss_2002_BombSound() { Play(sound_bomb, true); }

void EnemyBossAttack::Play_Boss_2003_SkillSound() { Play(sound_boss_2003_skill, true); }

void EnemyBossAttack::Boss_2004_Skill_A() {
    Enemy* boss = enemy.Get();
    HeroDamage* hero = TheHeroDamage("Boss_2004_Skill_A");
    // Goes straight to the hero's damage component: no reach test, spark or hit stop is applied
    // here, unlike in Strike.
    if (boss && hero) hero->TakeDamage(boss->atkPoint);
}

void EnemyBossAttack::Boss_2004_Skill_B() {
    Enemy* boss = enemy.Get();
    HeroDamage* hero = TheHeroDamage("Boss_2004_Skill_B");
    if (boss && hero) hero->TakeBigDamage(boss->atkPoint);
}

void EnemyBossAttack::Event_PlayAtkSound() { Play(sound_2004_atk_0, true); }

// The one sound event here that lets the previous sound play on.
void EnemyBossAttack::Event_PlaySkillSound() { Play(sound_2004_skill_0, false); }

void EnemyBossAttack::Play(AudioClip* clip, bool isStopPreSound) {
    Enemy* boss = enemy.Get();
    if (boss && clip) boss->PlaySound(clip, isStopPreSound);
}
