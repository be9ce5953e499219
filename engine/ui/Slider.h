#pragma once
#include "engine/core/Object.h"
#include "engine/ui/IDragHandler.h"
#include "engine/ui/Selectable.h"
#include "engine/ui/UiEvent.h"

class RectTransform;

/// A value between minValue and maxValue set by pressing or dragging along the slider's
/// rectangle, from left (min) to right (max).
class Slider : public Selectable, public IDragHandler {
public:
    /// Stretched from the left edge to the value (its anchors are set; keep its sizeDelta 0).
    Weak<RectTransform> fillRect;
    /// Moved along to the value (its anchors are set).
    Weak<RectTransform> handleRect;
    /// Called with the new value whenever it changes.
    UiEvent<float> onValueChanged;

    float minValue() const { return minValue_; }
    float maxValue() const { return maxValue_; }
    /// A range with max below min is swapped; the value is clamped into it.
    void SetRange(float min, float max);

    float value() const { return value_; }
    /// Clamped into the range.
    void SetValue(float v);
    void SetValueWithoutNotify(float v);
    /// The value as a fraction of the range, 0 to 1.
    float normalizedValue() const;
    void SetNormalizedValue(float n) { SetValue(minValue_ + (maxValue_ - minValue_) * n); }

    void Start() override;
    void OnPointerDown(PointerEventData& eventData) override;
    void OnDrag(PointerEventData& eventData) override;

private:
    void SetFromPointer(const PointerEventData& eventData);
    void UpdateVisuals();

    float minValue_ = 0;
    float maxValue_ = 1;
    float value_ = 0;
};
