/*
 * Derives a rectangle from anchors, pivot and size delta, measured against the parent's rectangle.
 * Only the local position is stored, in the Transform; the anchored position is worked out from it
 * on request. Layout setters therefore go through KeepingPositions, which saves and restores the
 * anchored positions of the whole subtree. The rectangle, corners and canvas are cached, and
 * Refresh must run before a cached value is read.
 */
#include "engine/ui/RectTransform.h"

#include <utility>
#include <vector>

#include "engine/ui/Canvas.h"

namespace {
float Lerp(float a, float b, float t) { return a + (b - a) * t; }

void CollectPositions(const Transform& t, std::vector<std::pair<RectTransform*, Vector2>>& out) {
    for (Transform* child : t.children()) {
        if (RectTransform* rt = RectTransform::Of(child->gameObject))
            out.emplace_back(rt, rt->anchoredPosition());
        // Descends through children without a RectTransform too, since one further down may have
        // it.
        CollectPositions(*child, out);
    }
}
}  // namespace

// If a parent with pivot x 0 grows from 100 to 200 wide, a child anchored at its right edge with
// local x 90 moves to 190, and its anchored x stays -10.
template <class Change>
void RectTransform::KeepingPositions(Change change) {
    // Sizes do not depend on positions, so every anchored position can be restored afterwards
    // in any order.
    std::vector<std::pair<RectTransform*, Vector2>> kept{{this, anchoredPosition()}};
    CollectPositions(*transform, kept);
    change();
    ++reshapes_;
    // Must come before the positions are set: SetAnchoredPosition reads the parent's rect(), which
    // could otherwise still be the old one.
    for (auto& [rt, p] : kept) rt->Forget();
    for (auto& [rt, p] : kept) rt->SetAnchoredPosition(p);
}

void RectTransform::Forget() const {
    rectKnown_ = false;
    canvasKnown_ = false;
    cornersSpace_ = nullptr;
}

void RectTransform::Refresh() const {
    if (keptAt_ == layouts_ && keptStamp_ == transform->changeStamp()) return;
    keptAt_ = layouts_;
    keptStamp_ = transform->changeStamp();
    Forget();
}

void RectTransform::SetAnchorMin(Vector2 a) {
    KeepingPositions([&] { anchorMin_ = a; });
}
void RectTransform::SetAnchorMax(Vector2 a) {
    KeepingPositions([&] { anchorMax_ = a; });
}
void RectTransform::SetAnchors(Vector2 min, Vector2 max) {
    KeepingPositions([&] {
        anchorMin_ = min;
        anchorMax_ = max;
    });
}
void RectTransform::SetPivot(Vector2 p) {
    KeepingPositions([&] { pivot_ = p; });
}
void RectTransform::SetSizeDelta(Vector2 d) {
    KeepingPositions([&] { sizeDelta_ = d; });
}

CanvasRect RectTransform::parentRect() const {
    const Transform* parent = transform->parent();
    if (!parent) return {};
    // A RectTransform on the canvas object itself takes precedence over the design rectangle.
    if (const RectTransform* rt = Of(parent->gameObject)) return rt->rect();
    if (parent->gameObject->GetComponent<Canvas>()) return Canvas::designRect();
    return {};
}

Vector2 RectTransform::AnchorReference() const {
    const CanvasRect pr = parentRect();
    // The pivot picks the point between the anchors: with anchors 0 and 1, pivot 0.5 and a parent
    // from -100 to 100, it is 0.
    return {pr.x + pr.width * Lerp(anchorMin_.x, anchorMax_.x, pivot_.x),
            pr.y + pr.height * Lerp(anchorMin_.y, anchorMax_.y, pivot_.y)};
}

Vector2 RectTransform::anchoredPosition() const { return transform->localPosition() - AnchorReference(); }

void RectTransform::SetAnchoredPosition(Vector2 p) { transform->SetLocalPosition(p + AnchorReference()); }

Vector2 RectTransform::size() const {
    const CanvasRect pr = parentRect();
    return {pr.width * (anchorMax_.x - anchorMin_.x) + sizeDelta_.x,
            pr.height * (anchorMax_.y - anchorMin_.y) + sizeDelta_.y};
}

void RectTransform::SetSize(Vector2 s) {
    const Vector2 current = size();
    // Changes only the delta, so the share from the anchors stays. In a parent 200 wide with
    // anchors 0 and 1, delta -20 gives 180; asking for 150 makes the delta -50.
    SetSizeDelta(sizeDelta_ + (s - current));
}

CanvasRect RectTransform::rect() const {
    Refresh();
    if (!rectKnown_) {
        const Vector2 s = size();
        // Puts the pivot at the local origin: size (100, 40) with pivot (0.5, 0) starts at (-50,
        // 0).
        rect_ = {-pivot_.x * s.x, -pivot_.y * s.y, s.x, s.y};
        rectKnown_ = true;
    }
    return rect_;
}

std::array<Vector2, 4> RectTransform::CornersIn(const Transform& space) const {
    Refresh();
    // Holds corners for one space at a time, and that space's own stamp must match as well, since
    // moving it changes the result.
    if (cornersSpace_ == &space && cornersSpaceStamp_ == space.changeStamp()) return corners_;
    const CanvasRect r = rect();
    const Vector2 local[4] = {
        {r.x, r.y}, {r.x + r.width, r.y}, {r.x + r.width, r.y + r.height}, {r.x, r.y + r.height}};
    std::array<Vector2, 4> out;
    for (int i = 0; i < 4; ++i) out[i] = space.InverseTransformPoint(transform->TransformPoint(local[i]));
    corners_ = out;
    cornersSpace_ = &space;
    cornersSpaceStamp_ = space.changeStamp();
    return out;
}

Canvas* RectTransform::canvas() const {
    Refresh();
    if (!canvasKnown_) {
        canvas_ = Canvas::RootOf(*transform);
        canvasKnown_ = true;
    }
    return canvas_;
}

Vector2 RectTransform::PointFrom(const Transform& space, Vector2 point) const {
    return transform->InverseTransformPoint(space.TransformPoint(point));
}

RectTransform* RectTransform::Of(const GameObject* object) {
    return object ? object->GetComponent<RectTransform>() : nullptr;
}
