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
class b2DynamicTree;
class b2Shape;
class b2World;
struct b2Vec2;
struct ColliderPiece;
class Rigidbody2D;
class Transform;

/// The physics world of the running game: gravity (0, -9.81), bodies and colliders, trigger calls
/// and queries. The program creates one and adds it to the Engine; the newest one alive is current,
/// and rigid bodies and colliders join the current one when they are enabled.
///
/// Each step: every moving body goes along its velocity (nothing collides), every transform moved
/// by physics follows its body, the overlaps are brought up to date, then the trigger calls of the
/// step are made (enter, stay and exit, on both objects). Bodies left still sleep until something
/// moves or changes them or what they meet, which makes no difference to any call.
///
/// The world holds the bodies alone; the shapes live in a broad phase of their own, which follows a
/// moved body once before the next step or query however often it moved, and pairs whose boxes
/// meet are tested for overlap as the world's own contacts of sensors would be.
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
    // Two pieces whose boxes meet in the broad phase, in the order the overlap test takes them.
    struct Contact {
        int32_t a, b;
        bool touching;
        bool tested;              // `touching` is known for the places below
        uint32_t movesA, movesB;  // the pieces' moves when last tested
    };

    /// The game's impulse and gravity numbers assume a mass of 1 on every moving body. Setting it
    /// also turns a vertical velocity of -0 into +0, as Box2D did whenever the shapes on a body
    /// changed: every change of a body's type or pieces calls this, so bodies move as they always did.
    static void KeepUnitMass(b2Body* body);

    // Used by the components.
    void AddBody(Rigidbody2D& rb);
    void RemoveBody(Rigidbody2D& rb);
    void BodyMovedByCode(Rigidbody2D& rb);
    void PlaceBody(b2Body* body, const Transform& t);
    /// The body's pieces must follow it in the broad phase before the next step or query.
    void BodyMoved(b2Body& body);
    /// After a change of the body's type: its pieces meet everything anew.
    void Retouch(b2Body& body);
    /// After a change to the body or its pieces: its overlaps must be looked at again.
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
    void DropPieces(Collider2D& c);
    void AddPiece(Collider2D& c, b2Body& body, const b2Shape& shape);
    void DropPiece(int32_t id);
    /// Brings the broad phase up to where every moved piece stands.
    void SyncProxies();
    /// Pairs every piece the broad phase moved with those its box now meets.
    void FindNewContacts();
    void AddPair(int32_t a, int32_t b);
    bool HasContact(int32_t a, int32_t b) const;
    /// Tests every pair with a moving body that is awake, ending those whose boxes parted.
    void Collide();
    void DestroyContact(size_t k);
    void ContactChanged(int32_t a, int32_t b, bool touching);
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
    std::unique_ptr<b2World> world_;
    std::unique_ptr<b2DynamicTree> tree_;
    std::vector<ColliderPiece> pieces_;  // by id, which the broad phase keeps with each leaf
    std::vector<int32_t> freePieces_;
    std::vector<int32_t> movedPieces_;  // pieces whose body moved, not yet followed
    std::vector<int32_t> newLeaves_;    // pieces the broad phase moved or made, not yet paired
    std::vector<Contact> contacts_;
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
