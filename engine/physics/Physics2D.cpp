#include "engine/physics/Physics2D.h"

#include <box2d/box2d.h>

#include <algorithm>
#include <array>
#include <cstdint>
#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/physics/Collider2D.h"
#include "engine/physics/ColliderPiece.h"
#include "engine/physics/LayerMask.h"
#include "engine/physics/PhysicsSystem.h"

namespace {
// Bit j of ignoredWith[i] set: layers i and j make no trigger calls.
std::array<uint32_t, LayerMask::kLayerCount> ignoredWith{};

bool IsLayer(int layer) { return layer >= 0 && layer < LayerMask::kLayerCount; }

b2Vec2 ToB2(Vector2 v) { return {v.x, v.y}; }

// The piece a leaf of the broad phase stands for.
const ColliderPiece& PieceAt(const b2DynamicTree& tree, const std::vector<ColliderPiece>& pieces,
                             int32 leaf) {
    return pieces[static_cast<size_t>(reinterpret_cast<intptr_t>(tree.GetUserData(leaf)))];
}

bool InMask(const Collider2D* c, int layerMask) {
    const int layer = c->gameObject->layer;
    return layer >= 0 && layer < 32 && ((static_cast<unsigned>(layerMask) >> layer) & 1u);
}

// Beyond this a ray is as good as endless, and still short enough for float precision.
constexpr float kLongestRay = 1e5f;
}  // namespace

namespace {
// Calls hit(collider, point, normal, inside) for every shape on the ray whose layer is in `layerMask`:
// with `inside` set for one the ray starts inside (at the origin: Box2D's own cast skips them), and
// without it where the ray meets one. The broad phase is walked as the world's own ray cast walks
// it, but a shape on another layer is passed over before its shape is tested. `dir` is of unit length.
template <class Hit>
void CastRay(const b2DynamicTree& tree, const std::vector<ColliderPiece>& pieces, Vector2 origin, Vector2 dir,
             float length, int layerMask, Hit& hit) {
    struct Walk {
        const b2DynamicTree* tree;
        const std::vector<ColliderPiece>* pieces;
        Hit* hit;
        int mask;
        Vector2 origin, back;
        b2Vec2 at;
        // The leaf's piece when its layer is looked for, else nullptr.
        const ColliderPiece* Wanted(int32 leaf) const {
            const ColliderPiece& piece = PieceAt(*tree, *pieces, leaf);
            return InMask(piece.collider, mask) ? &piece : nullptr;
        }
        void Inside(const ColliderPiece& piece) {
            if (piece.shape().TestPoint(piece.body->GetTransform(), at))
                (*hit)(piece.collider, origin, back, true);
        }
        bool QueryCallback(int32 leaf) {
            if (const ColliderPiece* piece = Wanted(leaf)) Inside(*piece);
            return true;
        }
        float RayCastCallback(const b2RayCastInput& input, int32 leaf) {
            const ColliderPiece* piece = Wanted(leaf);
            if (!piece) return input.maxFraction;
            // A shape the ray starts inside holds the origin, so the walk along the ray reaches it.
            Inside(*piece);
            b2RayCastOutput out;
            if (piece->shape().RayCast(&out, input, piece->body->GetTransform(), 0)) {
                // The world's own arithmetic for the point met.
                const b2Vec2 p = (1.0f - out.fraction) * input.p1 + out.fraction * input.p2;
                (*hit)(piece->collider, Vector2{p.x, p.y}, Vector2{out.normal.x, out.normal.y}, false);
            }
            // The whole ray is walked: every shape on it is reported.
            return input.maxFraction;
        }
    } walk;
    walk.tree = &tree;
    walk.pieces = &pieces;
    walk.hit = &hit;
    walk.mask = layerMask;
    walk.origin = origin;
    walk.back = -dir;
    walk.at = ToB2(origin);
    if (length > 0) {
        b2RayCastInput input;
        input.p1 = walk.at;
        input.p2 = ToB2(origin + dir * length);
        input.maxFraction = 1;
        walk.tree->RayCast(&walk, input);
        return;
    }
    b2AABB box;
    box.lowerBound = walk.at - b2Vec2(1e-4f, 1e-4f);
    box.upperBound = walk.at + b2Vec2(1e-4f, 1e-4f);
    walk.tree->Query(&walk, box);
}

// Whether a hit of a shape at `d` counts before the one kept of that shape: nearer, or at the
// origin from inside where the one kept met its outline there (being inside is found first).
bool Before(float d, bool inside, const RaycastHit2D& kept, bool keptInside) {
    return d < kept.distance || (d == kept.distance && inside && !keptInside);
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
    std::vector<bool> inside;
    auto record = [&](Collider2D* c, Vector2 point, Vector2 normal, bool in) {
        const float d = std::max(0.0f, Vector2::Dot(point - origin, dir));
        for (size_t i = 0; i < hits.size(); ++i)
            if (hits[i].collider == c) {
                if (Before(d, in, hits[i], inside[i])) {
                    hits[i] = {c, c->gameObject, c->transform, point, normal, d, length > 0 ? d / length : 0};
                    inside[i] = in;
                }
                return;
            }
        hits.push_back({c, c->gameObject, c->transform, point, normal, d, length > 0 ? d / length : 0});
        inside.push_back(in);
    };
    CastRay(*system->tree_, system->pieces_, origin, dir, length, layerMask, record);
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
    // and of one shape's hits at that distance the one RaycastAll keeps.
    RaycastHit2D best;
    bool bestInside = false;
    auto record = [&](Collider2D* c, Vector2 point, Vector2 normal, bool in) {
        const float d = std::max(0.0f, Vector2::Dot(point - origin, dir));
        if (best && !(c == best.collider
                          ? Before(d, in, best, bestInside)
                          : d < best.distance ||
                                (d == best.distance && c->GetInstanceID() < best.collider->GetInstanceID())))
            return;
        best = {c, c->gameObject, c->transform, point, normal, d, length > 0 ? d / length : 0};
        bestInside = in;
    };
    CastRay(*system->tree_, system->pieces_, origin, dir, length, layerMask, record);
    return best;
}

std::vector<Collider2D*> Physics2D::OverlapCircleAll(Vector2 center, float radius, int layerMask) {
    PhysicsSystem* system = PhysicsSystem::current();
    if (!system || !(radius >= 0)) return {};
    system->Sync();
    struct Query {
        const b2DynamicTree* tree;
        const std::vector<ColliderPiece>* pieces;
        b2CircleShape circle;
        int mask;
        std::vector<Collider2D*> found;
        bool QueryCallback(int32 leaf) {
            const ColliderPiece& piece = PieceAt(*tree, *pieces, leaf);
            Collider2D* c = piece.collider;
            if (!InMask(c, mask)) return true;
            if (std::find(found.begin(), found.end(), c) != found.end()) return true;
            b2Transform identity;
            identity.SetIdentity();
            if (b2TestOverlap(&circle, 0, &piece.shape(), 0, identity, piece.body->GetTransform()))
                found.push_back(c);
            return true;
        }
    } q;
    q.tree = system->tree_.get();
    q.pieces = &system->pieces_;
    q.circle.m_p = ToB2(center);
    q.circle.m_radius = radius;
    q.mask = layerMask;
    b2AABB box;
    box.lowerBound = q.circle.m_p - b2Vec2(radius, radius);
    box.upperBound = q.circle.m_p + b2Vec2(radius, radius);
    system->tree_->Query(&q, box);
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
