#pragma once
#include <string>
#include <utility>
#include <vector>

#include "engine/input/Gamepad.h"
#include "engine/input/Input.h"

class XmlNodeList;

/// One thing the player does with a control, and the controls that do it by default.
struct ControlAction {
    /// The settings' name ("Attack"): attributes "key" + name and "pad" + name, and the screen's row.
    const char* name;
    /// What the settings screen calls it ("Skill 1").
    const char* caption;
    /// The key the game reads for it; a bound key or button presses this one.
    KeyCode gameKey;
    KeyCode defaultKey;
    GamepadButton defaultButton;
    /// The touch control that does it, as the settings screen names it.
    const char* touch;
};

/// The player's key and pad bindings of the game's actions (move, attack, the three skills, the
/// bag, pause), kept in the settings file by PlayerSettings and pushed into the keyboard's and the
/// pads' tables, so every battle of every mode reads them through the keys it always read. Each
/// key and each button does one action at most: binding one that another action has hands that
/// action this one's old control. Main thread only.
class ControlBindings {
public:
    /// The keys the game reads for the bag and for pause (the pads' Start pressed Escape already).
    static constexpr KeyCode kBagKey = KeyCode::Tab;
    static constexpr KeyCode kPauseKey = KeyCode::Escape;

    static const std::vector<ControlAction>& Actions();
    /// The index of the action named `name`; -1 when none is.
    static int Find(const std::string& name);

    static KeyCode Key(int action);
    static GamepadButton Button(int action);
    /// Whether a key can be bound at all: the window keeps F3, F11 and F12 for itself.
    static bool CanBind(KeyCode key);
    /// Binds `key` to `action` (a key that cannot be bound changes nothing). Returns the action that
    /// had the key and now has `action`'s old one, or -1.
    static int BindKey(int action, KeyCode key);
    static int BindButton(int action, GamepadButton button);
    /// Every action back on its default controls.
    static void ResetToDefaults();

    /// Pushes the bindings into Keyboard's and Gamepad's tables.
    static void Apply();
    /// Takes the bindings from the settings file: a control that is unknown, cannot be bound or is
    /// another action's already is dropped with one log line and the action keeps its default (or
    /// none, said in one line, when another action holds that). Then applies them.
    static void Read(const XmlNodeList& file);
    /// The attributes that keep the bindings.
    static std::vector<std::pair<std::string, std::string>> Attributes();
};
