/*
 * Sets up the live joystick for a placement, then stores the choice in the setting of the mode
 * that asked.
 */
#include "foundation/JoystickPlacement.h"

#include "engine/joystick/VirtualJoystick.h"
#include "foundation/GameSetting.h"
#include "foundation/PlayerSettings.h"
#include "foundation/SP_GameSetting.h"

void JoystickPlacement::Apply(VirtualJoystick& joystick, bool val) {
    joystick.dynamic = val;
    if (val) {
        joystick.SetAlwaysShown(false);
        joystick.touchAreaMin = {0, 0};
        // The area is in fractions of the screen: x from 0 to 0.5 is the left half, y from 0 to 1
        // the full height.
        joystick.touchAreaMax = {0.5f, 1};
    } else {
        joystick.SetAlwaysShown(true);
        joystick.fixedAnchor = {0, 0};
        joystick.ResetPlacement();
        joystick.SetEnabled(false);
    }
    joystick.showDebugRadius = false;
}

void JoystickPlacement::SetDynamic(VirtualJoystick& joystick, bool val) {
    Apply(joystick, val);
    // Apply has already run, so passing the stored choice still sets up a new battle's joystick;
    // only a changed choice causes a save.
    if (GameSetting::joystickDynamic == val) return;
    GameSetting::joystickDynamic = val;
    PlayerSettings::Save();
}

void JoystickPlacement::SetDynamic_SP(VirtualJoystick& joystick, bool val) {
    Apply(joystick, val);
    if (SP_GameSetting::isDynamicJoy == val) return;
    SP_GameSetting::isDynamicJoy = val;
    PlayerSettings::Save();
}
