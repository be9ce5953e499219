/*
 * Decides what a blow does to the fighter. TakeDamage tries a flinch first and hands over to
 * TakeBigDamage when the fighter is already knocked down or has no health left. Health is charged
 * through SP_PlayerData, the animation is driven by triggers, and isDamage stays set from a
 * survived flinch until OnFinishDamage is called by name.
 */
#include "championship/SP_PlayerDamage.h"

#include "championship/SP_PlayerAttack.h"
#include "championship/SP_PlayerData.h"
#include "championship/SP_PlayerMove.h"
#include "championship/SP_PlayerSuond.h"
#include "engine/anim/Animator.h"
#include "engine/core/GameObject.h"
#include "engine/input/Input.h"

namespace {
// The knock-back hop of a knock-down: impulse, gravity scale and height (world units).
constexpr float kThrowH = -2, kThrowV = 6, kThrowGravity = 2, kThrowHeight = 1;
// Damage of the development keys.
constexpr int32_t kKeyDamage = 10;
}  // namespace

SP_PlayerDamage::SP_PlayerDamage() {
    // Registered so that these can be called by name, as an animation does for its own events.
    Register("TakeDamage", &SP_PlayerDamage::TakeDamage);
    Register("TakeBigDamage", &SP_PlayerDamage::TakeBigDamage);
    Register("OnFinishDamage", &SP_PlayerDamage::OnFinishDamage);
    Register("DontDoSomeThingWhenDamage", &SP_PlayerDamage::DontDoSomeThingWhenDamage);
}

void SP_PlayerDamage::Start() {
    if (!_animator) _animator = gameObject->GetComponent<Animator>();
    playerMove = gameObject->GetComponent<SP_PlayerMove>();
    playerAttack = gameObject->GetComponent<SP_PlayerAttack>();
    playerData = gameObject->GetComponent<SP_PlayerData>();
    playerSound = gameObject->GetComponent<SP_PlayerSuond>();
}

void SP_PlayerDamage::Update() {
    if (Input::GetKeyDown(KeyCode::R)) TakeBigDamage(kKeyDamage);
    if (Input::GetKeyDown(KeyCode::E)) TakeDamage(kKeyDamage);
}

bool SP_PlayerDamage::InTag(const char* tag) const {
    const Animator* animator = _animator.Get();
    return animator && animator->currentStateTag() == tag;
}

void SP_PlayerDamage::TakeDamage(int32_t val) {
    if (InTag("skill")) return;
    SP_PlayerSuond* sound = playerSound.Get();
    if (sound) sound->PlaySound(sound->damage, false);
    SP_PlayerMove* move = playerMove.Get();
    SP_PlayerData* data = playerData.Get();
    if (move && !move->isBigDamage && data) {
        data->CostHP(val);
        if (Animator* animator = _animator.Get()) animator->SetTrigger("damage");
        // Read after CostHP, so it is the health left. With 30 health a blow of 10 leaves 20 and
        // the flinch ends here; with 10 it leaves 0 and the knock-down below follows.
        if (data->hp > 0) {
            isDamage = true;
            DontDoSomeThingWhenDamage();
            return;
        }
    }
    TakeBigDamage(val);
    DontDoSomeThingWhenDamage();
}

void SP_PlayerDamage::TakeBigDamage(int32_t val) {
    // A flinch in progress, a skill or the third combo blow holds off the knock-down and its
    // damage.
    if (!isDamage && !InTag("skill") && !InTag("atk3")) {
        SP_PlayerSuond* sound = playerSound.Get();
        if (sound) sound->PlaySound(sound->damage, false);
        if (SP_PlayerData* data = playerData.Get()) data->CostHP(val);
        if (Animator* animator = _animator.Get()) animator->SetTrigger("bigDamage");
        if (SP_PlayerMove* move = playerMove.Get()) {
            move->Jump(kThrowH, kThrowV, kThrowGravity, kThrowHeight);
            move->isBigDamage = true;
            // Taking control away makes SP_PlayerAttack refuse presses; this class doesn't give it
            // back.
            move->canControl = false;
        }
    }
    DontDoSomeThingWhenDamage();
}

// Until this is called, isDamage keeps TakeBigDamage from knocking the fighter down.
void SP_PlayerDamage::OnFinishDamage() { isDamage = false; }

void SP_PlayerDamage::DontDoSomeThingWhenDamage() {
    if (Animator* animator = _animator.Get()) {
        animator->SetInteger("atk", 0);
        animator->SetInteger("skill", 0);
    }
}
