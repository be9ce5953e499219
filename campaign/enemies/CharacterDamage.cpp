/*
 * Turns hits sent by name, such as BossEffect's TakeBigDamage message, into animator triggers; no
 * hit points are kept.
 */
#include "campaign/enemies/CharacterDamage.h"

#include "campaign/battle/AnimParams.h"
#include "engine/anim/Animator.h"
#include "foundation/Tags.h"

CharacterDamage::CharacterDamage() {
    Register("TakeDamage", &CharacterDamage::TakeDamage);
    Register("TakeBigDamage", &CharacterDamage::TakeBigDamage);
}

void CharacterDamage::Awake() {
    mTranform = transform;
    _animator = gameObject->GetComponent<Animator>();
}

void CharacterDamage::TakeDamage() {
    if (!gameObject->CompareTag(Tags::Hero)) return;
    if (Animator* animator = _animator.Get()) animator->SetTrigger(AnimParams::damage);
}

// Unlike TakeDamage this has no tag check, so one call sets the trigger whatever the object's tag.
void CharacterDamage::TakeBigDamage() {
    if (Animator* animator = _animator.Get()) animator->SetTrigger(AnimParams::dead);
}
