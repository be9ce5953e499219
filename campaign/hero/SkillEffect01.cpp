/*
 * Flies a projectile and turns its trigger contacts into damage or broken casks. Start mirrors it
 * if needed, switches its collider off and schedules both the switch-on and the removal. Update
 * then moves it each frame as its switches say, while hits arrive separately through
 * OnTriggerEnter2D.
 */
#include "campaign/hero/SkillEffect01.h"

#include <cmath>

#include "campaign/battle/Casks.h"
#include "engine/core/Math.h"
#include "engine/core/Scene.h"
#include "engine/core/Time.h"
#include "engine/physics/BoxCollider2D.h"
#include "engine/render/SpriteRenderer.h"
#include "foundation/Tags.h"

SkillEffect01::SkillEffect01() { Register("EnableCollider", &SkillEffect01::EnableCollider); }

void SkillEffect01::Awake() {
    mTransform = transform;
    spriteRenderer = gameObject->GetComponent<SpriteRenderer>();
    _collider = gameObject->GetComponent<BoxCollider2D>();
}

void SkillEffect01::Start() {
    SetDriction();
    if (BoxCollider2D* collider = _collider.Get()) collider->SetEnabled(false);
    // The string has to match the name registered in the constructor.
    Invoke("EnableCollider", 0.2f);
    // Both delays count from here, so at the default lifeTime of 3 the collider is on for about
    // 2.8 s.
    scene().Destroy(gameObject, lifeTime);
}

void SkillEffect01::Update() {
    const float step = speed * Time::deltaTime;
    // Its own axes turn with its rotation but not with the mirroring of its scale.
    const float angle = mTransform->rotation() * Mathf::Deg2Rad;
    const Vector2 right{std::cos(angle), std::sin(angle)};
    // The right axis turned by 90 degrees: at rotation 90, right is (0, 1) and up is (-1, 0).
    const Vector2 up{-right.y, right.x};
    // Mirroring changes only the scale, so right stays as it was and the step itself must be
    // negated to fly left.
    if (canMove) mTransform->Translate(right * (isLeftDrict ? -step : step));
    if (canRotate) mTransform->SetLocalRotation(900 * Time::deltaTime);
    if (canDown) mTransform->Translate(up * -step);
}

void SkillEffect01::OnTriggerEnter2D(Collider2D* other) {
    GameObject* touched = other->gameObject;
    if (touched->CompareTag(Tags::Enemy)) {
        // An enemy's hit box may be a child of the object that takes the damage.
        touched->SendMessageUpwards(isBigTakeDamage ? "TakeBigDamage" : "TakeDamage", atkPoint);
    } else if (touched->CompareTag(Tags::Casks)) {
        if (Casks* cask = touched->GetComponentInParent<Casks>()) cask->Breake();
    }
}

void SkillEffect01::EnableCollider() {
    if (BoxCollider2D* collider = _collider.Get()) collider->SetEnabled(true);
}

void SkillEffect01::SetDriction() {
    if (!isLeftDrict) return;
    const Vector2 scale = mTransform->localScale();
    // Negates the current x scale, so a second call would undo the mirroring.
    mTransform->SetLocalScale({-scale.x, scale.y});
}
