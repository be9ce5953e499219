#pragma once
#include <cstdint>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Math.h"

class b2Body;
class PhysicsSystem;

/// How a body moves. Dynamic bodies fall and take forces; kinematic bodies move only by their
/// velocity or by code; static bodies stay where their transform puts them.
enum class RigidbodyType2D { Dynamic, Kinematic, Static };

/// Force: a push in newtons spread over the next physics step. Impulse: an instant change of
/// momentum (with the mass of 1, an impulse of (5, 6) gives a velocity of (5, 6)).
enum class ForceMode2D { Force, Impulse };

/// A body in the physics world. Colliders on its object and its children move with it. The body
/// never turns by physics, and a dynamic body always has a mass of 1. A body left still sleeps,
/// which changes nothing it meets: whatever moves or changes it or its colliders wakes it. Moving the
/// transform by code moves the body at once; after each physics step the transform follows the body.
/// Actors never push each other: there is no solid collision response.
class Rigidbody2D : public Component {
public:
    Rigidbody2D() = default;
    ~Rigidbody2D() override;

    RigidbodyType2D bodyType() const { return type_; }
    void SetBodyType(RigidbodyType2D type);

    /// World units per second.
    Vector2 velocity() const;
    /// Ignored by static bodies.
    void SetVelocity(Vector2 v);

    /// Multiplies the world's gravity (0, -9.81) for this body; kinematic and static bodies ignore it.
    float gravityScale() const { return gravityScale_; }
    void SetGravityScale(float scale);

    /// Only dynamic bodies take forces and impulses.
    void AddForce(Vector2 force, ForceMode2D mode = ForceMode2D::Force);

    /// 1 for a dynamic body, 0 otherwise.
    float mass() const { return type_ == RigidbodyType2D::Dynamic ? 1.0f : 0.0f; }

    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;
    void OnTransformChanged() override;

private:
    friend class PhysicsSystem;
    RigidbodyType2D type_ = RigidbodyType2D::Dynamic;
    Vector2 velocity_{};  // kept while there is no body, and handed to the body when it is made
    Vector2 force_{};     // newtons to spread over the next step, summed in the order they came
    float gravityScale_ = 1;
    PhysicsSystem* system_ = nullptr;
    b2Body* body_ = nullptr;
    std::vector<int32_t> pieces_;  // ids of the pieces of every collider on its body
};
