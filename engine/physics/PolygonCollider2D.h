#pragma once
#include <vector>

#include "engine/physics/Collider2D.h"

/// A closed polygon (convex or not, without crossing edges) through `points`, each moved by `offset`.
class PolygonCollider2D : public Collider2D {
public:
    /// In the object's own space; at least 3.
    const std::vector<Vector2>& points() const { return points_; }
    void SetPoints(std::vector<Vector2> points);

    bool WorldOutline(Outline& out) const override;

private:
    std::vector<Vector2> points_{{-0.5f, -0.5f}, {0.5f, -0.5f}, {0.5f, 0.5f}, {-0.5f, 0.5f}};
};
