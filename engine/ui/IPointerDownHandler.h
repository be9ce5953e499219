#pragma once
#include "engine/ui/PointerEventData.h"

/// For components of UI objects: called by the EventSystem when the pointer went down on the object (or a
/// child that handles nothing).
class IPointerDownHandler {
public:
    virtual ~IPointerDownHandler() = default;
    virtual void OnPointerDown(PointerEventData& eventData) = 0;
};
