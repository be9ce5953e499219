#include "campaign/enemies/CharacterDamage.h"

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
    if (Animator* animator = _animator.Get()) animator->SetTrigger("damage");
}

void CharacterDamage::TakeBigDamage() {
    if (Animator* animator = _animator.Get()) animator->SetTrigger("dead");
}
