/*
 * Flies a thrown shot until it meets the hero's hit box or its time runs out; the thrower sets
 * isLeft and atkPoint, then calls Aim.
 */
#include "campaign/frame_actors/EnemyEffect.h"

#include <cmath>

#include "campaign/frame_actors/Hero2D.h"
#include "engine/core/Scene.h"
#include "engine/core/Time.h"
#include "engine/physics/Collider2D.h"
#include "foundation/Tags.h"

void EnemyEffect::Awake() {
    mTransform = transform;
    scene().Destroy(gameObject, lifeTime);
}

void EnemyEffect::Aim() {
    // Start calls this again after the thrower, and the second call must change nothing.
    if (aimed_) return;
    aimed_ = true;
    const Vector2 s = mTransform->localScale();
    mTransform->SetLocalScale({isLeft ? -std::fabs(s.x) : std::fabs(s.x), s.y});
}

void EnemyEffect::Update() {
    if (!isMove) return;
    mTransform->Translate({(isLeft ? -moveSpeed : moveSpeed) * Time::deltaTime, 0});
}

void EnemyEffect::OnTriggerEnter2D(Collider2D* other) {
    GameObject* touched = other->gameObject;
    // A shot already being destroyed may still touch something; this keeps it from hitting twice.
    if (!touched->CompareTag(Tags::HeroDamagePos) || gameObject->IsDestroying()) return;
    Transform* parent = touched->transform.parent();
    Hero2D* hero = parent ? parent->gameObject->GetComponent<Hero2D>() : nullptr;
    if (hero) hero->TakeBigDamage(atkPoint);
    scene().Destroy(gameObject);
}
