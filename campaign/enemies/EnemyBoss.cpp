/*
 * Decides what a boss does next and keeps the boss bar in step with its health. EnemyAI picks a
 * state in one pass and sets isRandSkillOrAtked; later passes carry it out through OnState until
 * ResetSkill, ResetAttack or arrival at the hero frees the choice. Skills have a second gate,
 * canSkill, which OnSkill closes and SetSkill or GetUp opens.
 */
#include "campaign/enemies/EnemyBoss.h"

#include "campaign/battle/AnimParams.h"
#include "campaign/battle/GameManager2D.h"
#include "campaign/enemies/mBossBar.h"
#include "engine/anim/Animator.h"
#include "engine/core/Json.h"
#include "engine/core/Random.h"

namespace {
// One draw from 0..4 decides every "one time in five".
bool OneInFive() { return Random::Range(0, 5) == 1; }
}  // namespace

EnemyBoss::EnemyBoss() {
    Register("ResetSkill", &EnemyBoss::ResetSkill);
    Register("ResetAttack", &EnemyBoss::ResetAttack);
    Register("CallEnemy", &EnemyBoss::CallEnemy);
    // Registered because ResetSkill's Invoke finds it by this name.
    Register("SetSkill", &EnemyBoss::SetSkill);
}

void EnemyBoss::Start() {
    Enemy::Start();
    if (mBossBar* bar = mBossBar::share.Get()) bar->ShowBar();
    // The opening skill bypasses EnemyAI, so state and isRandSkillOrAtked stay as they were and
    // only canSkill changes.
    OnSkill();
}

void EnemyBoss::OnProbe(Json& out) {
    Enemy::OnProbe(out);
    out["angry"] = IsAngry();
    out["aiState"] = static_cast<int>(state);
    Animator* animator = _animator.Get();
    out["skill"] = animator ? animator->GetInteger(AnimParams::skill) : 0;
    out["canSkill"] = canSkill;
    out["callEnemyWavesCount"] = callEnemyWavesCount;
}

float EnemyBoss::Threshold() const { return static_cast<float>(mStartHP) * bossAnglyValue; }

bool EnemyBoss::IsAngry() const { return static_cast<float>(hp) <= Threshold(); }

void EnemyBoss::EnemyAI() {
    if (isChallenge) return;
    if (distance_target < dis_atk_min) {
        if (HeroIsDead()) {
            if (Animator* animator = _animator.Get()) animator->SetBool(AnimParams::walk, false);
            return;
        }
        if (state == AIState::Walk) {
            isRandSkillOrAtked = false;  // arrived: choose again
        } else if (isRandSkillOrAtked) {
            // Repeated each pass while the choice stands; a skill whose gate is closed simply
            // waits here, as OnSkill returns at once.
            OnState();
            return;
        }
        // One draw serves both moods: a calm boss gets a skill four times in five, an angry one a
        // plain attack four times in five. The choice is only stored now and starts on the next
        // pass.
        const bool one = OneInFive();
        if (IsAngry())
            state = one ? AIState::Skill : AIState::Atk;
        else
            state = one ? AIState::Atk : AIState::Skill;
        isRandSkillOrAtked = true;
        return;
    }
    // An unfinished choice also runs from afar, so an attack picked up close is not dropped when
    // the hero steps away.
    if (isRandSkillOrAtked) {
        OnState();
        return;
    }
    state = OneInFive() ? AIState::Skill : AIState::Walk;
    isRandSkillOrAtked = true;
}

void EnemyBoss::OnState() {
    switch (state) {
        case AIState::Idle:
            if (Animator* animator = _animator.Get()) animator->SetBool(AnimParams::walk, false);
            break;
        case AIState::Skill:
            OnSkill();
            break;
        case AIState::Atk:
            OnAttack();
            break;
        case AIState::Walk:
            LookTargetMove();
            break;
    }
}

void EnemyBoss::OnSkill() {
    if (!canSkill) return;
    SetDrict();
    // The upper bound is exclusive, hence the + 1: a skillCount of 2 draws from 1 and 2.
    const int skill = Random::Range(1, skillCount + 1);
    if (Animator* animator = _animator.Get()) animator->SetInteger(AnimParams::skill, skill);
    // Closed at once, or the next pass would draw another skill over the running one.
    canSkill = false;
}

void EnemyBoss::ResetSkill() {
    isRandSkillOrAtked = false;
    OnLaugh();
    if (Animator* animator = _animator.Get()) animator->SetInteger(AnimParams::skill, 0);
    Invoke("SetSkill", skillRate);
}

void EnemyBoss::OnLaugh() {
    if (sound_idle && OneInFive()) PlaySound(sound_idle, false);
}

void EnemyBoss::ResetAttack() {
    if (Animator* animator = _animator.Get()) animator->SetInteger(AnimParams::atk, 0);
    isRandSkillOrAtked = false;
}

void EnemyBoss::SetSkill() { canSkill = true; }

void EnemyBoss::GetUp() {
    Enemy::GetUp();
    if (isJump) return;
    // Calm bosses always answer a knock-down with a skill; angry ones one time in five.
    if (!IsAngry() || OneInFive()) {
        // Opens the gate at once, without waiting out skillRate.
        canSkill = true;
        state = AIState::Skill;
    }
}

void EnemyBoss::CostHP(int32_t value) {
    Enemy::CostHP(value);
    mBossBar* bar = mBossBar::share.Get();
    if (!bar) return;
    bar->SetValue(static_cast<float>(mStartHP), hp);
    // Strictly below, unlike IsAngry: with 300 full hit points and a fraction of 0.5, the boss
    // chooses as angry at 150 but the flames start at 149.
    if (static_cast<float>(hp) < Threshold()) bar->IsAngly();
}

void EnemyBoss::CallEnemy(int count) {
    if (callEnemyWavesCount <= 0) return;
    GameManager2D* battle = GameManager2D::share.Get();
    for (int i = 0; i < count; ++i) {
        // Never the queue's last record.
        if (battle && battle->mSpawnDataList.size() >= 2) battle->EnemySpawn();
    }
    // One call is spent whatever count was and however few enemies were placed.
    callEnemyWavesCount -= 1;
}
