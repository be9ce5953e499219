#pragma once
#include "engine/core/Object.h"
#include "engine/ui/Image.h"

class PolygonCollider2D;

/// An image that takes pointer hits only inside the polygon of the PolygonCollider2D on its object
/// (irregular buttons).
class ImagePlus : public Image {
public:
    Weak<PolygonCollider2D> collider;

    /// True when `point` (UI world units, the space of the object's position) lies inside the
    /// collider's points shifted by the object's world position, by the even-odd rule: an edge
    /// counts when the point's y lies in [its lower end, its upper end) and the point lies left of
    /// it at that y.
    static bool PolygonHit(const PolygonCollider2D& collider, Vector2 point);

    void Awake() override;
    /// Without a collider the image takes no hits.
    bool IsRaycastLocationValid(Vector2 localPoint) const override;
};
