/*
 * Narrows an image's hit area to a polygon by testing the hit point, taken to world space, against
 * the collider's shifted points.
 */
#include "foundation/ImagePlus.h"

#include <vector>

#include "engine/core/Log.h"
#include "engine/physics/PolygonCollider2D.h"

bool ImagePlus::PolygonHit(const PolygonCollider2D& collider, Vector2 point) {
    const Vector2 origin = collider.transform->position();
    std::vector<Vector2> polygon;
    polygon.reserve(collider.points().size());
    // Only the position is added, not rotation or scale: with the object at (100, 50), the point
    // (1, 2) becomes (101, 52).
    for (Vector2 p : collider.points()) polygon.push_back(p + origin);
    return PolygonContains(polygon, point);
}

void ImagePlus::Awake() {
    Image::Awake();
    collider = gameObject->GetComponent<PolygonCollider2D>();
    if (!collider)
        Log::Warn("ImagePlus on " + gameObject->name + ": no PolygonCollider2D; the image takes no hits");
}

bool ImagePlus::IsRaycastLocationValid(Vector2 localPoint) const {
    // Null when Awake found no collider or the collider has since been destroyed.
    const PolygonCollider2D* c = collider.Get();
    return c && PolygonHit(*c, transform->TransformPoint(localPoint));
}
