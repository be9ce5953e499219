#include "engine/ui/Button.h"

void Button::OnPointerClick(PointerEventData&) {
    if (IsUsable()) onClick.Invoke();
}
