/*
 * Carries out the boss's skill events, which are registered by name, on top of EnemyAttack. Start
 * schedules InitSkill2Atk to set the swarm's damage, Event_Skill1_0 takes a projectile from
 * SpawnManager and sets its direction and damage, and Update keeps the swarm object hidden outside
 * skill states. Both damages are multiples of the boss's atkPoint, read at the moment they are
 * set.
 */
#include "campaign/enemies/BossAttack_LaoTou.h"

#include "campaign/battle/SpawnManager.h"
#include "campaign/enemies/BossEffect.h"
#include "campaign/enemies/Enemy.h"
#include "engine/anim/Animator.h"
#include "engine/core/Log.h"

BossAttack_LaoTou::BossAttack_LaoTou() {
    Register("InitSkill2Atk", &BossAttack_LaoTou::InitSkill2Atk);
    Register("Event_Skill1_0", &BossAttack_LaoTou::Event_Skill1_0);
    Register("Event_PlayShuSound", &BossAttack_LaoTou::Event_PlayShuSound);
    Register("Event_PlayBombSound", &BossAttack_LaoTou::Event_PlayBombSound);
    Register("Event_ResetBug", &BossAttack_LaoTou::Event_ResetBug);
}

void BossAttack_LaoTou::Start() {
    EnemyAttack::Start();
    Invoke("InitSkill2Atk", 1);
}

void BossAttack_LaoTou::Update() {
    Animator* animator = _animator.Get();
    // A missing animator counts as not being in a skill, so the swarm is hidden then too.
    if (!animator || animator->currentStateTag() != "skill") Event_ResetBug();
}

void BossAttack_LaoTou::InitSkill2Atk() {
    Enemy* boss = enemy.Get();
    BossEffect* effect = _effect.Get();
    if (!boss || !effect) {
        Log::Warn("BossAttack_LaoTou: no swarm effect to arm");
        return;
    }
    // Computed once: an atkPoint of 20 gives 60, and later changes to the boss's value do not
    // reach the swarm.
    effect->atkPoint = static_cast<float>(boss->atkPoint) * 3;
}

void BossAttack_LaoTou::Event_Skill1_0() {
    Enemy* boss = enemy.Get();
    SpawnManager* spawner = SpawnManager::share();
    if (!boss || !spawner || spawner->boss_2001_Effects.empty() || !effectPos) {
        Log::Warn("BossAttack_LaoTou: no projectile to throw (boss_2001_Effects or \"atkPos\" missing)");
        return;
    }
    GameObject* go = spawner->SpawnOne(spawner->boss_2001_Effects[0], effectPos->position(), 0);
    // The pool may have no instance to give; the throw is then skipped.
    if (!go) return;
    // Turned about the vertical axis (mirrored) when the boss stands left of the hero.
    if (!boss->OnHeroRight()) {
        const Vector2 s = go->transform.localScale();
        go->transform.SetLocalScale({-s.x, s.y});
    }
    // Set on every throw, since a pooled projectile can still hold the value of an earlier one; an
    // atkPoint of 20 gives 40.
    if (BossEffect* effect = go->GetComponent<BossEffect>())
        effect->atkPoint = static_cast<float>(boss->atkPoint) * 2;
}

void BossAttack_LaoTou::Event_PlayShuSound() {
    Enemy* boss = enemy.Get();
    if (boss && sound_shu) boss->PlaySound(sound_shu, false);
}

void BossAttack_LaoTou::Event_PlayBombSound() {
    Enemy* boss = enemy.Get();
    if (boss && sound_bomb) boss->PlaySound(sound_bomb, true);
}

void BossAttack_LaoTou::Event_ResetBug() {
    GameObject* bug = bugObject.Get();
    // Update calls this on each frame outside a skill, so the check limits SetActive to real
    // changes.
    if (bug && bug->activeSelf()) bug->SetActive(false);
}
