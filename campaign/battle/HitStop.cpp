/*
 * Pauses a fighter by saving its animator speed, velocity and gravity scale, zeroing them, and
 * putting them back when the time is up. Freeze starts a hold through Hold, Update counts it down
 * and Release ends it. The saved values matter only between Hold and Release.
 */
#include "campaign/battle/HitStop.h"

#include "campaign/battle/BattleFeel.h"
#include "engine/anim/Animator.h"
#include "engine/core/GameObject.h"
#include "engine/core/Json.h"
#include "engine/core/Time.h"
#include "engine/physics/Rigidbody2D.h"

void HitStop::Freeze(GameObject* go, bool heavy) {
    if (!go || !BattleFeel::on()) return;
    // A second Hold would save the first one's zeros as the state to restore, so a held fighter is
    // left alone.
    if (HitStop* stop = go->GetComponent<HitStop>(); stop && !stop->held())
        stop->Hold(heavy ? BattleFeel::heavyHitStop : BattleFeel::hitStop);
}

bool HitStop::IsHeld(const GameObject* go) {
    const HitStop* stop = go ? go->GetComponent<HitStop>() : nullptr;
    return stop && stop->held();
}

// Clears the saved velocity, so Release gives back only what was added during the hold.
void HitStop::Stopped(GameObject* go) {
    if (HitStop* stop = go ? go->GetComponent<HitStop>() : nullptr; stop && stop->held())
        stop->velocity_ = {};
}

void HitStop::Awake() {
    animator_ = gameObject->GetComponent<Animator>();
    body_ = gameObject->GetComponent<Rigidbody2D>();
}

void HitStop::Hold(float seconds) {
    remaining_ = seconds;
    if (Animator* animator = animator_.Get()) {
        animatorSpeed_ = animator->speed;
        animator->speed = 0;
    }
    if (Rigidbody2D* body = body_.Get()) {
        velocity_ = body->velocity();
        gravityScale_ = body->gravityScale();
        body->SetVelocity({0, 0});
        body->SetGravityScale(0);
    }
}

void HitStop::Update() {
    if (!held()) return;
    remaining_ -= Time::deltaTime;
    if (!held()) Release();
}

void HitStop::OnDisable() {
    // A disabled component gets no further updates to end the hold, so the fighter is let go here.
    if (held()) Release();
}

void HitStop::Release() {
    remaining_ = 0;
    if (Animator* animator = animator_.Get()) animator->speed = animatorSpeed_;
    // Impulses given during the hold (a blow's throw) add to the motion it held, and a gravity
    // set meanwhile wins over the one it held.
    if (Rigidbody2D* body = body_.Get()) {
        // Held at (3, 0) and thrown by (-2, 4), the body leaves with (1, 4).
        body->SetVelocity(velocity_ + body->velocity());
        if (body->gravityScale() == 0) body->SetGravityScale(gravityScale_);
    }
}

void HitStop::OnProbe(Json& out) { out["held"] = held(); }
