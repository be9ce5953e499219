#pragma once
#include <string>
#include <string_view>

#include "engine/core/Math.h"

/// Keys the game can read. Letters and digits by their character, plus the named keys below.
enum class KeyCode {
    None,
    A,
    B,
    C,
    D,
    E,
    F,
    G,
    H,
    I,
    J,
    K,
    L,
    M,
    N,
    O,
    P,
    Q,
    R,
    S,
    T,
    U,
    V,
    W,
    X,
    Y,
    Z,
    Alpha0,
    Alpha1,
    Alpha2,
    Alpha3,
    Alpha4,
    Alpha5,
    Alpha6,
    Alpha7,
    Alpha8,
    Alpha9,
    Space,
    Return,
    Escape,
    Backspace,
    Tab,
    LeftArrow,
    RightArrow,
    UpArrow,
    DownArrow,
    LeftShift,
    RightShift,
    LeftControl,
    RightControl,
    F1,
    F2,
    F3,
    F4,
    F5,
    F6,
    F7,
    F8,
    F9,
    F10,
    F11,
    F12,
    Count
};

/// The name a key has in scripts and tables ("J", "Space", "LeftArrow", "F11").
std::string_view KeyName(KeyCode key);
/// The key of a name, KeyCode::None when unknown. Case-insensitive.
KeyCode KeyFromName(std::string_view name);

enum class GamepadButton;

/// Keys, axes and the primary pointer as they stand this frame. Backends (the window, gamepads),
/// scripts and tests feed events in; the engine's input system turns them into per-frame state.
class Input {
public:
    static bool GetKey(KeyCode key);      ///< held
    static bool GetKeyDown(KeyCode key);  ///< went down this frame
    static bool GetKeyUp(KeyCode key);    ///< went up this frame

    /// "Horizontal" (left/right arrows, A/D) and "Vertical" (up/down arrows, W/S): -1, 0 or 1
    /// from keys, or the gamepad's stick or a scripted value when one is set.
    static float GetAxis(std::string_view axis);
    static float GetAxisRaw(std::string_view axis) { return GetAxis(axis); }

    /// The mouse or the first touch, in window pixels from the top left.
    static Vector2 pointerPosition();
    static bool GetPointer();      ///< held
    static bool GetPointerDown();  ///< went down this frame
    static bool GetPointerUp();    ///< went up this frame

    /// The keyboard key and the pad button that went down this frame as the devices report them,
    /// before the tables of Keyboard and Gamepad (KeyCode::None, GamepadButton::Count when none):
    /// for a screen that asks the player to press one.
    static KeyCode GetDeviceKeyDown();
    static GamepadButton GetDeviceButtonDown();
    /// A pad was pulled out this frame.
    static bool GetPadPulled();
    /// While set, the keyboard's keys and the pads' buttons reach only GetDeviceKeyDown and
    /// GetDeviceButtonDown, not the game's keys (keys held before still come up).
    static inline bool capturing = false;

    // Feeding input. Events queue up and take effect at the start of the next frame.
    /// A key as the game reads it (a bot, a test); devices go through Keyboard and Gamepad.
    static void QueueKey(KeyCode key, bool down);
    /// A device's key or button went down (Keyboard and Gamepad call these).
    static void QueueDeviceKeyDown(KeyCode key);
    static void QueueDeviceButtonDown(GamepadButton button);
    static void QueuePadPulled();
    static void QueuePointer(Vector2 windowPosition, bool down);
    static void QueuePointerMove(Vector2 windowPosition);
    /// Overrides an axis with a fixed value (a script or a gamepad stick); NaN removes it.
    static void SetAxisOverride(std::string_view axis, float value);

    /// Applies queued events and clears last frame's "down" and "up". Called once per frame.
    static void BeginFrame();
    /// Forgets everything (new engine, tests).
    static void Reset();
};
