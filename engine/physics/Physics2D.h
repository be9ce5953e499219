#pragma once
#include <limits>
#include <vector>

#include "engine/core/Math.h"

class Collider2D;
class GameObject;
class Transform;

/// What a ray cast hit. Reads as false when it hit nothing. The pointers are valid until the
/// objects are destroyed: use them at once, never keep them.
struct RaycastHit2D {
    Collider2D* collider = nullptr;
    GameObject* gameObject = nullptr;
    Transform* transform = nullptr;
    /// World point where the ray met the shape.
    Vector2 point;
    /// Surface normal at `point` (minus the ray's direction when the ray starts inside the shape).
    Vector2 normal;
    /// World units from the origin to `point`.
    float distance = 0;
    /// `distance` as a part of the cast's length.
    float fraction = 0;

    explicit operator bool() const { return collider != nullptr; }
};

/// Queries of the current physics world (PhysicsSystem::current()). They see every collider that
/// takes part, triggers included, as the scene stands now: transforms moved by code this frame count.
/// Layer masks have bit `i` set for layer `i` (LayerMask::GetMask). Not allowed inside a world step.
class Physics2D {
public:
    /// Every layer but "Ignore Raycast".
    static constexpr int DefaultRaycastLayers = ~(1 << 2);
    static constexpr int AllLayers = ~0;
    static constexpr float Infinity = std::numeric_limits<float>::infinity();

    /// The nearest collider on the ray from `origin` along `direction` (need not be unit length)
    /// within `distance` world units. A ray that starts inside a collider hits it at distance 0.
    static RaycastHit2D Raycast(Vector2 origin, Vector2 direction, float distance = Infinity,
                                int layerMask = DefaultRaycastLayers);
    /// Every collider on the ray, nearest first.
    static std::vector<RaycastHit2D> RaycastAll(Vector2 origin, Vector2 direction, float distance = Infinity,
                                                int layerMask = DefaultRaycastLayers);
    /// A collider that overlaps the circle, or nullptr.
    static Collider2D* OverlapCircle(Vector2 center, float radius, int layerMask = DefaultRaycastLayers);
    /// Every collider that overlaps the circle.
    static std::vector<Collider2D*> OverlapCircleAll(Vector2 center, float radius,
                                                     int layerMask = DefaultRaycastLayers);

    /// Whether overlaps between colliders on these two layers (either way round) make trigger
    /// calls. Every pair of layers does until the game says otherwise, before it builds its scenes;
    /// queries see every layer whatever is set here. A bad layer index is logged and ignored.
    static void IgnoreLayerCollision(int layer1, int layer2, bool ignore = true);
    /// Brings the world up to date with the colliders changed by code since, as every query does
    /// first: a caller that finds it needs no query leaves the world as the query would have.
    static void SyncTransforms();
    static bool GetIgnoreLayerCollision(int layer1, int layer2);
};
