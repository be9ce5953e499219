/*
 * Composes local position, rotation and scale up the parent chain and tells mirroring components
 * when the result may have moved. The local setters funnel into Changed, which first stamps the
 * whole subtree and forgets its cached matrices, then walks the parts that may listen. World
 * matrices and positions are worked out again when next asked for. SetParent keeps both child
 * lists, the scene's roots and the listener marks in step, and reports activation to the scene
 * last.
 */
#include "engine/core/Transform.h"

#include <algorithm>
#include <bit>
#include <cmath>
#include <cstdint>

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"

Transform::Affine Transform::LocalMatrix() const {
    // Most transforms never turn: a rotation of +0 has the cosine 1 and the sine +0 exactly, with
    // no call to work them out (-0 keeps its signed sine).
    float cs = 1, sn = 0;
    if (std::bit_cast<uint32_t>(localRotation_) != 0) {
        const float r = localRotation_ * Mathf::Deg2Rad;
        cs = std::cos(r);
        sn = std::sin(r);
    }
    // Scale applies first, then rotation, then the offset. With rotation 90 and scale (2, 1), the
    // local point (1, 0) lands at (0, 2) from localPosition_.
    return {cs * localScale_.x, sn * localScale_.x, -sn * localScale_.y,
            cs * localScale_.y, localPosition_.x,   localPosition_.y};
}

Transform::Affine Transform::ComputeWorldMatrix() const {
    Affine m = LocalMatrix();
    for (const Transform* p = parent_; p; p = p->parent_) {
        const Affine q = p->LocalMatrix();
        m = {q.a * m.a + q.c * m.b, q.b * m.a + q.d * m.b,          q.a * m.c + q.c * m.d,
             q.b * m.c + q.d * m.d, q.a * m.tx + q.c * m.ty + q.tx, q.b * m.tx + q.d * m.ty + q.ty};
    }
    world_ = m;
    worldKnown_ = true;
    return m;
}

void Transform::Changed() {
    // The whole subtree forgets its matrices before anyone hears of the change and asks again.
    ++changes_;
    MarkWorldChanged();
    if (mayListen_) NotifyChanged();
}

Vector2 Transform::ComputePosition() const {
    position_ = parent_->TransformPoint(localPosition_);
    positionKnown_ = true;
    return position_;
}

void Transform::MarkChildrenChanged() {
    // Goes down even where the matrices are already forgotten, since every descendant's change
    // stamp must still move.
    for (Transform* child : children_) child->MarkWorldChanged();
}

void Transform::NotifyChanged() {
    // Components that mirror the transform elsewhere (bodies, colliders) follow at once.
    // The walk ends at the last of them: most of an actor's components come after its body.
    GameObject& object = *gameObject;
    int left = object.transformListeners_;
    for (auto c = object.components_.begin(); left > 0 && c != object.components_.end(); ++c) {
        Component& component = **c;
        if (component.ignoresTransformChanged_) continue;
        --left;
        component.OnTransformChanged();
        // A component can start ignoring changes during the call; it was already taken off left,
        // so only the stored total drops here.
        if (component.ignoresTransformChanged_) --object.transformListeners_;
    }
    for (Transform* child : children_)
        if (child->mayListen_) child->NotifyChanged();
    // Worked out after the children, whose walks have just refreshed their own marks, so a subtree
    // without listeners is skipped next time.
    mayListen_ =
        object.transformListeners_ > 0 ||
        std::any_of(children_.begin(), children_.end(), [](const Transform* c) { return c->mayListen_; });
}

void Transform::MayListen() {
    // The climb may stop at the first marked transform, because a marked one has marked parents
    // all the way up.
    for (Transform* t = this; t && !t->mayListen_; t = t->parent_) t->mayListen_ = true;
}

namespace {
// The very same numbers, bit for bit (a zero keeps its sign).
bool Same(float a, float b) { return std::bit_cast<uint32_t>(a) == std::bit_cast<uint32_t>(b); }
bool Same(Vector2 a, Vector2 b) { return Same(a.x, b.x) && Same(a.y, b.y); }
}  // namespace

// Actors set their facing and place every frame, mostly to what they already are: nothing changes
// then, and nothing that mirrors the transform needs to hear of it.
void Transform::SetLocalPosition(Vector2 p) {
    if (Same(p, localPosition_)) return;
    localPosition_ = p;
    Changed();
}

void Transform::SetLocalRotation(float degrees) {
    if (Same(degrees, localRotation_)) return;
    localRotation_ = degrees;
    Changed();
}

void Transform::SetLocalScale(Vector2 s) {
    if (Same(s, localScale_)) return;
    localScale_ = s;
    Changed();
}

void Transform::SetPosition(Vector2 p) { SetLocalPosition(parent_ ? parent_->InverseTransformPoint(p) : p); }

float Transform::rotation() const {
    float r = localRotation_;
    for (const Transform* p = parent_; p; p = p->parent_) {
        // A mirrored parent turns its children the other way.
        if (p->localScale_.x * p->localScale_.y < 0) r = -r;
        // A child turned 30 under a mirrored parent turned 90 reads -30 + 90 = 60.
        r += p->localRotation_;
    }
    return r;
}

void Transform::SetRotation(float degrees) {
    float r = degrees;
    std::vector<const Transform*> chain;
    for (const Transform* p = parent_; p; p = p->parent_) chain.push_back(p);
    for (const Transform* p : chain) {
        r -= p->localRotation_;
        if (p->localScale_.x * p->localScale_.y < 0) r = -r;
    }
    SetLocalRotation(r);
}

Vector2 Transform::lossyScale() const {
    Vector2 s = localScale_;
    for (const Transform* p = parent_; p; p = p->parent_)
        s = {s.x * p->localScale_.x, s.y * p->localScale_.y};
    return s;
}

Vector2 Transform::InverseTransformPoint(Vector2 world) const {
    const Affine m = WorldMatrix();
    const float det = m.a * m.d - m.b * m.c;
    // A zero or tiny scale here or above leaves nothing to invert. The answer is then (0, 0), so
    // SetPosition under such a parent puts the child at its parent's origin.
    if (std::fabs(det) < 1e-12f) return {};
    const float x = world.x - m.tx, y = world.y - m.ty;
    return {(m.d * x - m.c * y) / det, (-m.b * x + m.a * y) / det};
}

void Transform::SetParent(Transform* newParent, bool worldPositionStays) {
    // Refuses a move under its own subtree, which would close a loop that the walks up parent_
    // would follow for ever.
    if (newParent == parent_ || newParent == this || (newParent && newParent->IsChildOf(this))) return;
    const Vector2 worldPos = position();
    const float worldRot = rotation();
    const Vector2 worldScale = lossyScale();
    const bool wasActive = gameObject->activeInHierarchy();
    Scene& scene = gameObject->scene();

    if (parent_) {
        auto& siblings = parent_->children_;
        siblings.erase(std::find(siblings.begin(), siblings.end(), this));
    } else {
        scene.RootChanged(*this, false);
    }
    parent_ = newParent;
    ++changes_;
    MarkWorldChanged();
    if (parent_) {
        parent_->AddChild(this);
        // The new parents must learn of listeners in this subtree, or their later changes would
        // pass it by.
        if (mayListen_) parent_->MayListen();
    } else {
        scene.RootChanged(*this, true);
    }

    if (worldPositionStays) {
        // Under an unrotated parent at (2, 0) with scale 2, the world point (5, 0) becomes the
        // local (1.5, 0).
        localPosition_ = parent_ ? parent_->InverseTransformPoint(worldPos) : worldPos;
        const Vector2 ps = parent_ ? parent_->lossyScale() : Vector2{1, 1};
        // An axis the parent scales to zero cannot be divided out, so it takes the world scale as
        // it is.
        localScale_ = {ps.x != 0 ? worldScale.x / ps.x : worldScale.x,
                       ps.y != 0 ? worldScale.y / ps.y : worldScale.y};
        localRotation_ = 0;
        SetRotation(worldRot);
    }
    // Needed even when the local values stay as they were: the new parent alone can move the world
    // ones, and listeners have not been told yet.
    Changed();
    scene.ActivationChanged(*gameObject, wasActive);
}

int Transform::GetSiblingIndex() const {
    const auto& list = parent_ ? parent_->children_ : gameObject->scene().roots();
    auto it = std::find(list.begin(), list.end(), this);
    return it == list.end() ? 0 : static_cast<int>(it - list.begin());
}

void Transform::SetSiblingIndex(int index) {
    if (!parent_) return;
    auto& list = parent_->children_;
    list.erase(std::find(list.begin(), list.end(), this));
    // Clamped after the erase, so the largest index means the end. With three children
    // SetAsLastSibling passes 3, which becomes 2.
    index = std::clamp(index, 0, static_cast<int>(list.size()));
    list.insert(list.begin() + index, this);
}

void Transform::SetAsLastSibling() {
    SetSiblingIndex(static_cast<int>(parent_ ? parent_->children_.size() : 0));
}

Transform* Transform::Find(std::string_view path) const {
    const Transform* at = this;
    // Each name is matched among direct children, and the first match is final: with two children
    // of that name, the second is not tried if the rest of the path fails. An empty path returns
    // this transform.
    while (!path.empty()) {
        const size_t slash = path.find('/');
        const std::string_view part = path.substr(0, slash);
        const Transform* next = nullptr;
        for (Transform* child : at->children_)
            if (child->gameObject->name == part) {
                next = child;
                break;
            }
        if (!next) return nullptr;
        at = next;
        path = slash == std::string_view::npos ? std::string_view{} : path.substr(slash + 1);
    }
    return const_cast<Transform*>(at);
}

Transform* Transform::root() {
    Transform* t = this;
    while (t->parent_) t = t->parent_;
    return t;
}

bool Transform::IsChildOf(const Transform* other) const {
    for (const Transform* t = this; t; t = t->parent_)
        if (t == other) return true;
    return false;
}
