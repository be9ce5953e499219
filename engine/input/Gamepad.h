#pragma once
#include "engine/input/Input.h"

/// Buttons of a gamepad by their place on the common layout (A at the bottom, Y at the top).
enum class GamepadButton {
    A,
    B,
    X,
    Y,
    Back,
    Guide,
    Start,
    LeftStick,
    RightStick,
    LeftShoulder,
    RightShoulder,
    DPadUp,
    DPadDown,
    DPadLeft,
    DPadRight,
    Count
};

/// How gamepads reach the game: each button presses a key through one table, and the left stick
/// drives the axes "Horizontal" and "Vertical". The game may change the table at any time.
class Gamepad {
public:
    /// The key a button presses; KeyCode::None when it presses nothing.
    static KeyCode ButtonKey(GamepadButton button);
    static void SetButtonKey(GamepadButton button, KeyCode key);
    /// The default table: A → J, X → U, Y → I, B → O, Start → Escape, the d-pad → the arrow
    /// keys; the other buttons press nothing.
    static void ResetButtonKeys();

    /// Stick travel (0..1) that still reads as centred.
    static inline float deadZone = 0.25f;
    /// One stick axis (-1..1) as an axis value: 0 inside the dead zone, then rising evenly to ±1 at
    /// full travel.
    static float ApplyDeadZone(float value);
};
