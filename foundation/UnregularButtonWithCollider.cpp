/*
 * Narrows clicks on an object to the polygon of its collider. Start looks the collider up once,
 * and OnPointerClick goes on only when the converted point hits it; the tween and bg are each
 * optional.
 */
#include "foundation/UnregularButtonWithCollider.h"

#include "engine/core/Log.h"
#include "engine/physics/PolygonCollider2D.h"
#include "engine/tween/Tweener.h"
#include "engine/ui/Canvas.h"
#include "foundation/ImagePlus.h"

void UnregularButtonWithCollider::Start() {
    polygonCollider = gameObject->GetComponent<PolygonCollider2D>();
    if (!polygonCollider)
        Log::Warn("UnregularButtonWithCollider on " + gameObject->name +
                  ": no PolygonCollider2D; clicks do nothing");
}

void UnregularButtonWithCollider::OnPointerClick(PointerEventData& eventData) {
    const PolygonCollider2D* c = polygonCollider.Get();
    if (!c || !ImagePlus::PolygonHit(*c, Canvas::ScreenToCanvasPoint(eventData.position))) return;
    if (Tweener* t = tween.Get()) t->PlayForward();
    if (GameObject* b = bg.Get()) b->SetActive(true);
}
