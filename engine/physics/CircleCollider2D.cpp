/*
 * Describes a circle by its world centre and radius; scale (2, -3) turns radius 0.5 into 1.5.
 */
#include "engine/physics/CircleCollider2D.h"

#include <algorithm>
#include <cmath>

void CircleCollider2D::SetRadius(float r) {
    radius_ = r;
    ShapeChanged();
}

bool CircleCollider2D::WorldOutline(Outline& out) const {
    const Vector2 s = transform->lossyScale();
    const float r = radius_ * std::max(std::fabs(s.x), std::fabs(s.y));
    if (!(r > 0)) return false;
    // Leftover points would make the outline read as a polygon.
    out.points.clear();
    out.center = transform->TransformPoint(offset());
    out.radius = r;
    return true;
}
