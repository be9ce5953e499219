/*
 * Takes blows on the hero and turns them into lost HP, a hurt reaction or death. Both entry points
 * first check that the hero can be hurt, then call HeroDate::CostHP, then read the HP again to
 * choose between a hit stop and Dead. The check for zero HP keeps later blows from running the
 * death twice. Dead ends by telling the battle manager.
 */
#include "campaign/hero/HeroDamage.h"

#include "campaign/battle/AnimParams.h"
#include "campaign/battle/GameManager2D.h"
#include "campaign/battle/HitStop.h"
#include "campaign/battle/MainCamera.h"
#include "campaign/hero/HeroDate.h"
#include "campaign/hero/HeroMove.h"
#include "engine/anim/Animator.h"
#include "engine/core/Json.h"
#include "engine/core/Log.h"
#include "engine/input/Input.h"
#include "engine/physics/BoxCollider2D.h"

HeroDamage::HeroDamage() {
    Register("TakeDamage", &HeroDamage::TakeDamage);
    Register("TakeBigDamage", &HeroDamage::TakeBigDamage);
}

void HeroDamage::Awake() {
    GameManager2D::currentHeroDamage = this;
    _animator = gameObject->GetComponent<Animator>();
    _heroDate = gameObject->GetComponent<HeroDate>();
    _heroMove = gameObject->GetComponent<HeroMove>();
}

void HeroDamage::Update() {
    if (Input::GetKeyDown(KeyCode::R)) TakeDamage(20);
}

void HeroDamage::OnProbe(Json& out) {
    const HeroMove* move = _heroMove.Get();
    out["isDead"] = move && move->isDead;
    out["canBigDamage"] = CanBigDamage();
}

bool HeroDamage::CanBigDamage() const {
    const Animator* animator = _animator.Get();
    // Without an animator no protecting state can be playing, so the hero counts as hurtable.
    if (!animator) return true;
    const AnimatorStateInfo state = animator->GetCurrentAnimatorStateInfo(0);
    return !state.IsTag("skill") && !state.IsName("atk2");
}

void HeroDamage::TakeDamage(int32_t value) {
    HeroDate* date = _heroDate.Get();
    if (!date) {
        Log::Warn("HeroDamage: no hero data; the blow is lost");
        return;
    }
    const HeroMove* move = _heroMove.Get();
    // CanBigDamage guards ordinary blows as well, despite its name.
    if (!CanBigDamage() || date->GetHP() <= 0 || (move && move->IsGuarded())) return;
    date->PlaySound(date->sound_damage, true);
    date->CostHP(value);
    Animator* animator = _animator.Get();
    // With 15 HP left and 15 damage after defence this reads 0 and the blow leads to Dead; with 16
    // HP the hero survives and "damage" fires.
    if (date->GetHP() > 0) {
        if (animator) animator->SetTrigger(AnimParams::damage);
        HitStop::Freeze(gameObject, false);
    } else {
        if (animator) animator->SetTrigger(AnimParams::bigDamage);
        Dead();
    }
}

// Unlike an ordinary blow this one needs HeroMove, because it throws the hero and takes control
// away.
void HeroDamage::TakeBigDamage(int32_t value) {
    HeroDate* date = _heroDate.Get();
    HeroMove* move = _heroMove.Get();
    if (!date || !move) {
        Log::Warn("HeroDamage: no hero data or movement; the heavy blow is lost");
        return;
    }
    if (!CanBigDamage() || date->GetHP() <= 0 || move->IsGuarded()) return;
    date->PlaySound(date->sound_bigDamage, true);
    move->isBigDamage = true;
    date->CostHP(value);
    move->canControll = false;
    if (Animator* animator = _animator.Get()) animator->SetTrigger(AnimParams::bigDamage);
    // The negative first value throws the hero backwards, where the combo's leap passes 5. After a
    // deadly blow Dead calls Jump again with its own values.
    move->Jump(-4, 8, 3, 0.5f);
    if (MainCamera* camera = MainCamera::share()) camera->ShakeHard();
    if (date->GetHP() <= 0)
        Dead();
    else
        HitStop::Freeze(gameObject, true);
}

void HeroDamage::Dead() {
    if (HeroDate* date = _heroDate.Get()) date->PlaySound(date->sound_dead, true);
    HeroMove* move = _heroMove.Get();
    // Control is taken here too, since an ordinary blow can be the deadly one and does not take
    // it.
    if (move) {
        move->canControll = false;
        move->isDead = true;
        move->isBigDamage = true;
    }
    if (Animator* animator = _animator.Get()) animator->SetBool(AnimParams::dead, true);
    if (move) move->Jump(-4, 8, 6, 0.5f);
    if (MainCamera* camera = MainCamera::share()) camera->SlowMotion(0.2f, 0.2f);
    if (BoxCollider2D* collider = gameObject->GetComponent<BoxCollider2D>()) collider->SetEnabled(false);
    if (GameManager2D* battle = GameManager2D::share.Get()) {
        battle->OnHeroDie();
    } else {
        Log::Warn("HeroDamage: no battle manager to tell of the hero's death");
    }
}
