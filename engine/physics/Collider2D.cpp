/*
 * Ties a collider to the physics system: enabling registers it, disabling or destroying it takes
 * it out, and moves and shape changes are passed on. Apart from registration, these calls go
 * through system_ and are skipped while it is null.
 */
#include "engine/physics/Collider2D.h"

#include "engine/core/Log.h"
#include "engine/physics/PhysicsSystem.h"
#include "engine/physics/Rigidbody2D.h"

Collider2D::~Collider2D() {
    if (system_) system_->RemoveCollider(*this);
}

void Collider2D::SetOffset(Vector2 o) {
    offset_ = o;
    ShapeChanged();
}

Rigidbody2D* Collider2D::attachedRigidbody() const {
    if (!gameObject) return nullptr;
    Rigidbody2D* rb = gameObject->GetComponentInParent<Rigidbody2D>();
    // A disabled nearest body is not replaced by one further up; the collider then counts as
    // static.
    return rb && rb->isActiveAndEnabled() ? rb : nullptr;
}

void Collider2D::OnEnable() {
    PhysicsSystem* s = PhysicsSystem::current();
    if (!s) {
        Log::Warn("collider on " + gameObject->name + " takes part in nothing: there is no physics system");
        return;
    }
    s->AddCollider(*this);
}

void Collider2D::OnDisable() {
    if (system_) system_->RemoveCollider(*this);
}

void Collider2D::OnDestroy() {
    if (system_) system_->RemoveCollider(*this);
}

void Collider2D::OnTransformChanged() {
    if (system_) system_->ColliderMoved(*this);
}

void Collider2D::ShapeChanged() {
    // An empty pose means unknown, so the old one cannot vouch for the changed shape.
    builtPose_.clear();
    if (system_) system_->MarkDirty(*this);
}
