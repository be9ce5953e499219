#pragma once
#include "engine/input/Input.h"

/// How the keyboard reaches the game: each key presses a key of the game through one table, by
/// default itself, so the game can move its controls to other keys. The window and scripts hand
/// every key in here; a key lets go of what it pressed even when the table changed since.
class Keyboard {
public:
    /// The game's key that `key` presses; KeyCode::None when it presses nothing.
    static KeyCode KeyOf(KeyCode key);
    static void SetKeyOf(KeyCode key, KeyCode pressed);
    /// Every key presses itself again.
    static void ResetKeys();

    /// A key of the keyboard went down or up (repeats are not presses).
    static void Press(KeyCode key, bool down);
    /// Lets go of every key held (the window lost the keyboard).
    static void ReleaseAll();
    /// Forgets the held keys without letting go (a fresh input state).
    static void ForgetHeld();
};
