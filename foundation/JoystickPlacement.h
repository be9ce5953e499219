#pragma once

class VirtualJoystick;

/// Switches the battle's virtual joystick between fixed and dynamic placement and remembers the
/// choice for the next battle: GameSetting::joystickDynamic for the campaign, SP_GameSetting::
/// isDynamicJoy for the championship. The campaign's choice is saved with the player's settings.
class JoystickPlacement {
public:
    /// Dynamic: hidden until the left half of the screen is touched, then under the thumb. Fixed:
    /// always shown at its rest place in the lower left, and switched off (the caller switches it on
    /// again when the battle resumes). Either way the tuning ring is hidden.
    static void SetDynamic(VirtualJoystick& joystick, bool val);
    static void SetDynamic_SP(VirtualJoystick& joystick, bool val);

private:
    static void Apply(VirtualJoystick& joystick, bool val);
};
