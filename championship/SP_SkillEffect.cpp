/*
 * Runs a hit area that moves, waits out a short delay and then damages the enemies it touches.
 * Start, OnEnable and OnSpawned lead to Arm, which forgets old targets, switches the collider off
 * and has EnableCollider called by name later. After that OnTriggerEnter2D sends the damage and
 * uses hit_ to skip a target already hurt.
 */
#include "championship/SP_SkillEffect.h"

#include <algorithm>
#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/physics/BoxCollider2D.h"
#include "engine/physics/Collider2D.h"
#include "engine/render/SpriteRenderer.h"
#include "foundation/SP_Tags.h"

namespace {
// A fresh hit area hits nothing for this long, seconds.
constexpr float kArmDelay = 0.2f;
// Tilt rate of a tilting area, degrees per second (set anew each frame, as its look wants).
constexpr float kTiltRate = 900;
}  // namespace

SP_SkillEffect::SP_SkillEffect() {
    Register("EnableCollider", &SP_SkillEffect::EnableCollider);
    Register("OnSpawned", &SP_SkillEffect::OnSpawned);
}

void SP_SkillEffect::Awake() {
    spriteRenderer = gameObject->GetComponent<SpriteRenderer>();
    _collider = gameObject->GetComponent<BoxCollider2D>();
}

void SP_SkillEffect::Start() {
    SetLeft(isLeftDrict);
    Arm();
}

void SP_SkillEffect::OnEnable() {
    if (_collider) Arm();
}

void SP_SkillEffect::OnSpawned() { Arm(); }

void SP_SkillEffect::Arm() {
    hit_.clear();
    if (BoxCollider2D* box = _collider.Get()) box->SetEnabled(false);
    // More than one caller can arm within one showing, so the pending call is dropped first and
    // the delay counts from the last of them.
    CancelInvoke("EnableCollider");
    Invoke("EnableCollider", kArmDelay);
}

void SP_SkillEffect::SetLeft(bool left) {
    isLeftDrict = left;
    const Vector2 scale = transform->localScale();
    // The sign is put on the absolute value, so repeated calls do not flip it back: an x of -2
    // stays -2 to the left and becomes 2 to the right.
    transform->SetLocalScale({left ? -std::fabs(scale.x) : std::fabs(scale.x), scale.y});
}

void SP_SkillEffect::Update() {
    const float dt = Time::deltaTime;
    if (canMove) transform->Translate({(isLeftDrict ? -speed : speed) * dt, 0});
    if (canRotate) transform->SetLocalRotation(kTiltRate * dt);
    if (canDown) transform->Translate({0, -speed * dt});
}

void SP_SkillEffect::OnTriggerEnter2D(Collider2D* other) {
    if (!other || other->gameObject->tag != SP_Tags::Enemy) return;
    GameObject* target = other->gameObject;
    if (std::any_of(hit_.begin(), hit_.end(),
                    [target](const Weak<GameObject>& g) { return g.Get() == target; }))
        return;
    // Recorded before the message goes out; a later entry by another collider of the same object
    // is ignored until the next Arm.
    hit_.emplace_back(target);
    target->SendMessage(isBigTakeDamage ? "TakeBigDamage" : "TakeDamage", atkPoint);
}

void SP_SkillEffect::EnableCollider() {
    if (BoxCollider2D* box = _collider.Get()) box->SetEnabled(true);
}
