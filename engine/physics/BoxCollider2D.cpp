/*
 * Describes a box by its four corners in world space, so turn, scale and mirroring all come from
 * the transform.
 */
#include "engine/physics/BoxCollider2D.h"

void BoxCollider2D::SetSize(Vector2 s) {
    size_ = s;
    ShapeChanged();
}

bool BoxCollider2D::WorldOutline(Outline& out) const {
    // Negated so that a NaN size also counts as no area.
    if (!(size_.x > 0) || !(size_.y > 0)) return false;
    const Vector2 h = size_ * 0.5f;
    const Vector2 o = offset();
    out.points = {
        transform->TransformPoint(o + Vector2{-h.x, -h.y}), transform->TransformPoint(o + Vector2{h.x, -h.y}),
        transform->TransformPoint(o + Vector2{h.x, h.y}), transform->TransformPoint(o + Vector2{-h.x, h.y})};
    return true;
}
