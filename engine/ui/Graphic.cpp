/*
 * Keeps a table of graphics by component slot, which Cast looks up, and decides pointer hits.
 * Raycast converts the canvas point to local units, then needs the rectangle, the subclass's shape
 * test and the masks to accept it. Awake only warns about a missing RectTransform, and Raycast
 * then refuses the point.
 */
#include "engine/ui/Graphic.h"

#include <cmath>
#include <string>

#include "engine/core/Log.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectMask2D.h"
#include "engine/ui/RectTransform.h"

Graphic::Graphic() {
    if (!bySlot_) bySlot_ = new std::vector<Graphic*>();
    if (Slot() >= bySlot_->size()) bySlot_->resize(Slot() + 1, nullptr);
    (*bySlot_)[Slot()] = this;
}

// A stale entry could match a later component that reuses both slot and address, and Cast would
// take it for a graphic.
Graphic::~Graphic() { (*bySlot_)[Slot()] = nullptr; }

RectTransform* Graphic::rectTransform() const { return RectTransform::Of(gameObject); }

Canvas* Graphic::canvas() const { return Canvas::RootOf(*transform); }

Color Graphic::drawColor() const {
    return {color.r * tint.r, color.g * tint.g, color.b * tint.b, color.a * tint.a};
}

bool Graphic::Raycast(const Transform& canvasSpace, Vector2 canvasPoint) const {
    const RectTransform* rt = rectTransform();
    if (!rt) return false;
    // An object scaled to nothing (a page hidden by scale 0) cannot be hit.
    const Vector2 scale = transform->lossyScale();
    if (std::fabs(scale.x * scale.y) < 1e-9f) return false;
    const Vector2 local = rt->PointFrom(canvasSpace, canvasPoint);
    return rt->rect().Contains(local) && IsRaycastLocationValid(local) &&
           RectMask2D::Reveals(*transform, canvasSpace, canvasPoint);
}

void Graphic::Awake() {
    if (!rectTransform())
        Log::Warn("UI graphic on '" + gameObject->name + "' has no RectTransform: it is not drawn");
}
