#pragma once
#include "engine/core/Object.h"
#include "engine/ui/RaycastResult.h"

/// The primary pointer as the event system sees it, passed to every pointer handler. Screen
/// positions are output pixels of the letterboxed area, origin bottom left, y up.
struct PointerEventData {
    Vector2 position;
    /// Movement since the last event of this kind: for drags, since the previous drag call (the
    /// first one counts from the press).
    Vector2 delta;
    /// The same movement in canvas units.
    Vector2 canvasDelta;
    /// Where the pointer went down.
    Vector2 pressPosition;
    /// The object that took the press (a down or click handler), and the one being dragged.
    Weak<GameObject> pointerPress;
    Weak<GameObject> pointerDrag;
    /// The object under the pointer that enter and exit were sent to.
    Weak<GameObject> pointerEnter;
    /// What lies under the pointer now, and what lay under it at the press.
    RaycastResult pointerCurrentRaycast;
    RaycastResult pointerPressRaycast;
    bool dragging = false;
    /// A click is still possible (no drag by another object took the press).
    bool eligibleForClick = false;
};
