#pragma once
#include "engine/ui/PointerEventData.h"

/// For components of UI objects: called by the EventSystem when the pointer that went down on the object is
/// released, wherever it is.
class IPointerUpHandler {
public:
    virtual ~IPointerUpHandler() = default;
    virtual void OnPointerUp(PointerEventData& eventData) = 0;
};
