/*
 * Keeps two tables, one of keys and one of pad buttons, each indexed like the action list, and
 * translates them into the input system's key tables. Changes come from single bindings, a reset
 * or the settings file, and each of them ends in Apply, without which the input would still follow
 * the old tables. Attributes writes the tables out in the form that Read takes back. Within a
 * table no control belongs to two actions, while the value for no control may repeat.
 */
#include "foundation/ControlBindings.h"

#include "engine/core/Log.h"
#include "engine/input/Keyboard.h"
#include "foundation/XmlManager.h"

namespace {
constexpr const char* kKeyPrefix = "key";
constexpr const char* kPadPrefix = "pad";
/// What a control that is bound to nothing is written as.
constexpr const char* kNone = "None";

// The position in this list is the action's index everywhere, in both tables and in the public
// calls. The defaults must differ from one another, because ReadKind hands them out one by one and
// leaves an action unbound when its default is taken.
const std::vector<ControlAction> kActions = {
    {"MoveLeft", "Move left", KeyCode::LeftArrow, KeyCode::LeftArrow, GamepadButton::DPadLeft, "Stick left"},
    {"MoveRight", "Move right", KeyCode::RightArrow, KeyCode::RightArrow, GamepadButton::DPadRight,
     "Stick right"},
    {"MoveUp", "Move up", KeyCode::UpArrow, KeyCode::UpArrow, GamepadButton::DPadUp, "Stick up"},
    {"MoveDown", "Move down", KeyCode::DownArrow, KeyCode::DownArrow, GamepadButton::DPadDown, "Stick down"},
    {"Attack", "Attack", KeyCode::J, KeyCode::J, GamepadButton::A, "Attack button"},
    {"Skill1", "Skill 1", KeyCode::U, KeyCode::U, GamepadButton::X, "Skill 1 button"},
    {"Skill2", "Skill 2", KeyCode::I, KeyCode::I, GamepadButton::Y, "Skill 2 button"},
    {"Skill3", "Skill 3", KeyCode::O, KeyCode::O, GamepadButton::B, "Skill 3 button"},
    {"Bag", "Bag", ControlBindings::kBagKey, ControlBindings::kBagKey, GamepadButton::Back, "Bag button"},
    {"Pause", "Pause", ControlBindings::kPauseKey, ControlBindings::kPauseKey, GamepadButton::Start,
     "Pause button"},
};

int Count() { return static_cast<int>(kActions.size()); }

// Built from the defaults on the first call. Callers get a reference to the one table, so writing
// through it changes the live bindings.
std::vector<KeyCode>& Keys() {
    static std::vector<KeyCode> keys = [] {
        std::vector<KeyCode> out;
        for (const ControlAction& a : kActions) out.push_back(a.defaultKey);
        return out;
    }();
    return keys;
}

std::vector<GamepadButton>& Buttons() {
    static std::vector<GamepadButton> buttons = [] {
        std::vector<GamepadButton> out;
        for (const ControlAction& a : kActions) out.push_back(a.defaultButton);
        return out;
    }();
    return buttons;
}

// Also turns away the -1 that Find returns for an unknown name.
bool Valid(int action) { return action >= 0 && action < Count(); }

// The action other than `except` bound to `control`, or -1.
template <class Control>
int Holder(const std::vector<Control>& bound, Control control, int except) {
    for (int i = 0; i < Count(); ++i)
        if (i != except && bound[i] == control) return i;
    return -1;
}

// Binds `control`, handing the action that had it this one's old control.
template <class Control>
int Swap(std::vector<Control>& bound, int action, Control control) {
    // With Attack on J and Skill 1 on U, binding U to Attack finds Skill 1 as the holder, gives it
    // J and returns its index, 5. The holder must take the old control before the next line
    // overwrites it. If the action had no control, the holder ends up with none.
    const int other = Holder(bound, control, action);
    if (other >= 0) bound[other] = bound[action];
    bound[action] = control;
    ControlBindings::Apply();
    return other;
}

std::string KeyText(KeyCode key) { return std::string(key == KeyCode::None ? kNone : KeyName(key)); }
std::string ButtonText(GamepadButton b) {
    return std::string(b == GamepadButton::Count ? kNone : ButtonName(b));
}

// How one kind of control (keys or pad buttons) is read and written.
template <class Control>
struct Kind {
    const char* prefix;
    // Refers to the live table, so ReadKind changes the bindings in place.
    std::vector<Control>& bound;
    // The value that means unbound: KeyCode::None for keys, GamepadButton::Count for buttons.
    Control none;
    Control (*parse)(std::string_view);
    bool (*usable)(Control);
    std::string (*text)(Control);
    Control (*fallback)(const ControlAction&);
};

// First the values the file gives, each one that can be bound and is no other action's already;
// then the defaults of the actions left without one, where no other action holds them. One log
// line for each value dropped and for each action left unbound.
template <class Control>
void ReadKind(const XmlNodeList& file, const Kind<Control>& kind) {
    std::vector<bool> given(kActions.size(), false);
    std::vector<std::string> dropped(kActions.size());
    // Clearing first makes Holder see only what this file has given so far, not bindings from
    // before the read.
    for (Control& c : kind.bound) c = kind.none;
    for (int i = 0; i < Count(); ++i) {
        const std::string attribute = kind.prefix + std::string(kActions[i].name);
        const std::string value = file[0].GetAttribute(attribute);
        // An absent attribute leaves given false and dropped empty, which the second pass takes as
        // "not given".
        if (value.empty()) continue;
        // The written word "None" is a choice to leave the action unbound and counts as given, so
        // no default replaces it. A name that parses to the none value is dropped instead.
        const Control control = value == kNone ? kind.none : kind.parse(value);
        const bool bindable = value == kNone || (control != kind.none && kind.usable(control));
        // Unbound actions all share the none value, so it is never looked up as a conflict. For
        // real controls the earlier action wins: if Attack and Skill 1 both say K, Attack keeps it
        // and Skill 1 falls back to U.
        const int holder = control == kind.none ? -1 : Holder(kind.bound, control, i);
        if (bindable && holder < 0) {
            kind.bound[i] = control;
            given[i] = true;
        } else {
            dropped[i] = attribute + "=\"" + value + "\" " +
                         (bindable ? "is bound to " + std::string(kActions[holder].name) + " already"
                                   : "cannot be bound");
        }
    }
    // Defaults wait until every file value is placed, so that they cannot take a control a later
    // action asks for. If the file gives only Attack, as U, then Skill 1 finds its default U taken
    // and stays unbound.
    for (int i = 0; i < Count(); ++i) {
        if (given[i]) continue;
        const Control fallback = kind.fallback(kActions[i]);
        const int holder = Holder(kind.bound, fallback, i);
        if (holder < 0) kind.bound[i] = fallback;
        const std::string what =
            dropped[i].empty() ? kind.prefix + std::string(kActions[i].name) + " not given" : dropped[i];
        // A missing attribute whose default is free is filled in silently; only a dropped value or
        // a taken default is logged.
        if (holder >= 0)
            Log::Warn("Settings: " + file.file() + ": " + what + "; left unbound, its default " +
                      kind.text(fallback) + " is bound to " + kActions[holder].name);
        else if (!dropped[i].empty())
            Log::Warn("Settings: " + file.file() + ": " + what + "; kept the default " + kind.text(fallback));
    }
}

Kind<KeyCode> KeyKind() {
    return {kKeyPrefix,
            Keys(),
            KeyCode::None,
            &KeyFromName,
            &ControlBindings::CanBind,
            &KeyText,
            [](const ControlAction& a) { return a.defaultKey; }};
}

Kind<GamepadButton> ButtonKind() {
    // Every button passes the usable test, since ReadKind itself compares the parsed value with
    // none.
    return {kPadPrefix,
            Buttons(),
            GamepadButton::Count,
            &ButtonFromName,
            [](GamepadButton) { return true; },
            &ButtonText,
            [](const ControlAction& a) { return a.defaultButton; }};
}
}  // namespace

const std::vector<ControlAction>& ControlBindings::Actions() { return kActions; }

int ControlBindings::Find(const std::string& name) {
    for (int i = 0; i < Count(); ++i)
        if (name == kActions[i].name) return i;
    return -1;
}

KeyCode ControlBindings::Key(int action) { return Valid(action) ? Keys()[action] : KeyCode::None; }

GamepadButton ControlBindings::Button(int action) {
    return Valid(action) ? Buttons()[action] : GamepadButton::Count;
}

bool ControlBindings::CanBind(KeyCode key) {
    return key != KeyCode::None && key != KeyCode::F3 && key != KeyCode::F11 && key != KeyCode::F12;
}

int ControlBindings::BindKey(int action, KeyCode key) {
    // Refusing None here matters to Swap, which would otherwise take some unbound action for the
    // holder.
    if (!Valid(action) || !CanBind(key)) return -1;
    return Swap(Keys(), action, key);
}

int ControlBindings::BindButton(int action, GamepadButton button) {
    if (!Valid(action) || button == GamepadButton::Count) return -1;
    return Swap(Buttons(), action, button);
}

void ControlBindings::ResetToDefaults() {
    // Writes both tables directly, without swapping, and pushes the result once at the end.
    for (int i = 0; i < Count(); ++i) {
        Keys()[i] = kActions[i].defaultKey;
        Buttons()[i] = kActions[i].defaultButton;
    }
    Apply();
}

void ControlBindings::Apply() {
    // An action's own key does it only while bound to it; every other key keeps pressing itself.
    Keyboard::ResetKeys();
    // All game keys are silenced before any binding is set, because one action's bound key may be
    // another's game key. With Attack and Skill 1 swapped, J presses U and U presses J; clearing
    // inside the last loop could wipe a binding just made.
    for (const ControlAction& a : kActions) Keyboard::SetKeyOf(a.gameKey, KeyCode::None);
    for (int b = 0; b < static_cast<int>(GamepadButton::Count); ++b)
        Gamepad::SetButtonKey(static_cast<GamepadButton>(b), KeyCode::None);
    for (int i = 0; i < Count(); ++i) {
        if (Keys()[i] != KeyCode::None) Keyboard::SetKeyOf(Keys()[i], kActions[i].gameKey);
        if (Buttons()[i] != GamepadButton::Count) Gamepad::SetButtonKey(Buttons()[i], kActions[i].gameKey);
    }
}

void ControlBindings::Read(const XmlNodeList& file) {
    // ReadKind reads the first node, so an empty list must stop here; the current bindings then
    // stay as they are.
    if (file.empty()) return;
    ReadKind(file, KeyKind());
    ReadKind(file, ButtonKind());
    Apply();
}

std::vector<std::pair<std::string, std::string>> ControlBindings::Attributes() {
    std::vector<std::pair<std::string, std::string>> out;
    for (int i = 0; i < Count(); ++i) {
        // An unbound action is written as "None", so the next read keeps it unbound instead of
        // restoring its default.
        out.emplace_back(kKeyPrefix + std::string(kActions[i].name), KeyText(Keys()[i]));
        out.emplace_back(kPadPrefix + std::string(kActions[i].name), ButtonText(Buttons()[i]));
    }
    return out;
}
