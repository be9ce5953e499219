#pragma once
#include <string>
#include <string_view>

#include "engine/input/Input.h"

/// Buttons of a gamepad by their place on the common layout (A at the bottom, Y at the top); the
/// two triggers count as buttons once pulled half way.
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
    LeftTrigger,
    RightTrigger,
    Count
};

/// The name a button has in scripts and settings ("A", "Start", "DPadLeft", "RightTrigger").
std::string_view ButtonName(GamepadButton button);
/// The button of a name, GamepadButton::Count when unknown. Case-insensitive.
GamepadButton ButtonFromName(std::string_view name);

/// How gamepads reach the game: each button presses a key through one table, and the left stick
/// drives the axes "Horizontal" and "Vertical". The game may change the table at any time. Pads
/// are known by the number the device layer gives each (SDL's instance id, a script's number).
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
    /// Trigger travel (0..1) from which a trigger counts as pressed.
    static constexpr float kTriggerPress = 0.5f;

    /// A pad was plugged in (one log line with its name).
    static void Plug(int pad, const std::string& name);
    /// A pad was pulled out: it lets go of its keys and its stick, and the game hears of it
    /// (Input::GetPadPulled) when it was a pad the game knew.
    static void Pull(int pad);
    /// A button of a pad went down or up; it lets go of the key it pressed even when the table
    /// changed since.
    static void Press(int pad, GamepadButton button, bool down);
    /// The left stick of a pad (-1..1 each way, y growing downward as the devices report it).
    static void MoveStick(int pad, float x, float y);
    /// A trigger's travel (0..1): pressed from kTriggerPress on.
    static void PullTrigger(int pad, GamepadButton trigger, float travel);
    /// Pads plugged in and not pulled out.
    static int connectedCount();
    /// Forgets every pad without letting go (a fresh input state).
    static void ForgetPads();
};
