/*
 * Collects input events in a queue and replays them once per frame into state that the getters
 * read. The Queue methods only append; BeginFrame clears the one-frame flags, applies the events
 * in order and empties the queue, so what is queued during a frame shows up in the next. Axis
 * overrides skip the queue and count at once. Everything sits in one State object behind S(),
 * apart from the public capturing flag, which Keyboard and Gamepad check before they queue a game
 * key.
 */
#include "engine/input/Input.h"

#include <array>
#include <cctype>
#include <cmath>
#include <vector>

#include "engine/input/Gamepad.h"
#include "engine/input/Keyboard.h"

namespace {
constexpr size_t kKeys = static_cast<size_t>(KeyCode::Count);

// Indexed by KeyCode, so the order must follow the enum. Digits are listed by their bare
// character: Alpha0 is entry 27, "0".
constexpr std::array<std::string_view, kKeys> kNames = {
    "None",      "A",         "B",          "C",           "D",
    "E",         "F",         "G",          "H",           "I",
    "J",         "K",         "L",          "M",           "N",
    "O",         "P",         "Q",          "R",           "S",
    "T",         "U",         "V",          "W",           "X",
    "Y",         "Z",         "0",          "1",           "2",
    "3",         "4",         "5",          "6",           "7",
    "8",         "9",         "Space",      "Return",      "Escape",
    "Backspace", "Tab",       "LeftArrow",  "RightArrow",  "UpArrow",
    "DownArrow", "LeftShift", "RightShift", "LeftControl", "RightControl",
    "F1",        "F2",        "F3",         "F4",          "F5",
    "F6",        "F7",        "F8",         "F9",          "F10",
    "F11",       "F12"};

// One flat record serves all kinds. Fields a kind doesn't use are filled with None, Count or a
// zero position.
struct Event {
    enum Kind { Key, PointerDown, PointerUp, PointerMove, DeviceKey, DeviceButton, PadPulled } kind;
    KeyCode key;
    GamepadButton button;
    Vector2 position;
    bool pressed;
};

struct State {
    // held lasts from frame to frame; down and up mark changes and live for one frame.
    std::array<bool, kKeys> held{}, down{}, up{};
    bool pointerHeld = false, pointerDown = false, pointerUp = false;
    Vector2 pointer{};
    // NaN means no override. A number can't stand for that, because an override of 0 is a real
    // value that holds the axis still.
    float horizontalOverride = NAN, verticalOverride = NAN;
    KeyCode deviceKeyDown = KeyCode::None;
    // Count stands for no button, as the enum has no None and its zero value is A.
    GamepadButton deviceButtonDown = GamepadButton::Count;
    bool padPulled = false;
    std::vector<Event> queue;
};

State& S() {
    static State s;
    return s;
}

size_t Index(KeyCode k) { return static_cast<size_t>(k); }

// Two keys for the same side count once, and opposite sides cancel: LeftArrow with A gives -1,
// LeftArrow with D gives -1 + 1 = 0.
float KeyAxis(KeyCode negA, KeyCode negB, KeyCode posA, KeyCode posB) {
    const State& s = S();
    float v = 0;
    if (s.held[Index(negA)] || s.held[Index(negB)]) v -= 1;
    if (s.held[Index(posA)] || s.held[Index(posB)]) v += 1;
    return v;
}
}  // namespace

std::string_view KeyName(KeyCode key) { return kNames[Index(key) < kKeys ? Index(key) : 0]; }

KeyCode KeyFromName(std::string_view name) {
    // Scripts may also say "Alpha1" for a digit.
    if (name.size() == 6 && name.substr(0, 5) == "Alpha") name = name.substr(5);
    // Starts after "None", so that name and an unknown one both end at the None below. "escape"
    // stops at entry 39, and "Alpha1", cut to "1", at entry 28.
    for (size_t i = 1; i < kKeys; ++i) {
        const std::string_view n = kNames[i];
        // Equal lengths also keep name[k] within range in the loop below.
        if (n.size() != name.size()) continue;
        bool same = true;
        for (size_t k = 0; k < n.size() && same; ++k)
            same = std::tolower(static_cast<unsigned char>(n[k])) ==
                   std::tolower(static_cast<unsigned char>(name[k]));
        if (same) return static_cast<KeyCode>(i);
    }
    return KeyCode::None;
}

// The key indexes the array directly, so it must be below KeyCode::Count. None is a valid index
// that always reads false, because QueueKey drops it.
bool Input::GetKey(KeyCode key) { return S().held[Index(key)]; }
bool Input::GetKeyDown(KeyCode key) { return S().down[Index(key)]; }
bool Input::GetKeyUp(KeyCode key) { return S().up[Index(key)]; }

// Axis names must match exactly, case included; any other name reads 0. An override wins over the
// keys even when it is 0.
float Input::GetAxis(std::string_view axis) {
    const State& s = S();
    if (axis == "Horizontal") {
        if (!std::isnan(s.horizontalOverride)) return s.horizontalOverride;
        return KeyAxis(KeyCode::LeftArrow, KeyCode::A, KeyCode::RightArrow, KeyCode::D);
    }
    if (axis == "Vertical") {
        if (!std::isnan(s.verticalOverride)) return s.verticalOverride;
        return KeyAxis(KeyCode::DownArrow, KeyCode::S, KeyCode::UpArrow, KeyCode::W);
    }
    return 0;
}

Vector2 Input::pointerPosition() { return S().pointer; }
bool Input::GetPointer() { return S().pointerHeld; }
bool Input::GetPointerDown() { return S().pointerDown; }
bool Input::GetPointerUp() { return S().pointerUp; }

void Input::QueueKey(KeyCode key, bool down) {
    if (key != KeyCode::None) S().queue.push_back({Event::Key, key, GamepadButton::Count, {}, down});
}

void Input::QueueDeviceKeyDown(KeyCode key) {
    if (key != KeyCode::None) S().queue.push_back({Event::DeviceKey, key, GamepadButton::Count, {}, true});
}

void Input::QueueDeviceButtonDown(GamepadButton button) {
    if (button != GamepadButton::Count)
        S().queue.push_back({Event::DeviceButton, KeyCode::None, button, {}, true});
}

void Input::QueuePadPulled() {
    S().queue.push_back({Event::PadPulled, KeyCode::None, GamepadButton::Count, {}, false});
}

void Input::QueuePointer(Vector2 p, bool down) {
    S().queue.push_back(
        {down ? Event::PointerDown : Event::PointerUp, KeyCode::None, GamepadButton::Count, p, down});
}

void Input::QueuePointerMove(Vector2 p) {
    S().queue.push_back({Event::PointerMove, KeyCode::None, GamepadButton::Count, p, false});
}

KeyCode Input::GetDeviceKeyDown() { return S().deviceKeyDown; }
GamepadButton Input::GetDeviceButtonDown() { return S().deviceButtonDown; }
bool Input::GetPadPulled() { return S().padPulled; }

// Works immediately, so GetAxis can change in the middle of a frame, unlike the queued keys.
void Input::SetAxisOverride(std::string_view axis, float value) {
    if (axis == "Horizontal") S().horizontalOverride = value;
    if (axis == "Vertical") S().verticalOverride = value;
}

void Input::BeginFrame() {
    State& s = S();
    // The one-frame flags must be cleared before the replay, which sets them again for this frame.
    s.down.fill(false);
    s.up.fill(false);
    s.pointerDown = s.pointerUp = false;
    s.deviceKeyDown = KeyCode::None;
    s.deviceButtonDown = GamepadButton::Count;
    s.padPulled = false;
    for (const Event& e : s.queue) {
        switch (e.kind) {
            case Event::Key: {
                const size_t k = Index(e.key);
                const bool pressed = e.pressed;
                // Edges compare with held before it is overwritten, so a second down of a held key
                // isn't a new press. If J goes down and up within one frame, GetKeyDown and
                // GetKeyUp are both true while GetKey is false, and the short tap isn't lost.
                if (pressed && !s.held[k]) s.down[k] = true;
                if (!pressed && s.held[k]) s.up[k] = true;
                s.held[k] = pressed;
                break;
            }
            case Event::PointerDown:
                // Press and release carry their own position, so a click lands in the right place
                // without a move event before it.
                s.pointer = e.position;
                if (!s.pointerHeld) s.pointerDown = true;
                s.pointerHeld = true;
                break;
            case Event::PointerUp:
                s.pointer = e.position;
                if (s.pointerHeld) s.pointerUp = true;
                s.pointerHeld = false;
                break;
            case Event::PointerMove:
                s.pointer = e.position;
                break;
            // The first press of a frame is the one a waiting screen takes.
            case Event::DeviceKey:
                if (s.deviceKeyDown == KeyCode::None) s.deviceKeyDown = e.key;
                break;
            case Event::DeviceButton:
                if (s.deviceButtonDown == GamepadButton::Count) s.deviceButtonDown = e.button;
                break;
            case Event::PadPulled:
                s.padPulled = true;
                break;
        }
    }
    s.queue.clear();
}

void Input::Reset() {
    // Replacing the state also drops events still queued. The held keys and pads are then
    // forgotten, not released, since a release would queue key-ups into the fresh state. The key
    // tables and the dead zone keep their settings.
    S() = State{};
    capturing = false;
    Keyboard::ForgetHeld();
    Gamepad::ForgetPads();
}
