#include "campaign/enemies/BossEffect.h"

#include <cmath>

#include "campaign/battle/GameManager2D.h"
#include "campaign/hero/HeroDamage.h"
#include "engine/core/SaturatingMath.h"
#include "engine/core/Time.h"
#include "engine/physics/Collider2D.h"
#include "engine/render/SpriteRenderer.h"
#include "foundation/Tags.h"

void BossEffect::Awake() {
    mTransform = transform;
    _spriteRenderer = gameObject->GetComponent<SpriteRenderer>();
}

void BossEffect::OnEnable() {
    const Vector2 s = mTransform->localScale();
    mTransform->SetLocalScale({std::fabs(s.x) * (isLeft ? -1.0f : 1.0f), s.y});
    isAtked = false;
}

void BossEffect::Update() {
    if (!isMove) return;
    // Its own x axis, mirrored by isLeft and by a spawner's turn: the two cancel out, so a turned
    // copy of a left-going effect travels right.
    const Vector2 axis = (mTransform->TransformPoint({1, 0}) - mTransform->position()).Normalized();
    mTransform->Translate(axis * (moveSpeed * Time::deltaTime));
}

void BossEffect::OnTriggerEnter2D(Collider2D* other) {
    GameObject* touched = other->gameObject;
    if (touched->CompareTag(Tags::Hero) || touched->CompareTag(Tags::Enemy)) {
        if (SpriteRenderer* sr = _spriteRenderer.Get())
            sr->SetSortingLayerName(
                mTransform->position().y < touched->transform.position().y ? "BackGround" : "ForeGround");
    }
    const std::string_view wanted = atkType == AtkObject::Hero ? Tags::Hero : Tags::HeroPick;
    if (!touched->CompareTag(wanted)) return;
    if (isAttackOne && isAtked) return;
    const int32_t damage = SaturatingMath::ToInt(atkPoint);
    if (HeroDamage* heroDamage = GameManager2D::currentHeroDamage.Get())
        heroDamage->TakeBigDamage(damage);
    else  // the frame-animated hero answers by name, on the collider's owner
        touched->SendMessageUpwards("TakeBigDamage", damage);
    if (isAttackOne) isAtked = true;
}
