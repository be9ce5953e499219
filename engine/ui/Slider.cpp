/*
 * Maps a pointer position to a fraction of the slider's width, the fraction to a value, and the
 * value back to anchors for the fill and the handle. Presses, drags and SetRange go through
 * SetValue, so they notify listeners; SetValueWithoutNotify does the clamping and redrawing for
 * both setters.
 */
#include "engine/ui/Slider.h"

#include <utility>

#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/RectTransformUtility.h"

void Slider::SetRange(float min, float max) {
    if (max < min) std::swap(min, max);
    minValue_ = min;
    maxValue_ = max;
    // The old value may lie outside the new range: 0.8 becomes 2 in a range of 2 to 5, and
    // listeners hear of it.
    SetValue(value_);
    UpdateVisuals();
}

void Slider::SetValue(float v) {
    const float before = value_;
    SetValueWithoutNotify(v);
    if (value_ != before) onValueChanged.Invoke(value_);
}

void Slider::SetValueWithoutNotify(float v) {
    value_ = Mathf::Clamp(v, minValue_, maxValue_);
    UpdateVisuals();
}

float Slider::normalizedValue() const {
    // An empty range gives 0 instead of dividing by zero.
    return maxValue_ > minValue_ ? (value_ - minValue_) / (maxValue_ - minValue_) : 0;
}

void Slider::Start() { UpdateVisuals(); }

void Slider::OnPointerDown(PointerEventData& eventData) {
    Selectable::OnPointerDown(eventData);
    if (IsUsable()) SetFromPointer(eventData);
}

void Slider::OnDrag(PointerEventData& eventData) {
    if (IsUsable()) SetFromPointer(eventData);
}

void Slider::SetFromPointer(const PointerEventData& eventData) {
    RectTransform* rt = RectTransform::Of(gameObject);
    Vector2 local;
    if (!rt || !RectTransformUtility::ScreenPointToLocalPointInRectangle(*rt, eventData.position, local))
        return;
    const CanvasRect r = rt->rect();
    if (r.width <= 0) return;
    // Both x values are relative to the pivot: with r.x -100, width 200 and local.x 50 the
    // fraction is 0.75.
    SetNormalizedValue(Mathf::Clamp01((local.x - r.x) / r.width));
}

void Slider::UpdateVisuals() {
    const float n = normalizedValue();
    if (RectTransform* fill = fillRect.Get()) fill->SetAnchors({0, 0}, {n, 1});
    if (RectTransform* handle = handleRect.Get()) handle->SetAnchors({n, 0}, {n, 1});
}
