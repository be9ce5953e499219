#pragma once
#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "engine/ui/IPointerDownHandler.h"
#include "engine/ui/IPointerUpHandler.h"

class VirtualJoystick;

/// Put on a button so that a press on it does not also summon the dynamic joystick: the joystick
/// is switched off while the button is held.
class EJRefence : public Component, public IPointerDownHandler, public IPointerUpHandler {
public:
    /// The battle manager's joystick, taken before the first frame.
    Weak<VirtualJoystick> myJoystick;

    void Start() override;
    void OnPointerDown(PointerEventData& eventData) override;
    void OnPointerUp(PointerEventData& eventData) override;
};
