#pragma once
#include "engine/core/Color.h"
#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "engine/ui/IPointerDownHandler.h"
#include "engine/ui/IPointerUpHandler.h"

class Graphic;

/// The shared part of buttons, toggles and sliders: whether the player may use it, and the tint
/// its target graphic shows while pressed or switched off.
class Selectable : public Component, public IPointerDownHandler, public IPointerUpHandler {
public:
    /// Tinted to show the state; the Graphic on the same object unless set before the first frame.
    Weak<Graphic> targetGraphic;
    /// The tint at rest: a translucent control over the action shows fully only while pressed.
    Color normalColor = Color::White();
    Color pressedColor{0.78f, 0.78f, 0.78f, 1};
    Color disabledColor{0.78f, 0.78f, 0.78f, 0.5f};

    bool interactable() const { return interactable_; }
    /// Switched off, it ignores the pointer and shows disabledColor. Allowed at any time.
    void SetInteractable(bool on);
    /// Pressed and not yet released.
    bool isPressed() const { return pressed_; }

    void Awake() override;
    void OnDisable() override;
    void OnPointerDown(PointerEventData& eventData) override;
    void OnPointerUp(PointerEventData& eventData) override;

protected:
    /// Usable right now: interactable and active.
    bool IsUsable() const { return interactable_ && isActiveAndEnabled(); }
    void UpdateTint();

private:
    bool interactable_ = true;
    bool pressed_ = false;
};
