#include "engine/physics/Physics2D.h"

#include <box2d/box2d.h>

#include <algorithm>
#include <array>
#include <cstdint>
#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/physics/Collider2D.h"
#include "engine/physics/LayerMask.h"
#include "engine/physics/PhysicsSystem.h"

namespace {
// Bit j of ignoredWith[i] set: layers i and j make no trigger calls.
std::array<uint32_t, LayerMask::kLayerCount> ignoredWith{};

bool IsLayer(int layer) { return layer >= 0 && layer < LayerMask::kLayerCount; }

b2Vec2 ToB2(Vector2 v) { return {v.x, v.y}; }

Collider2D* ColliderOf(b2Fixture* f) { return reinterpret_cast<Collider2D*>(f->GetUserData().pointer); }

bool InMask(const Collider2D* c, int layerMask) {
    const int layer = c->gameObject->layer;
    return layer >= 0 && layer < 32 && ((static_cast<unsigned>(layerMask) >> layer) & 1u);
}

// Beyond this a ray is as good as endless, and still short enough for float precision.
constexpr float kLongestRay = 1e5f;
}  // namespace

namespace {
// Calls hit(collider, point, normal) for every shape on the ray, in the order the world finds them:
// first those the ray starts inside (at the origin: Box2D's own cast skips them), then the others
// where the ray meets them. `dir` is of unit length.
template <class Hit>
void CastRay(b2World& world, Vector2 origin, Vector2 dir, float length, Hit& hit) {
    struct Inside : b2QueryCallback {
        Hit* hit;
        Vector2 origin, back;
        b2Vec2 at;
        bool ReportFixture(b2Fixture* f) override {
            if (f->TestPoint(at)) (*hit)(ColliderOf(f), origin, back);
            return true;
        }
    } inside;
    inside.hit = &hit;
    inside.origin = origin;
    inside.back = -dir;
    inside.at = ToB2(origin);
    b2AABB box;
    box.lowerBound = inside.at - b2Vec2(1e-4f, 1e-4f);
    box.upperBound = inside.at + b2Vec2(1e-4f, 1e-4f);
    world.QueryAABB(&inside, box);

    if (length > 0) {
        struct Ray : b2RayCastCallback {
            Hit* hit;
            float ReportFixture(b2Fixture* f, const b2Vec2& p, const b2Vec2& n, float) override {
                (*hit)(ColliderOf(f), Vector2{p.x, p.y}, Vector2{n.x, n.y});
                return 1;
            }
        } ray;
        ray.hit = &hit;
        world.RayCast(&ray, inside.at, ToB2(origin + dir * length));
    }
}
}  // namespace

std::vector<RaycastHit2D> Physics2D::RaycastAll(Vector2 origin, Vector2 direction, float distance,
                                                int layerMask) {
    PhysicsSystem* system = PhysicsSystem::current();
    const Vector2 dir = direction.Normalized();
    if (!system || dir.SqrMagnitude() == 0 || !(distance >= 0)) return {};
    system->Sync();
    const float length = std::min(distance, kLongestRay);

    // A shape met more than once counts where the ray first comes nearest to its start.
    std::vector<RaycastHit2D> hits;
    auto record = [&](Collider2D* c, Vector2 point, Vector2 normal) {
        if (!InMask(c, layerMask)) return;
        const float d = std::max(0.0f, Vector2::Dot(point - origin, dir));
        for (RaycastHit2D& h : hits)
            if (h.collider == c) {
                if (d < h.distance)
                    h = {c, c->gameObject, c->transform, point, normal, d, length > 0 ? d / length : 0};
                return;
            }
        hits.push_back({c, c->gameObject, c->transform, point, normal, d, length > 0 ? d / length : 0});
    };
    CastRay(*system->world_, origin, dir, length, record);
    std::sort(hits.begin(), hits.end(), [](const RaycastHit2D& a, const RaycastHit2D& b) {
        if (a.distance != b.distance) return a.distance < b.distance;
        return a.collider->GetInstanceID() < b.collider->GetInstanceID();
    });
    return hits;
}

void Physics2D::SyncTransforms() {
    if (PhysicsSystem* system = PhysicsSystem::current()) system->Sync();
}

RaycastHit2D Physics2D::Raycast(Vector2 origin, Vector2 direction, float distance, int layerMask) {
    PhysicsSystem* system = PhysicsSystem::current();
    const Vector2 dir = direction.Normalized();
    if (!system || dir.SqrMagnitude() == 0 || !(distance >= 0)) return {};
    system->Sync();
    const float length = std::min(distance, kLongestRay);

    // The first of RaycastAll's hits, without the list: the nearest, the lower instance id on a tie,
    // and of one shape's hits at that distance the first found.
    RaycastHit2D best;
    auto record = [&](Collider2D* c, Vector2 point, Vector2 normal) {
        if (!InMask(c, layerMask)) return;
        const float d = std::max(0.0f, Vector2::Dot(point - origin, dir));
        if (best && !(d < best.distance ||
                      (d == best.distance && c->GetInstanceID() < best.collider->GetInstanceID())))
            return;
        best = {c, c->gameObject, c->transform, point, normal, d, length > 0 ? d / length : 0};
    };
    CastRay(*system->world_, origin, dir, length, record);
    return best;
}

std::vector<Collider2D*> Physics2D::OverlapCircleAll(Vector2 center, float radius, int layerMask) {
    PhysicsSystem* system = PhysicsSystem::current();
    if (!system || !(radius >= 0)) return {};
    system->Sync();
    struct Query : b2QueryCallback {
        b2CircleShape circle;
        int mask;
        std::vector<Collider2D*> found;
        bool ReportFixture(b2Fixture* f) override {
            Collider2D* c = ColliderOf(f);
            if (!InMask(c, mask)) return true;
            if (std::find(found.begin(), found.end(), c) != found.end()) return true;
            b2Transform identity;
            identity.SetIdentity();
            if (b2TestOverlap(&circle, 0, f->GetShape(), 0, identity, f->GetBody()->GetTransform()))
                found.push_back(c);
            return true;
        }
    } q;
    q.circle.m_p = ToB2(center);
    q.circle.m_radius = radius;
    q.mask = layerMask;
    b2AABB box;
    box.lowerBound = q.circle.m_p - b2Vec2(radius, radius);
    box.upperBound = q.circle.m_p + b2Vec2(radius, radius);
    system->world_->QueryAABB(&q, box);
    std::sort(q.found.begin(), q.found.end(), [](const Collider2D* a, const Collider2D* b) {
        return a->GetInstanceID() < b->GetInstanceID();
    });
    return q.found;
}

Collider2D* Physics2D::OverlapCircle(Vector2 center, float radius, int layerMask) {
    std::vector<Collider2D*> found = OverlapCircleAll(center, radius, layerMask);
    return found.empty() ? nullptr : found.front();
}

void Physics2D::IgnoreLayerCollision(int layer1, int layer2, bool ignore) {
    if (!IsLayer(layer1) || !IsLayer(layer2)) {
        Log::Warn("IgnoreLayerCollision: no layer " + std::to_string(IsLayer(layer1) ? layer2 : layer1));
        return;
    }
    auto set = [ignore](int i, int j) {
        if (ignore)
            ignoredWith[i] |= 1u << j;
        else
            ignoredWith[i] &= ~(1u << j);
    };
    set(layer1, layer2);
    set(layer2, layer1);
}

bool Physics2D::GetIgnoreLayerCollision(int layer1, int layer2) {
    return IsLayer(layer1) && IsLayer(layer2) && ((ignoredWith[layer1] >> layer2) & 1u);
}
