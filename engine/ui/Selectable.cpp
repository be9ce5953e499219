/*
 * Turns presses and the interactable flag into a tint on the target graphic; each change of state
 * ends in UpdateTint, which picks the colour afresh.
 */
#include "engine/ui/Selectable.h"

#include "engine/ui/Graphic.h"

void Selectable::Awake() {
    if (!targetGraphic) targetGraphic = gameObject->GetComponent<Graphic>();
    UpdateTint();
}

void Selectable::SetInteractable(bool on) {
    interactable_ = on;
    // Otherwise a press held at this moment would still count once switched on again.
    if (!on) pressed_ = false;
    UpdateTint();
}

void Selectable::OnDisable() {
    pressed_ = false;
    UpdateTint();
}

void Selectable::OnPointerDown(PointerEventData&) {
    if (!IsUsable()) return;
    pressed_ = true;
    UpdateTint();
}

void Selectable::OnPointerUp(PointerEventData&) {
    pressed_ = false;
    UpdateTint();
}

void Selectable::UpdateTint() {
    Graphic* g = targetGraphic.Get();
    if (!g) return;
    g->tint = !interactable_ ? disabledColor : (pressed_ ? pressedColor : normalColor);
}
