#include "engine/physics/Rigidbody2D.h"

#include <box2d/box2d.h>

#include "engine/physics/PhysicsSystem.h"

Rigidbody2D::~Rigidbody2D() {
    if (system_) system_->RemoveBody(*this);
}

void Rigidbody2D::SetBodyType(RigidbodyType2D type) {
    if (type == type_) return;
    type_ = type;
    if (type_ == RigidbodyType2D::Static) velocity_ = {};
    if (!body_) return;
    // Kinematic bodies are dynamic ones without gravity or forces, so they meet static colliders.
    const b2BodyType bodyType = type_ == RigidbodyType2D::Static ? b2_staticBody : b2_dynamicBody;
    // The world forgets the forces and the contacts of a body whose type it changes.
    const bool changes = body_->GetType() != bodyType;
    if (changes) force_ = {};
    body_->SetType(bodyType);
    if (changes) system_->Retouch(*body_);
    PhysicsSystem::KeepUnitMass(body_);
    body_->SetGravityScale(type_ == RigidbodyType2D::Dynamic ? gravityScale_ : 0.0f);
    body_->SetLinearVelocity({velocity_.x, velocity_.y});
    system_->Wake(*body_);
}

Vector2 Rigidbody2D::velocity() const {
    if (!body_) return velocity_;
    const b2Vec2 v = body_->GetLinearVelocity();
    return {v.x, v.y};
}

void Rigidbody2D::SetVelocity(Vector2 v) {
    if (type_ == RigidbodyType2D::Static) return;
    velocity_ = v;
    if (!body_) return;
    body_->SetLinearVelocity({v.x, v.y});
    if (!PhysicsSystem::Resting({v.x, v.y})) body_->SetAwake(true);
}

void Rigidbody2D::SetGravityScale(float scale) {
    gravityScale_ = scale;
    if (!body_) return;
    body_->SetGravityScale(type_ == RigidbodyType2D::Dynamic ? scale : 0.0f);
    body_->SetAwake(true);
}

void Rigidbody2D::AddForce(Vector2 force, ForceMode2D mode) {
    if (type_ != RigidbodyType2D::Dynamic) return;
    if (!body_) {
        // Without a world only an impulse means anything: with the mass of 1 it adds to the velocity.
        if (mode == ForceMode2D::Impulse) velocity_ += force;
        return;
    }
    if (mode == ForceMode2D::Impulse) {
        body_->ApplyLinearImpulseToCenter({force.x, force.y}, true);
        return;
    }
    force_ += force;
    system_->forcesPending_ = true;
    body_->SetAwake(true);
}

void Rigidbody2D::OnEnable() {
    if (PhysicsSystem* s = PhysicsSystem::current()) s->AddBody(*this);
}

void Rigidbody2D::OnDisable() {
    if (system_) system_->RemoveBody(*this);
}

void Rigidbody2D::OnDestroy() {
    if (system_) system_->RemoveBody(*this);
}

void Rigidbody2D::OnTransformChanged() {
    if (system_) system_->BodyMovedByCode(*this);
}
