/*
 * Walks from an object up to the root and refuses the point at the first enabled mask whose
 * rectangle misses it; masks without a RectTransform are passed over.
 */
#include "engine/ui/RectMask2D.h"

#include "engine/ui/RectTransform.h"

bool RectMask2D::Reveals(const Transform& t, const Transform& canvasSpace, Vector2 canvasPoint) {
    for (const Transform* p = &t; p; p = p->parent()) {
        const auto* mask = p->gameObject->GetComponent<RectMask2D>();
        if (!mask || !mask->enabled()) continue;
        const RectTransform* rt = RectTransform::Of(p->gameObject);
        if (rt && !rt->rect().Contains(rt->PointFrom(canvasSpace, canvasPoint))) return false;
    }
    return true;
}
