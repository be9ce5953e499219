/*
 * Keeps a polygon's local points and yields their world outline: offset added first, then the
 * transform, so it turns and scales too.
 */
#include "engine/physics/PolygonCollider2D.h"

void PolygonCollider2D::SetPoints(std::vector<Vector2> points) {
    points_ = std::move(points);
    ShapeChanged();
}

bool PolygonCollider2D::WorldOutline(Outline& out) const {
    if (points_.size() < 3) return false;
    out.points.clear();
    for (Vector2 p : points_) out.points.push_back(transform->TransformPoint(p + offset()));
    return true;
}
