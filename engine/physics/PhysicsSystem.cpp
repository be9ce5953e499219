#include "engine/physics/PhysicsSystem.h"

#include <box2d/box2d.h>

#include <algorithm>
#include <array>
#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/physics/Collider2D.h"
#include "engine/physics/Rigidbody2D.h"

namespace {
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

// Where the shape stands now (a fixture's own box spans its whole last step).
b2AABB BoundsOf(b2Fixture* f) {
    b2AABB box;
    f->GetShape()->ComputeAABB(&box, f->GetBody()->GetTransform(), 0);
    return box;
}

// An unturned rectangle is exactly its bounding box, which spares the general overlap test.
bool IsUprightBox(b2Fixture* f) {
    if (f->GetBody()->GetAngle() != 0 || f->GetType() != b2Shape::e_polygon) return false;
    const auto* poly = static_cast<const b2PolygonShape*>(f->GetShape());
    if (poly->m_count != 4) return false;
    for (int i = 0; i < 4; ++i)
        if (poly->m_normals[i].x != 0 && poly->m_normals[i].y != 0) return false;
    return true;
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
        }
    for (auto& weak : bodies_)
        if (Rigidbody2D* rb = weak.Get()) {
            rb->velocity_ = rb->velocity();
            rb->body_ = nullptr;
            rb->system_ = nullptr;
        }
    colliders_.clear();
    bodies_.clear();
    dirty_.clear();
    touching_.clear();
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

void PhysicsSystem::BodyMovedByCode(Rigidbody2D& rb) {
    if (!rb.body_ || writingBack_ == &rb) return;
    rb.body_->SetTransform(ToB2(rb.transform->position()), rb.transform->rotation() * Mathf::Deg2Rad);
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
    if (c.ownBody_)
        c.ownBody_->SetTransform(ToB2(c.transform->position()), c.transform->rotation() * Mathf::Deg2Rad);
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
    c.body_ = nullptr;
    c.attached_ = nullptr;
    if (c.ownBody_) {
        world_->DestroyBody(c.ownBody_);
        c.ownBody_ = nullptr;
    }
}

void PhysicsSystem::Sync() {
    if (dirty_.empty()) return;
    std::vector<Weak<Collider2D>> due;
    due.swap(dirty_);
    for (auto& weak : due) {
        Collider2D* c = weak.Get();
        if (!c || !c->inWorld_ || !c->dirty_) continue;
        c->dirty_ = false;
        Rebuild(*c);
    }
}

void PhysicsSystem::Rebuild(Collider2D& c) {
    Rigidbody2D* rb = c.attachedRigidbody();
    if (rb && (rb->system_ != this || !rb->body_)) rb = nullptr;

    Collider2D::Outline outline;
    const bool usable = c.WorldOutline(outline);
    b2Body* body = rb ? rb->body_ : c.ownBody_;
    if (!body) {
        c.ownBody_ = CreateBody(*world_, b2_staticBody, *c.transform);
        body = c.ownBody_;
    }
    // The outline in the frame of the body it hangs on.
    const b2Transform frame = body->GetTransform();
    Collider2D::Outline local;
    for (Vector2 p : outline.points) {
        const b2Vec2 q = b2MulT(frame, ToB2(p));
        local.points.push_back({q.x, q.y});
    }
    const b2Vec2 center = b2MulT(frame, ToB2(outline.center));
    local.center = {center.x, center.y};
    local.radius = outline.radius;
    if (usable && body == c.body_ && local == c.built_ && !c.fixtures_.empty()) return;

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

    b2FixtureDef def;
    def.isSensor = true;  // no collision response anywhere; overlaps are found by the system
    def.density = 0;
    def.filter.maskBits = 0;  // Box2D itself pairs nothing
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
    if (c.fixtures_.empty()) {
        if (!c.shapeWarned_)
            Log::Warn("collider on " + c.gameObject->name + " has no area and takes part in nothing");
        c.shapeWarned_ = true;
    } else {
        c.shapeWarned_ = false;
    }
}

// ---- the step ----

void PhysicsSystem::PhysicsStep(float dt) {
    Sync();
    world_->Step(dt, 8, 3);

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

    std::vector<Pair> now;
    FindOverlaps(now);
    std::vector<std::pair<Pair, Call>> calls;
    calls.reserve(touching_.size() + now.size());
    size_t i = 0, j = 0;
    while (i < touching_.size() || j < now.size()) {
        if (j == now.size() || (i < touching_.size() && touching_[i] < now[j])) {
            calls.push_back({touching_[i++], Call::Exit});
        } else if (i == touching_.size() || now[j] < touching_[i]) {
            calls.push_back({now[j++], Call::Enter});
        } else {
            calls.push_back({now[j++], Call::Stay});
            ++i;
        }
    }
    touching_ = std::move(now);
    touchingSince_ = leaves_;
    for (const auto& [pair, call] : calls) Deliver(pair, call);
}

void PhysicsSystem::FindOverlaps(std::vector<Pair>& out) {
    struct Query : b2QueryCallback {
        Collider2D* self;
        b2Fixture* fixture;
        b2AABB aabb;
        std::vector<Pair>* out;
        bool ReportFixture(b2Fixture* other) override {
            Collider2D* o = ColliderOf(other);
            b2Body* bodyA = fixture->GetBody();
            b2Body* bodyB = other->GetBody();
            if (o == self || bodyA == bodyB) return true;
            if (bodyA->GetType() == b2_staticBody && bodyB->GetType() == b2_staticBody) return true;
            // Two triggers find each other; the older one records the pair.
            if (o->isTrigger && o->GetInstanceID() < self->GetInstanceID()) return true;
            const bool overlap = IsUprightBox(fixture) && IsUprightBox(other)
                                     ? b2TestOverlap(aabb, BoundsOf(other))
                                     : b2TestOverlap(fixture->GetShape(), 0, other->GetShape(), 0,
                                                     bodyA->GetTransform(), bodyB->GetTransform());
            if (!overlap) return true;
            const bool selfFirst = self->GetInstanceID() < o->GetInstanceID();
            Collider2D* a = selfFirst ? self : o;
            Collider2D* b = selfFirst ? o : self;
            out->push_back({a->GetInstanceID(), b->GetInstanceID(), a, b});
            return true;
        }
    };
    Query q;
    q.out = &out;
    for (auto& weak : colliders_) {
        Collider2D* c = weak.Get();
        if (!c || !c->isTrigger) continue;
        q.self = c;
        for (b2Fixture* f : c->fixtures_) {
            q.fixture = f;
            q.aabb = BoundsOf(f);
            world_->QueryAABB(&q, q.aabb);
        }
    }
    std::sort(out.begin(), out.end());
    out.erase(std::unique(out.begin(), out.end()), out.end());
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
