#pragma once
#include "engine/ui/PointerEventData.h"

/// For components of UI objects: called by the EventSystem when the dragged pointer moved (eventData.delta,
/// canvasDelta).
class IDragHandler {
public:
    virtual ~IDragHandler() = default;
    virtual void OnDrag(PointerEventData& eventData) = 0;
};
