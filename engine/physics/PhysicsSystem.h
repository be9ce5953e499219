#pragma once
#include <cstdint>
#include <memory>
#include <vector>

#include "engine/core/EngineSystem.h"
#include "engine/core/Math.h"
#include "engine/core/Object.h"
#include "engine/physics/Collider2D.h"
#include "engine/physics/Physics2D.h"

class b2Body;
class b2Fixture;
class b2World;
struct b2Vec2;
class Rigidbody2D;
class Transform;

/// The physics world of the running game: gravity (0, -9.81), bodies and colliders, trigger calls
/// and queries. The program creates one and adds it to the Engine; the newest one alive is current,
/// and rigid bodies and colliders join the current one when they are enabled.
///
/// Each step: every moving body goes along its velocity (nothing collides), every transform moved
/// by physics follows its body, the world brings its overlaps up to date, then the trigger calls of
/// the step are made (enter, stay and exit, on both objects). Bodies left still sleep until
/// something moves or changes them or what they meet, which makes no difference to any call.
class PhysicsSystem : public EngineSystem {
public:
    PhysicsSystem();
    ~PhysicsSystem() override;
    PhysicsSystem(const PhysicsSystem&) = delete;
    PhysicsSystem& operator=(const PhysicsSystem&) = delete;

    /// The physics system in use, or nullptr when none exists.
    static PhysicsSystem* current();

    /// One step of `dt` seconds of scaled time.
    void PhysicsStep(float dt) override;
    /// Forgets every body, collider and overlap.
    void SceneCleared() override;

    /// World units per second squared.
    static constexpr Vector2 gravity{0, -9.81f};

    /// Colliders overlapping now (as of the last step) in pairs where a trigger call applies.
    size_t overlapCount() const { return touching_.size(); }

    /// Called by the world's contact events; records that a pair began or ended touching.
    void ContactChanged(b2Fixture* a, b2Fixture* b, bool touching);

private:
    friend class Rigidbody2D;
    friend class Collider2D;
    friend class Physics2D;
    struct Pair {
        uint64_t a, b;  // instance ids, a < b
        Weak<Collider2D> colliderA, colliderB;
        bool operator<(const Pair& o) const { return a < o.a || (a == o.a && b < o.b); }
        bool operator==(const Pair& o) const { return a == o.a && b == o.b; }
    };
    enum class Call { Enter, Stay, Exit };

    /// Box2D recomputes a dynamic body's mass from its fixtures' density (0 here) whenever its
    /// fixture set or its type changes, and a body without mass takes neither gravity nor impulses.
    /// The game's impulse and gravity numbers assume a mass of 1 on every moving body: every such
    /// change calls this.
    static void KeepUnitMass(b2Body* body);

    // Used by the components.
    void AddBody(Rigidbody2D& rb);
    void RemoveBody(Rigidbody2D& rb);
    void BodyMovedByCode(Rigidbody2D& rb);
    void PlaceBody(b2Body* body, const Transform& t);
    /// After a change to the body or its fixtures: the world must look at its overlaps again.
    void Wake(b2Body& body);
    /// Puts to sleep every body that the next step would leave where it is.
    void Sleep();
    /// Whether a velocity leaves a body without forces or gravity exactly as it is.
    static bool Resting(b2Vec2 v);
    /// Moves every moving body along its velocity for `h` seconds.
    void Integrate(float h);
    void AddCollider(Collider2D& c);
    void RemoveCollider(Collider2D& c);
    void ColliderMoved(Collider2D& c);
    void MarkDirty(Collider2D& c);

    /// Rebuilds every collider whose shape, body or place changed, so queries see the scene as it is.
    void Sync();
    void Rebuild(Collider2D& c);
    /// Whether a rebuild would find the shape it has: nothing that shapes it changed since it was built.
    static bool KeepsBuiltShape(const Collider2D& c);
    static void RecordPose(Collider2D& c);
    void DropFixtures(Collider2D& c);
    static Pair PairOf(Collider2D* a, Collider2D* b);
    void DeliverChanges();
    void Deliver(const Pair& pair, Call call);
    bool IsTouching(const Pair& pair) const;
    void DetachAll();
    void CreateWorld();

    struct Change {
        Pair pair;
        bool touching;
    };
    class ContactEvents;

    std::unique_ptr<ContactEvents> events_;
    std::unique_ptr<b2World> world_;
    std::vector<Weak<Rigidbody2D>> bodies_;
    std::vector<Weak<Collider2D>> colliders_;
    std::vector<Weak<Collider2D>> dirty_;
    std::vector<Weak<Collider2D>> due_;    // the dirty colliders being rebuilt
    Collider2D::Outline outline_, local_;  // scratch of Rebuild, kept for its capacity
    std::vector<Pair> touching_;           // sorted
    std::vector<Change> changes_;          // contact events since the last delivery, in the order they came
    // Scratch of DeliverChanges, kept for its capacity: nothing a trigger call does reaches them.
    std::vector<Change> lastChanges_;
    std::vector<Pair> nowTouching_;
    std::vector<std::pair<Pair, Call>> calls_;
    uint64_t leaves_ = 0;         // colliders taken out of the world so far
    uint64_t touchingSince_ = 0;  // leaves_ when touching_ was last found whole
    const Rigidbody2D* writingBack_ = nullptr;
    bool forcesPending_ = false;  // some body has a force to clear after the step
    PhysicsSystem* previous_;
};
