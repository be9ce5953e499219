#include "engine/physics/PhysicsSystem.h"

#include <box2d/box2d.h>

#include <algorithm>
#include <array>
#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/physics/Collider2D.h"
#include "engine/physics/ColliderPiece.h"
#include "engine/physics/Physics2D.h"
#include "engine/physics/Rigidbody2D.h"

namespace {
PhysicsSystem* running = nullptr;

b2Vec2 ToB2(Vector2 v) { return {v.x, v.y}; }

// Each body keeps the list of the pieces that hang on it.
std::vector<int32_t>& PiecesOn(b2Body& body) {
    return *reinterpret_cast<std::vector<int32_t>*>(body.GetUserData().pointer);
}

float Cross(b2Vec2 o, b2Vec2 a, b2Vec2 b) { return (a.x - o.x) * (b.y - o.y) - (a.y - o.y) * (b.x - o.x); }

// Box2D turns a polygon it cannot use into a unit box, so anything too small is refused here.
bool MakePolygon(const b2Vec2* pts, int n, b2PolygonShape& out) {
    constexpr float kMinGap = b2_linearSlop;
    float area2 = 0;
    for (int i = 0; i < n; ++i) {
        for (int j = i + 1; j < n; ++j)
            if (b2DistanceSquared(pts[i], pts[j]) < kMinGap * kMinGap) return false;
        area2 += b2Cross(pts[i], pts[(i + 1) % n]);
    }
    if (std::fabs(area2) < 1e-6f) return false;
    out.Set(pts, n);
    // No skin: triggers should meet exactly where their outlines meet.
    out.m_radius = 0;
    return true;
}

bool IsConvex(const std::vector<b2Vec2>& p) {
    const size_t n = p.size();
    int sign = 0;
    for (size_t i = 0; i < n; ++i) {
        const float c = Cross(p[i], p[(i + 1) % n], p[(i + 2) % n]);
        const int s = c > 0 ? 1 : (c < 0 ? -1 : 0);
        if (s == 0) continue;
        if (sign != 0 && s != sign) return false;
        sign = s;
    }
    return true;
}

// Splits a simple polygon into triangles by clipping ears.
std::vector<std::array<b2Vec2, 3>> Triangulate(std::vector<b2Vec2> p) {
    std::vector<std::array<b2Vec2, 3>> out;
    float area2 = 0;
    for (size_t i = 0; i < p.size(); ++i) area2 += b2Cross(p[i], p[(i + 1) % p.size()]);
    if (area2 < 0) std::reverse(p.begin(), p.end());
    size_t guard = p.size() * p.size();
    while (p.size() > 3 && guard-- > 0) {
        bool clipped = false;
        for (size_t i = 0; i < p.size(); ++i) {
            const b2Vec2 a = p[(i + p.size() - 1) % p.size()], b = p[i], c = p[(i + 1) % p.size()];
            if (Cross(a, b, c) <= 0) continue;
            bool empty = true;
            for (const b2Vec2& q : p) {
                if ((q.x == a.x && q.y == a.y) || (q.x == b.x && q.y == b.y) || (q.x == c.x && q.y == c.y))
                    continue;
                if (Cross(a, b, q) >= 0 && Cross(b, c, q) >= 0 && Cross(c, a, q) >= 0) {
                    empty = false;
                    break;
                }
            }
            if (!empty) continue;
            out.push_back({a, b, c});
            p.erase(p.begin() + static_cast<std::ptrdiff_t>(i));
            clipped = true;
            break;
        }
        if (!clipped) break;
    }
    if (p.size() == 3) out.push_back({p[0], p[1], p[2]});
    return out;
}

// The outline is found in world space and taken back into its body's frame, so a body that moved
// gives the same shape only up to rounding; closer than this is the same shape (world units).
constexpr float kSameShape = 1e-4f;

// An outline found again after its object moved, at the same turn and scale, differs from the
// first finding only by rounding. Within kExactReach of the origin a float rounds by under 2e-6,
// and with the object's point off its body's by at most kMaxDrift two findings differ by under
// 5e-5: one found within kExactShape of the built shape is then found within kSameShape of it
// after any such move (world units). Below its body's object a collider's chain of objects, kept
// as it was, adds the same numbers to every finding, so the same holds for it there. Chains deeper
// than kDeepestPose, with a rounding more at every link, are always found again.
constexpr float kExactReach = 32;
constexpr float kMaxDrift = 4e-6f;
constexpr float kExactShape = 1e-5f;
constexpr size_t kDeepestPose = 8;

bool Near(Vector2 p, Vector2 q, float tolerance) {
    return std::fabs(p.x - q.x) <= tolerance && std::fabs(p.y - q.y) <= tolerance;
}

// The same outline, whichever corner it starts from and either way round: a figure that turns
// to face the other way mirrors its boxes, which walks their corners backwards.
bool SameShape(const Collider2D::Outline& a, const Collider2D::Outline& b, float tolerance) {
    const size_t n = a.points.size();
    if (b.points.size() != n) return false;
    // A circle is its centre and radius; a polygon is its corners alone.
    if (n == 0) return Near(a.center, b.center, tolerance) && std::fabs(a.radius - b.radius) <= tolerance;
    for (size_t start = 0; start < n; ++start)
        for (const bool backwards : {false, true}) {
            size_t i = 0;
            while (i < n && Near(a.points[i], b.points[(start + (backwards ? n - i : i)) % n], tolerance))
                ++i;
            if (i == n) return true;
        }
    return false;
}

// Whether a collider whose outline reaches `reach` from its body stands where rounding stays small,
// its body's object `t` where its body is.
bool InExactRange(const Transform& t, const b2Body& body, float reach) {
    const b2Vec2 at = body.GetPosition();
    // An object without a parent stands at its local position, found without its matrix.
    const Vector2 own = t.parent() ? t.TransformPoint({0, 0}) : t.localPosition();
    return std::fabs(at.x) + reach < kExactReach && std::fabs(at.y) + reach < kExactReach &&
           Near(own, {at.x, at.y}, kMaxDrift);
}

// The overlap test (b2TestOverlap) finds two shapes overlapping only within 10 float epsilons of
// touching, and its rounding stays far below this part of the largest coordinate involved: boxes
// further apart than that hold shapes it finds apart.
constexpr float kApart = 1e-3f;

// Whether the shapes in these tight boxes are surely apart.
bool Apart(const b2AABB& a, const b2AABB& b) {
    const float gap = std::max({a.lowerBound.x - b.upperBound.x, b.lowerBound.x - a.upperBound.x,
                                a.lowerBound.y - b.upperBound.y, b.lowerBound.y - a.upperBound.y});
    const float reach =
        std::max({std::fabs(a.lowerBound.x), std::fabs(a.upperBound.x), std::fabs(a.lowerBound.y),
                  std::fabs(a.upperBound.y), std::fabs(b.lowerBound.x), std::fabs(b.upperBound.x),
                  std::fabs(b.lowerBound.y), std::fabs(b.upperBound.y)});
    return gap > kApart * (1 + reach);
}

// Room a leaf of the broad phase leaves around its shape, on top of Box2D's own, so that a shape
// moving a little each step is put in a new leaf only every few steps (world units).
constexpr float kLeafRoom = 0.25f;

b2AABB Widened(const b2AABB& box) {
    b2AABB wide;
    wide.lowerBound = box.lowerBound - b2Vec2(kLeafRoom, kLeafRoom);
    wide.upperBound = box.upperBound + b2Vec2(kLeafRoom, kLeafRoom);
    return wide;
}

// The box of a piece's shape where its body stands. On an unturned body a polygon's corners (it
// has no skin) move by the body's place alone, so its box is its box at the origin moved there:
// the numbers Box2D finds (but for the sign of a zero), without turning each corner.
void BoxAt(const ColliderPiece& piece, const b2Transform& xf, b2AABB& box) {
    if (piece.round || xf.q.s != 0 || xf.q.c != 1) {
        piece.shape().ComputeAABB(&box, xf, 0);
        return;
    }
    box.lowerBound = piece.unturned.lowerBound + xf.p;
    box.upperBound = piece.unturned.upperBound + xf.p;
}

b2Body* CreateBody(b2World& world, b2BodyType type, const Transform& t, std::vector<int32_t>& pieces) {
    b2BodyDef def;
    def.type = type;
    def.userData.pointer = reinterpret_cast<uintptr_t>(&pieces);
    def.position = ToB2(t.position());
    def.angle = t.rotation() * Mathf::Deg2Rad;
    def.fixedRotation = true;
    def.allowSleep = false;
    return world.CreateBody(&def);
}
}  // namespace

PhysicsSystem::PhysicsSystem() : previous_(running) {
    running = this;
    CreateWorld();
}

PhysicsSystem::~PhysicsSystem() {
    DetachAll();
    if (running == this) running = previous_;
}

PhysicsSystem* PhysicsSystem::current() { return running; }

void PhysicsSystem::CreateWorld() {
    world_ = std::make_unique<b2World>(ToB2(gravity));
    world_->SetAllowSleeping(false);
    tree_ = std::make_unique<b2DynamicTree>();
}

void PhysicsSystem::DetachAll() {
    for (auto& weak : colliders_)
        if (Collider2D* c = weak.Get()) {
            c->system_ = nullptr;
            c->inWorld_ = c->dirty_ = false;
            c->ownBody_ = c->body_ = nullptr;
            c->attached_ = nullptr;
            c->pieces_.clear();
            c->built_ = {};
            c->builtPose_.clear();
        }
    for (auto& weak : bodies_)
        if (Rigidbody2D* rb = weak.Get()) {
            rb->velocity_ = rb->velocity();
            rb->force_ = {};
            rb->body_ = nullptr;
            rb->pieces_.clear();
            rb->system_ = nullptr;
        }
    colliders_.clear();
    bodies_.clear();
    dirty_.clear();
    touching_.clear();
    changes_.clear();
    pieces_.clear();
    freePieces_.clear();
    movedPieces_.clear();
    newLeaves_.clear();
    contacts_.clear();
}

void PhysicsSystem::SceneCleared() {
    DetachAll();
    CreateWorld();
}

// ---- bodies ----

void PhysicsSystem::KeepUnitMass(b2Body* body) {
    if (!body || body->GetType() != b2_dynamicBody) return;
    b2MassData mass{1.0f, {0, 0}, 0};
    body->SetMassData(&mass);
}

void PhysicsSystem::AddBody(Rigidbody2D& rb) {
    if (rb.body_) return;
    rb.system_ = this;
    // Kinematic bodies are dynamic ones without gravity or forces, so they meet static colliders.
    const bool isStatic = rb.type_ == RigidbodyType2D::Static;
    rb.body_ = CreateBody(*world_, isStatic ? b2_staticBody : b2_dynamicBody, *rb.transform, rb.pieces_);
    rb.body_->SetGravityScale(rb.type_ == RigidbodyType2D::Dynamic ? rb.gravityScale_ : 0.0f);
    if (!isStatic) rb.body_->SetLinearVelocity(ToB2(rb.velocity_));
    KeepUnitMass(rb.body_);
    bodies_.push_back(&rb);
    // Colliders below that were static, or on another body, move onto this one.
    for (Collider2D* c : rb.gameObject->GetComponentsInChildren<Collider2D>(true))
        if (c->system_ == this) MarkDirty(*c);
}

void PhysicsSystem::RemoveBody(Rigidbody2D& rb) {
    if (rb.body_) {
        rb.velocity_ = rb.velocity();
        rb.force_ = {};
        for (auto& weak : colliders_)
            if (Collider2D* c = weak.Get(); c && c->body_ == rb.body_) {
                DropPieces(*c);
                MarkDirty(*c);
            }
        world_->DestroyBody(rb.body_);
        rb.body_ = nullptr;
        bodies_.erase(std::remove(bodies_.begin(), bodies_.end(), &rb), bodies_.end());
    }
    rb.system_ = nullptr;
}

void PhysicsSystem::PlaceBody(b2Body* body, const Transform& t) {
    const b2Vec2 p = ToB2(t.position());
    const float angle = t.rotation() * Mathf::Deg2Rad;
    // Setting the place it has would move nothing in the broad phase and find no new pair.
    if (p == body->GetPosition() && angle == body->GetAngle()) return;
    body->SetTransform(p, angle);
    BodyMoved(*body);
    Wake(*body);
}

void PhysicsSystem::BodyMoved(b2Body& body) {
    for (const int32_t id : PiecesOn(body)) {
        ColliderPiece& piece = pieces_[static_cast<size_t>(id)];
        if (piece.moved) continue;
        piece.moved = true;
        movedPieces_.push_back(id);
    }
}

void PhysicsSystem::Retouch(b2Body& body) {
    // As the world does when a body changes type: its contacts end, and its leaves pair anew.
    for (const int32_t id : PiecesOn(body)) {
        ColliderPiece& piece = pieces_[static_cast<size_t>(id)];
        while (!piece.contacts.empty()) DestroyContact(piece.contacts.back());
        newLeaves_.push_back(id);
    }
}

void PhysicsSystem::Wake(b2Body& body) {
    if (body.GetType() != b2_staticBody) {
        body.SetAwake(true);
        return;
    }
    // The world updates no overlap between a static body and a sleeping one: all wake to see it.
    for (auto& weak : bodies_)
        if (Rigidbody2D* rb = weak.Get(); rb && rb->body_) rb->body_->SetAwake(true);
}

void PhysicsSystem::BodyMovedByCode(Rigidbody2D& rb) {
    if (!rb.body_ || writingBack_ == &rb) return;
    PlaceBody(rb.body_, *rb.transform);
}

// ---- colliders ----

void PhysicsSystem::AddCollider(Collider2D& c) {
    if (c.inWorld_) return;
    c.system_ = this;
    c.inWorld_ = true;
    colliders_.push_back(&c);
    MarkDirty(c);
}

void PhysicsSystem::RemoveCollider(Collider2D& c) {
    const bool wasInWorld = c.inWorld_;
    DropPieces(c);
    c.inWorld_ = c.dirty_ = false;
    c.system_ = nullptr;
    if (!wasInWorld) return;
    colliders_.erase(std::remove(colliders_.begin(), colliders_.end(), &c), colliders_.end());
    ++leaves_;

    // Overlaps it had end now, while both sides can still be named in the exit calls.
    const uint64_t id = c.GetInstanceID();
    std::vector<Pair> ended;
    auto from = std::remove_if(touching_.begin(), touching_.end(), [&](const Pair& p) {
        if (p.a != id && p.b != id) return false;
        ended.push_back(p);
        return true;
    });
    touching_.erase(from, touching_.end());
    for (const Pair& p : ended) Deliver(p, Call::Exit);
}

void PhysicsSystem::ColliderMoved(Collider2D& c) {
    if (!c.inWorld_) return;
    if (c.ownBody_) PlaceBody(c.ownBody_, *c.transform);
    // Its body is following physics: the collider rides along unchanged.
    if (writingBack_ && c.attached_ == writingBack_) return;
    MarkDirty(c);
}

void PhysicsSystem::MarkDirty(Collider2D& c) {
    if (!c.inWorld_ || c.dirty_) return;
    c.dirty_ = true;
    dirty_.push_back(&c);
}

void PhysicsSystem::DropPieces(Collider2D& c) {
    for (const int32_t id : c.pieces_) DropPiece(id);
    KeepUnitMass(c.body_);
    c.pieces_.clear();
    c.builtPose_.clear();
    c.body_ = nullptr;
    c.attached_ = nullptr;
    if (c.ownBody_) {
        world_->DestroyBody(c.ownBody_);
        c.ownBody_ = nullptr;
    }
}

void PhysicsSystem::AddPiece(Collider2D& c, b2Body& body, const b2Shape& shape) {
    int32_t id;
    if (freePieces_.empty()) {
        id = static_cast<int32_t>(pieces_.size());
        pieces_.emplace_back();
    } else {
        id = freePieces_.back();
        freePieces_.pop_back();
    }
    ColliderPiece& piece = pieces_[static_cast<size_t>(id)];
    piece.collider = &c;
    piece.body = &body;
    piece.round = shape.GetType() == b2Shape::e_circle;
    if (piece.round)
        piece.circle = static_cast<const b2CircleShape&>(shape);
    else
        piece.polygon = static_cast<const b2PolygonShape&>(shape);
    piece.moved = false;
    b2Transform origin;
    origin.SetIdentity();
    piece.shape().ComputeAABB(&piece.unturned, origin, 0);
    BoxAt(piece, body.GetTransform(), piece.box);
    piece.proxy = tree_->CreateProxy(Widened(piece.box), reinterpret_cast<void*>(static_cast<intptr_t>(id)));
    newLeaves_.push_back(id);
    c.pieces_.push_back(id);
    if (std::vector<int32_t>& onBody = PiecesOn(body); &onBody != &c.pieces_) onBody.push_back(id);
}

void PhysicsSystem::DropPiece(int32_t id) {
    ColliderPiece& piece = pieces_[static_cast<size_t>(id)];
    while (!piece.contacts.empty()) DestroyContact(piece.contacts.back());
    tree_->DestroyProxy(piece.proxy);
    if (std::vector<int32_t>& onBody = PiecesOn(*piece.body); &onBody != &piece.collider->pieces_)
        onBody.erase(std::find(onBody.begin(), onBody.end(), id));
    piece.collider = nullptr;
    piece.body = nullptr;
    piece.proxy = b2_nullNode;
    piece.moved = false;
    freePieces_.push_back(id);
}

void PhysicsSystem::Sync() {
    if (!dirty_.empty()) {
        due_.swap(dirty_);
        for (auto& weak : due_) {
            Collider2D* c = weak.Get();
            if (!c || !c->inWorld_ || !c->dirty_) continue;
            c->dirty_ = false;
            Rebuild(*c);
        }
        due_.clear();
    }
    SyncProxies();
}

void PhysicsSystem::SyncProxies() {
    for (const int32_t id : movedPieces_) {
        ColliderPiece& piece = pieces_[static_cast<size_t>(id)];
        if (!piece.moved) continue;
        piece.moved = false;
        b2AABB box;
        BoxAt(piece, piece.body->GetTransform(), box);
        const b2Vec2 displacement = box.GetCenter() - piece.box.GetCenter();
        piece.box = box;
        ++piece.moves;
        // Its leaf stays while it holds the shape; a new one has room around the shape and
        // stretches ahead the way it went.
        if (tree_->GetFatAABB(piece.proxy).Contains(box)) continue;
        tree_->MoveProxy(piece.proxy, Widened(box), displacement);
        newLeaves_.push_back(id);
    }
    movedPieces_.clear();
}

bool PhysicsSystem::KeepsBuiltShape(const Collider2D& c) {
    if (c.builtPose_.empty() || c.pieces_.empty() || !c.attached_) return false;
    // Its body is still the one a rebuild would find: on its own object the first there, which an
    // object on its way out no longer counts; below it, the nearest above.
    if (c.attached_->transform == c.transform ? c.gameObject->IsDestroying()
                                              : c.attachedRigidbody() != c.attached_)
        return false;
    if (c.isTrigger != c.builtTrigger_ || c.gameObject->layer != c.builtLayer_ ||
        c.body_->GetAngle() != c.builtAngle_)
        return false;
    if (!InExactRange(*c.attached_->transform, *c.body_, c.builtReach_)) return false;
    size_t i = 0;
    for (const Transform* t = c.transform; t; t = t->parent(), ++i) {
        if (i == c.builtPose_.size()) return false;
        const Collider2D::PoseLink& link = c.builtPose_[i];
        if (link.transform != t || link.rotation != t->localRotation() || link.scale != t->localScale() ||
            (i < c.builtCarried_ && link.position != t->localPosition()))
            return false;
    }
    return i == c.builtPose_.size();
}

void PhysicsSystem::Rebuild(Collider2D& c) {
    if (KeepsBuiltShape(c)) return;
    Rigidbody2D* rb = c.attachedRigidbody();
    if (rb && (rb->system_ != this || !rb->body_)) rb = nullptr;

    Collider2D::Outline& outline = outline_;
    outline.center = {};
    outline.radius = 0;
    const bool usable = c.WorldOutline(outline);
    b2Body* body = rb ? rb->body_ : c.ownBody_;
    if (!body) {
        c.ownBody_ = CreateBody(*world_, b2_staticBody, *c.transform, c.pieces_);
        body = c.ownBody_;
    }
    // The outline in the frame of the body it hangs on.
    const b2Transform frame = body->GetTransform();
    Collider2D::Outline& local = local_;
    local.points.clear();
    for (Vector2 p : outline.points) {
        const b2Vec2 q = b2MulT(frame, ToB2(p));
        local.points.push_back({q.x, q.y});
    }
    const b2Vec2 center = b2MulT(frame, ToB2(outline.center));
    local.center = {center.x, center.y};
    local.radius = outline.radius;
    if (usable && body == c.body_ && SameShape(local, c.built_, kSameShape) &&
        c.isTrigger == c.builtTrigger_ && c.gameObject->layer == c.builtLayer_ && !c.pieces_.empty()) {
        // Found this closely, it is the built shape at this turn and scale too (a figure facing
        // the other way, say).
        if (SameShape(local, c.built_, kExactShape)) RecordPose(c);
        return;
    }

    for (const int32_t id : c.pieces_) DropPiece(id);
    KeepUnitMass(c.body_);
    c.pieces_.clear();
    if (rb && c.ownBody_) {
        world_->DestroyBody(c.ownBody_);
        c.ownBody_ = nullptr;
    }
    c.body_ = body;
    c.attached_ = rb;
    c.built_ = local;
    c.builtTrigger_ = c.isTrigger;
    c.builtLayer_ = c.gameObject->layer;
    RecordPose(c);

    auto add = [&](const b2Shape& shape) { AddPiece(c, *body, shape); };
    if (usable && local.points.empty()) {
        b2CircleShape circle;
        circle.m_p = ToB2(local.center);
        circle.m_radius = local.radius;
        add(circle);
    } else if (usable) {
        std::vector<b2Vec2> pts;
        for (Vector2 p : local.points) pts.push_back(ToB2(p));
        b2PolygonShape poly;
        if (pts.size() <= b2_maxPolygonVertices && IsConvex(pts)) {
            if (MakePolygon(pts.data(), static_cast<int>(pts.size()), poly)) add(poly);
        } else {
            for (const auto& tri : Triangulate(pts))
                if (MakePolygon(tri.data(), 3, poly)) add(poly);
        }
    }
    KeepUnitMass(body);
    Wake(*body);
    if (c.pieces_.empty()) {
        if (!c.shapeWarned_)
            Log::Warn("collider on " + c.gameObject->name + " has no area and takes part in nothing");
        c.shapeWarned_ = true;
    } else {
        c.shapeWarned_ = false;
    }
}

void PhysicsSystem::RecordPose(Collider2D& c) {
    c.builtPose_.clear();
    if (!c.attached_) return;
    // A circle is its centre and radius; a polygon is its corners alone.
    float reach = 0;
    if (c.built_.points.empty())
        reach = c.built_.radius + std::max(std::fabs(c.built_.center.x), std::fabs(c.built_.center.y));
    for (Vector2 p : c.built_.points) reach = std::max({reach, std::fabs(p.x), std::fabs(p.y)});
    if (!InExactRange(*c.attached_->transform, *c.body_, reach)) return;
    for (const Transform* t = c.transform; t; t = t->parent()) {
        if (t == c.attached_->transform) c.builtCarried_ = c.builtPose_.size();
        c.builtPose_.push_back({t, t->localRotation(), t->localScale(), t->localPosition()});
    }
    if (c.builtPose_.size() > kDeepestPose) {
        c.builtPose_.clear();
        return;
    }
    c.builtAngle_ = c.body_->GetAngle();
    c.builtReach_ = reach;
}

// ---- the step ----

void PhysicsSystem::PhysicsStep(float dt) {
    // What a collider pairs with was fixed when it was built: a changed trigger flag or layer rebuilds it.
    for (auto& weak : colliders_)
        if (Collider2D* c = weak.Get();
            c && (c->isTrigger != c->builtTrigger_ || c->gameObject->layer != c->builtLayer_))
            MarkDirty(*c);
    Sync();
    Integrate(dt);

    // Transforms follow the bodies that physics moved (a body moves in a step only with a velocity).
    for (size_t i = 0; i < bodies_.size(); ++i) {
        Rigidbody2D* rb = bodies_[i].Get();
        if (!rb || !rb->body_ || rb->type_ == RigidbodyType2D::Static) continue;
        const b2Vec2 v = rb->body_->GetLinearVelocity();
        if (v.x == 0 && v.y == 0) continue;
        const b2Vec2 p = rb->body_->GetPosition();
        writingBack_ = rb;
        rb->transform->SetPosition({p.x, p.y});
        writingBack_ = nullptr;
    }
    Sync();
    if (forcesPending_) {
        for (auto& weak : bodies_)
            if (Rigidbody2D* rb = weak.Get()) rb->force_ = {};
        forcesPending_ = false;
    }
    // The calls below tell what overlaps after this step's moves.
    FindNewContacts();
    Collide();
    Sleep();
    DeliverChanges();
}

void PhysicsSystem::Sleep() {
    // A body that nothing will move sleeps: its overlaps, just brought up to date, then stay as they
    // are against whatever sleeps or is static, until something moves or changes it and wakes it.
    for (auto& weak : bodies_) {
        Rigidbody2D* rb = weak.Get();
        if (!rb || !rb->body_) continue;
        b2Body* body = rb->body_;
        if (body->IsAwake() && body->GetType() == b2_dynamicBody && body->GetGravityScale() == 0 &&
            Resting(body->GetLinearVelocity()))
            body->SetAwake(false);
    }
}

bool PhysicsSystem::Resting(b2Vec2 v) {
    // Only a velocity of exactly +0 stays the same through a step (a step turns -0 into +0).
    return v.x == 0 && v.y == 0 && !std::signbit(v.x) && !std::signbit(v.y);
}

void PhysicsSystem::Integrate(float h) {
    // Nothing collides, so a world step would only carry each body along its velocity.
    // These are the very sums of Box2D's island solver for a body alone, in its order.
    const b2Vec2 g = ToB2(gravity);
    for (auto& weak : bodies_) {
        Rigidbody2D* rb = weak.Get();
        if (!rb || !rb->body_) continue;
        b2Body* body = rb->body_;
        if (body->GetType() != b2_dynamicBody || !body->IsAwake() || !body->IsEnabled()) continue;
        const float mass = body->GetMass();
        const float invMass = mass > 0 ? 1.0f / mass : 0.0f;
        b2Vec2 v = body->GetLinearVelocity();
        v += h * invMass * (body->GetGravityScale() * mass * g + ToB2(rb->force_));
        v *= 1.0f / (1.0f + h * body->GetLinearDamping());
        const b2Vec2 translation = h * v;
        if (b2Dot(translation, translation) > b2_maxTranslationSquared)
            v *= b2_maxTranslation / translation.Length();
        const b2Vec2 c = body->GetWorldCenter();
        const b2Vec2 moved = c + h * v;
        body->SetLinearVelocity(v);
        if (moved != c) {
            body->SetTransform(moved, body->GetAngle());
            BodyMoved(*body);
        }
    }
}

// ---- the broad phase and its pairs ----

void PhysicsSystem::FindNewContacts() {
    struct Pairing {
        PhysicsSystem* system;
        int32_t piece;
        bool QueryCallback(int32 proxyId) {
            const auto other =
                static_cast<int32_t>(reinterpret_cast<intptr_t>(system->tree_->GetUserData(proxyId)));
            if (other != piece) system->AddPair(piece, other);
            return true;
        }
    } pairing{this, 0};
    for (size_t i = 0; i < newLeaves_.size(); ++i) {
        pairing.piece = newLeaves_[i];
        const ColliderPiece& piece = pieces_[static_cast<size_t>(pairing.piece)];
        if (piece.collider) tree_->Query(&pairing, tree_->GetFatAABB(piece.proxy));
    }
    newLeaves_.clear();
}

bool PhysicsSystem::HasContact(int32_t a, int32_t b) const {
    for (const size_t k : pieces_[static_cast<size_t>(a)].contacts) {
        const Contact& c = contacts_[k];
        if ((c.a == a && c.b == b) || (c.a == b && c.b == a)) return true;
    }
    return false;
}

void PhysicsSystem::AddPair(int32_t a, int32_t b) {
    const ColliderPiece& pa = pieces_[static_cast<size_t>(a)];
    const ColliderPiece& pb = pieces_[static_cast<size_t>(b)];
    // As the world pairs sensors: never on one body, at least one body moving, at least one a
    // trigger (two solid colliders never meet: nothing collides), and layers that do not ignore
    // each other.
    if (pa.body == pb.body) return;
    if (pa.body->GetType() != b2_dynamicBody && pb.body->GetType() != b2_dynamicBody) return;
    if (!pa.collider->builtTrigger_ && !pb.collider->builtTrigger_) return;
    if (Physics2D::GetIgnoreLayerCollision(pa.collider->builtLayer_, pb.collider->builtLayer_)) return;
    if (HasContact(a, b)) return;
    // The world tests a polygon against a circle with the polygon first.
    if (pa.round && !pb.round) std::swap(a, b);
    const size_t k = contacts_.size();
    contacts_.push_back({a, b, false, false, 0, 0});
    pieces_[static_cast<size_t>(a)].contacts.push_back(k);
    pieces_[static_cast<size_t>(b)].contacts.push_back(k);
}

void PhysicsSystem::Collide() {
    for (size_t k = 0; k < contacts_.size();) {
        Contact& contact = contacts_[k];
        const ColliderPiece& a = pieces_[static_cast<size_t>(contact.a)];
        const ColliderPiece& b = pieces_[static_cast<size_t>(contact.b)];
        // Pieces where they were last tested keep their leaves, which met then, and the overlap
        // test finds for them what it found.
        if (contact.tested && contact.movesA == a.moves && contact.movesB == b.moves) {
            ++k;
            continue;
        }
        const bool activeA = a.body->IsAwake() && a.body->GetType() != b2_staticBody;
        const bool activeB = b.body->IsAwake() && b.body->GetType() != b2_staticBody;
        if (!activeA && !activeB) {
            ++k;
            continue;
        }
        if (!b2TestOverlap(tree_->GetFatAABB(a.proxy), tree_->GetFatAABB(b.proxy))) {
            DestroyContact(k);
            continue;
        }
        contact.tested = true;
        contact.movesA = a.moves;
        contact.movesB = b.moves;
        const bool touching =
            !Apart(a.box, b.box) &&
            b2TestOverlap(&a.shape(), 0, &b.shape(), 0, a.body->GetTransform(), b.body->GetTransform());
        if (touching != contact.touching) {
            contact.touching = touching;
            ContactChanged(contact.a, contact.b, touching);
        }
        ++k;
    }
}

void PhysicsSystem::DestroyContact(size_t k) {
    const Contact gone = contacts_[k];
    if (gone.touching) ContactChanged(gone.a, gone.b, false);
    auto contactsOf = [&](int32_t id) -> std::vector<size_t>& {
        return pieces_[static_cast<size_t>(id)].contacts;
    };
    for (const int32_t id : {gone.a, gone.b}) {
        std::vector<size_t>& list = contactsOf(id);
        *std::find(list.begin(), list.end(), k) = list.back();
        list.pop_back();
    }
    // The last contact takes its place in the list.
    const size_t last = contacts_.size() - 1;
    if (k != last) {
        contacts_[k] = contacts_[last];
        for (const int32_t id : {contacts_[k].a, contacts_[k].b}) {
            std::vector<size_t>& list = contactsOf(id);
            *std::find(list.begin(), list.end(), last) = k;
        }
    }
    contacts_.pop_back();
}

PhysicsSystem::Pair PhysicsSystem::PairOf(Collider2D* a, Collider2D* b) {
    if (b->GetInstanceID() < a->GetInstanceID()) std::swap(a, b);
    return {a->GetInstanceID(), b->GetInstanceID(), a, b};
}

void PhysicsSystem::ContactChanged(int32_t a, int32_t b, bool touching) {
    Collider2D* ca = pieces_[static_cast<size_t>(a)].collider;
    Collider2D* cb = pieces_[static_cast<size_t>(b)].collider;
    if (ca != cb) changes_.push_back({PairOf(ca, cb), touching});
}

void PhysicsSystem::DeliverChanges() {
    // The last event of a pair is where it stands now; one that began and ended again within the
    // step never overlapped where things came to rest.
    std::stable_sort(changes_.begin(), changes_.end(),
                     [](const Change& x, const Change& y) { return x.pair < y.pair; });
    std::vector<Change>& last = lastChanges_;
    last.clear();
    for (size_t k = 0; k < changes_.size(); ++k)
        if (k + 1 == changes_.size() || !(changes_[k].pair == changes_[k + 1].pair))
            last.push_back(changes_[k]);
    changes_.clear();

    std::vector<Pair>& now = nowTouching_;
    std::vector<std::pair<Pair, Call>>& calls = calls_;
    now.clear();
    calls.clear();
    size_t i = 0, j = 0;
    while (i < touching_.size() || j < last.size()) {
        if (j == last.size() || (i < touching_.size() && touching_[i] < last[j].pair)) {
            calls.push_back({touching_[i], Call::Stay});
            now.push_back(touching_[i++]);
            continue;
        }
        const bool was = i < touching_.size() && touching_[i] == last[j].pair;
        const Change& change = last[j++];
        if (was) ++i;
        if (change.touching) now.push_back(change.pair);
        if (change.touching != was)
            calls.push_back({change.pair, change.touching ? Call::Enter : Call::Exit});
        else if (was)
            calls.push_back({change.pair, Call::Stay});
    }
    touching_.swap(now);
    touchingSince_ = leaves_;
    for (const auto& [pair, call] : calls) Deliver(pair, call);
}

bool PhysicsSystem::IsTouching(const Pair& pair) const {
    return std::binary_search(touching_.begin(), touching_.end(), pair);
}

void PhysicsSystem::Deliver(const Pair& pair, Call call) {
    for (int side = 0; side < 2; ++side) {
        const Weak<Collider2D>& selfWeak = side == 0 ? pair.colliderA : pair.colliderB;
        const Weak<Collider2D>& otherWeak = side == 0 ? pair.colliderB : pair.colliderA;
        Collider2D* self = nullptr;
        Collider2D* other = nullptr;
        uint64_t seen = 0;
        for (size_t k = 0;; ++k) {
            // A call can end overlaps, objects and colliders only by taking a collider out of the
            // world, so everything is checked again only when that has happened.
            if (k == 0 || seen != leaves_) {
                seen = leaves_;
                self = selfWeak.Get();
                other = otherWeak.Get();
                if (!self || !other || (call != Call::Exit && leaves_ != touchingSince_ && !IsTouching(pair)))
                    return;
                if (!self->gameObject->activeInHierarchy() || self->gameObject->IsDestroying()) break;
            }
            const auto& components = self->gameObject->components();
            if (k >= components.size()) break;
            Component* target = components[k].get();
            if (call == Call::Stay && target->ignoresTriggerStay_) continue;
            switch (call) {
                case Call::Enter:
                    target->OnTriggerEnter2D(other);
                    break;
                case Call::Stay:
                    target->OnTriggerStay2D(other);
                    break;
                case Call::Exit:
                    target->OnTriggerExit2D(other);
                    break;
            }
        }
    }
}
