#pragma once
#include "engine/ui/PointerEventData.h"

/// For components of UI objects: called by the EventSystem when a press on the object moved past the drag
/// threshold.
class IBeginDragHandler {
public:
    virtual ~IBeginDragHandler() = default;
    virtual void OnBeginDrag(PointerEventData& eventData) = 0;
};
