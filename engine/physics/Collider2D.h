#pragma once
#include <cstdint>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Math.h"

class b2Body;
class PhysicsSystem;
class Rigidbody2D;

/// A shape in the physics world. It belongs to the nearest Rigidbody2D on its object or a parent
/// (moving and mirroring with it); without one it is static. Two colliders that overlap call
/// OnTriggerEnter2D / Stay2D / Exit2D on every component of both objects when at least one is a
/// trigger and at least one has a non-static body. A disabled collider, or one on an inactive
/// object, takes part in nothing.
class Collider2D : public Component {
public:
    ~Collider2D() override;

    /// Read at every physics step and query; may change at any time.
    bool isTrigger = false;

    /// Centre of the shape in the object's own space (scaled and mirrored with it).
    Vector2 offset() const { return offset_; }
    void SetOffset(Vector2 o);

    /// The body this collider moves with, or nullptr when it is static.
    Rigidbody2D* attachedRigidbody() const;

    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;
    void OnTransformChanged() override;

    /// World-space outline. A polygon when `points` is not empty (in order, either winding),
    /// otherwise a circle of `radius` around `center`.
    struct Outline {
        std::vector<Vector2> points;
        Vector2 center;
        float radius = 0;
    };
    /// Fills `out`; false when the shape has no area (the collider then takes part in nothing).
    virtual bool WorldOutline(Outline& out) const = 0;

protected:
    /// The shape changed: rebuild it before the next step or query.
    void ShapeChanged();

private:
    friend class PhysicsSystem;
    Vector2 offset_{};
    PhysicsSystem* system_ = nullptr;
    bool inWorld_ = false;             // registered and taking part
    bool dirty_ = false;               // queued for a rebuild
    b2Body* ownBody_ = nullptr;        // the static body of a collider without a rigid body
    b2Body* body_ = nullptr;           // the body its pieces hang on
    Rigidbody2D* attached_ = nullptr;  // valid while body_ is its body
    std::vector<int32_t> pieces_;      // ids of its pieces in the system; also its own body's
    Outline built_;                    // in the body's frame, to skip rebuilds that change nothing
    bool builtTrigger_ = false;        // what its pieces pair with follows isTrigger and the layer
    int builtLayer_ = 0;
    // The turn and scale of its object and of every one above it, and the places of those below its
    // body's object, when its outline was last found as built_: while they stay, a move of its body
    // only shifts it by rounding.
    struct PoseLink {
        const Transform* transform;
        float rotation;
        Vector2 scale;
        Vector2 position;  // local
    };
    std::vector<PoseLink> builtPose_;  // empty when unknown
    size_t builtCarried_ = 0;          // links of builtPose_ below its body's object
    float builtAngle_ = 0;             // the body's angle then (radians)
    float builtReach_ = 0;             // the largest coordinate of built_ (world units)
    bool shapeWarned_ = false;
};
