#include "engine/physics/PhysicsSystem.h"

#include <box2d/box2d.h>

#include <algorithm>
#include <array>
#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/physics/Collider2D.h"
#include "engine/physics/Physics2D.h"
#include "engine/physics/Rigidbody2D.h"

namespace {
// Solver passes per world step: velocities, then positions (Box2D's recommended counts).
constexpr int kVelocityIterations = 8;
constexpr int kPositionIterations = 3;

PhysicsSystem* running = nullptr;

b2Vec2 ToB2(Vector2 v) { return {v.x, v.y}; }

Collider2D* ColliderOf(b2Fixture* f) { return reinterpret_cast<Collider2D*>(f->GetUserData().pointer); }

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

// Fixture categories: Box2D pairs a trigger with anything, and never two solid colliders, since
// only overlaps that involve a trigger are reported and nothing collides.
constexpr uint16_t kSolidCategory = 0x0001;
constexpr uint16_t kTriggerCategory = 0x0002;

// The outline is found in world space and taken back into its body's frame, so a body that moved
// gives the same shape only up to rounding; closer than this is the same shape (world units).
constexpr float kSameShape = 1e-4f;

// An outline found again after its object moved, at the same turn and scale, differs from the
// first finding only by rounding. Within kExactReach of the origin a float rounds by under 2e-6,
// and with the object's point off its body's by at most kMaxDrift two findings differ by under
// 5e-5: one found within kExactShape of the built shape is then found within kSameShape of it
// after any such move (world units).
constexpr float kExactReach = 32;
constexpr float kMaxDrift = 4e-6f;
constexpr float kExactShape = 1e-5f;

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

// Whether a collider whose outline reaches `reach` from its body stands where rounding stays small.
bool InExactRange(const Collider2D& c, const b2Body& body, float reach) {
    const b2Vec2 at = body.GetPosition();
    const Vector2 own = c.transform->TransformPoint({0, 0});
    return std::fabs(at.x) + reach < kExactReach && std::fabs(at.y) + reach < kExactReach &&
           Near(own, {at.x, at.y}, kMaxDrift);
}

b2Body* CreateBody(b2World& world, b2BodyType type, const Transform& t) {
    b2BodyDef def;
    def.type = type;
    def.position = ToB2(t.position());
    def.angle = t.rotation() * Mathf::Deg2Rad;
    def.fixedRotation = true;
    def.allowSleep = false;
    return world.CreateBody(&def);
}
}  // namespace

// Box2D asks whether two fixtures may pair and reports when a pair starts and stops touching,
// during its step and when a fixture goes.
class PhysicsSystem::ContactEvents : public b2ContactListener, public b2ContactFilter {
public:
    explicit ContactEvents(PhysicsSystem& system) : system_(system) {}
    bool ShouldCollide(b2Fixture* a, b2Fixture* b) override {
        return b2ContactFilter::ShouldCollide(a, b) &&
               !Physics2D::GetIgnoreLayerCollision(ColliderOf(a)->builtLayer_, ColliderOf(b)->builtLayer_);
    }
    void BeginContact(b2Contact* c) override {
        system_.ContactChanged(c->GetFixtureA(), c->GetFixtureB(), true);
    }
    void EndContact(b2Contact* c) override {
        system_.ContactChanged(c->GetFixtureA(), c->GetFixtureB(), false);
    }

private:
    PhysicsSystem& system_;
};

PhysicsSystem::PhysicsSystem() : events_(std::make_unique<ContactEvents>(*this)), previous_(running) {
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
    world_->SetContactListener(events_.get());
    world_->SetContactFilter(events_.get());
}

void PhysicsSystem::DetachAll() {
    for (auto& weak : colliders_)
        if (Collider2D* c = weak.Get()) {
            c->system_ = nullptr;
            c->inWorld_ = c->dirty_ = false;
            c->ownBody_ = c->body_ = nullptr;
            c->attached_ = nullptr;
            c->fixtures_.clear();
            c->built_ = {};
            c->builtPose_.clear();
        }
    for (auto& weak : bodies_)
        if (Rigidbody2D* rb = weak.Get()) {
            rb->velocity_ = rb->velocity();
            rb->force_ = {};
            rb->body_ = nullptr;
            rb->system_ = nullptr;
        }
    colliders_.clear();
    bodies_.clear();
    dirty_.clear();
    touching_.clear();
    changes_.clear();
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
    rb.body_ = CreateBody(*world_, isStatic ? b2_staticBody : b2_dynamicBody, *rb.transform);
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
                DropFixtures(*c);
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
    Wake(*body);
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
    DropFixtures(c);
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

void PhysicsSystem::DropFixtures(Collider2D& c) {
    for (b2Fixture* f : c.fixtures_) c.body_->DestroyFixture(f);
    KeepUnitMass(c.body_);
    c.fixtures_.clear();
    c.builtPose_.clear();
    c.body_ = nullptr;
    c.attached_ = nullptr;
    if (c.ownBody_) {
        world_->DestroyBody(c.ownBody_);
        c.ownBody_ = nullptr;
    }
}

void PhysicsSystem::Sync() {
    if (dirty_.empty()) return;
    due_.swap(dirty_);
    for (auto& weak : due_) {
        Collider2D* c = weak.Get();
        if (!c || !c->inWorld_ || !c->dirty_) continue;
        c->dirty_ = false;
        Rebuild(*c);
    }
    due_.clear();
}

bool PhysicsSystem::KeepsBuiltShape(const Collider2D& c) {
    // Its body is still the one a rebuild would find: the first on its object, which an object on
    // its way out no longer counts.
    if (c.builtPose_.empty() || c.fixtures_.empty() || !c.attached_ ||
        c.attached_->transform != c.transform || c.gameObject->IsDestroying())
        return false;
    if (c.isTrigger != c.builtTrigger_ || c.gameObject->layer != c.builtLayer_ ||
        c.body_->GetAngle() != c.builtAngle_)
        return false;
    if (!InExactRange(c, *c.body_, c.builtReach_)) return false;
    size_t i = 0;
    for (const Transform* t = c.transform; t; t = t->parent(), ++i) {
        if (i == c.builtPose_.size()) return false;
        const Collider2D::PoseLink& link = c.builtPose_[i];
        if (link.transform != t || link.rotation != t->localRotation() || link.scale != t->localScale())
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
        c.ownBody_ = CreateBody(*world_, b2_staticBody, *c.transform);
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
        c.isTrigger == c.builtTrigger_ && c.gameObject->layer == c.builtLayer_ && !c.fixtures_.empty()) {
        // Found this closely, it is the built shape at this turn and scale too (a figure facing
        // the other way, say).
        if (SameShape(local, c.built_, kExactShape)) RecordPose(c);
        return;
    }

    for (b2Fixture* f : c.fixtures_) c.body_->DestroyFixture(f);
    KeepUnitMass(c.body_);
    c.fixtures_.clear();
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

    b2FixtureDef def;
    def.isSensor = true;  // no collision response anywhere, only overlaps
    def.density = 0;
    def.filter.categoryBits = c.isTrigger ? kTriggerCategory : kSolidCategory;
    def.filter.maskBits = c.isTrigger ? (kTriggerCategory | kSolidCategory) : kTriggerCategory;
    def.userData.pointer = reinterpret_cast<uintptr_t>(&c);
    auto add = [&](const b2Shape& shape) {
        def.shape = &shape;
        c.fixtures_.push_back(body->CreateFixture(&def));
    };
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
    if (c.fixtures_.empty()) {
        if (!c.shapeWarned_)
            Log::Warn("collider on " + c.gameObject->name + " has no area and takes part in nothing");
        c.shapeWarned_ = true;
    } else {
        c.shapeWarned_ = false;
    }
}

void PhysicsSystem::RecordPose(Collider2D& c) {
    c.builtPose_.clear();
    if (!c.attached_ || c.attached_->transform != c.transform) return;
    // A circle is its centre and radius; a polygon is its corners alone.
    float reach = 0;
    if (c.built_.points.empty())
        reach = c.built_.radius + std::max(std::fabs(c.built_.center.x), std::fabs(c.built_.center.y));
    for (Vector2 p : c.built_.points) reach = std::max({reach, std::fabs(p.x), std::fabs(p.y)});
    if (!InExactRange(c, *c.body_, reach)) return;
    for (const Transform* t = c.transform; t; t = t->parent())
        c.builtPose_.push_back({t, t->localRotation(), t->localScale()});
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
    // A step of no time moves nothing: Box2D only brings its contacts up to where everything stands
    // now, so the calls below tell what overlaps after this step's moves.
    world_->Step(0, kVelocityIterations, kPositionIterations);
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
    // Every fixture is a sensor, so a world step would only carry each body along its velocity.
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
        if (moved != c) body->SetTransform(moved, body->GetAngle());
    }
}

PhysicsSystem::Pair PhysicsSystem::PairOf(Collider2D* a, Collider2D* b) {
    if (b->GetInstanceID() < a->GetInstanceID()) std::swap(a, b);
    return {a->GetInstanceID(), b->GetInstanceID(), a, b};
}

void PhysicsSystem::ContactChanged(b2Fixture* a, b2Fixture* b, bool touching) {
    Collider2D* ca = ColliderOf(a);
    Collider2D* cb = ColliderOf(b);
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
