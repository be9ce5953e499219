#pragma once
#include "engine/ui/PointerEventData.h"

/// For components of UI objects: called by the EventSystem when the pointer moved onto the object or one of
/// its children.
class IPointerEnterHandler {
public:
    virtual ~IPointerEnterHandler() = default;
    virtual void OnPointerEnter(PointerEventData& eventData) = 0;
};
