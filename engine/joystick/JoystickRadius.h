#pragma once
#include "engine/core/Object.h"
#include "engine/ui/Graphic.h"

class VirtualJoystick;

/// The joystick's debug ring: a thin circle of the joystick's radius around the pivot of the
/// object it sits on (the base), drawn while the joystick's showDebugRadius is on.
class JoystickRadius : public Graphic {
public:
    JoystickRadius();

    Weak<VirtualJoystick> joystick;
    /// Line width, canvas units.
    float thickness = 2;

    void Draw(RenderBackend& backend, const Transform& canvasSpace) override;
};
