#pragma once
#include <cstddef>

#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "engine/ui/IDragHandler.h"
#include "engine/ui/IPointerDownHandler.h"

class TouchLayoutEditor;

/// A control's frame on the touch-layout screen: a press chooses the control, a drag moves it.
class TouchLayoutHandle : public Component, public IPointerDownHandler, public IDragHandler {
public:
    Weak<TouchLayoutEditor> editor;
    /// The control's index in the editor's controls.
    size_t index = 0;

    void OnPointerDown(PointerEventData& eventData) override;
    void OnDrag(PointerEventData& eventData) override;
};
