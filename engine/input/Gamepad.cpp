/*
 * Turns button, trigger and stick reports from numbered pads into queued game keys and axis
 * overrides on Input. Press looks a button up in a changeable table and records the key it sent
 * down, so that the later release, or Pull, sends the same key up. PullTrigger reduces a trigger
 * to a Press, and MoveStick goes through the dead zone to the two axes. The table and the pads are
 * shared statics, and a pad gets its entry from the first Plug, Press or MoveStick that names it.
 */
#include "engine/input/Gamepad.h"

#include <algorithm>
#include <array>
#include <cctype>
#include <cmath>
#include <map>

#include "engine/core/Log.h"

namespace {
constexpr size_t kButtons = static_cast<size_t>(GamepadButton::Count);

// Indexed by GamepadButton, so the order must follow the enum. A missing name would still compile
// and leave the last entry empty.
constexpr std::array<std::string_view, kButtons> kNames = {"A",
                                                           "B",
                                                           "X",
                                                           "Y",
                                                           "Back",
                                                           "Guide",
                                                           "Start",
                                                           "LeftStick",
                                                           "RightStick",
                                                           "LeftShoulder",
                                                           "RightShoulder",
                                                           "DPadUp",
                                                           "DPadDown",
                                                           "DPadLeft",
                                                           "DPadRight",
                                                           "LeftTrigger",
                                                           "RightTrigger"};

std::array<KeyCode, kButtons> DefaultKeys() {
    std::array<KeyCode, kButtons> keys;
    // The array starts uninitialised, and buttons not set below, such as Guide and the triggers,
    // must read as None.
    keys.fill(KeyCode::None);
    auto set = [&keys](GamepadButton b, KeyCode k) { keys[static_cast<size_t>(b)] = k; };
    set(GamepadButton::A, KeyCode::J);
    set(GamepadButton::X, KeyCode::U);
    set(GamepadButton::Y, KeyCode::I);
    set(GamepadButton::B, KeyCode::O);
    set(GamepadButton::Start, KeyCode::Escape);
    set(GamepadButton::DPadUp, KeyCode::UpArrow);
    set(GamepadButton::DPadDown, KeyCode::DownArrow);
    set(GamepadButton::DPadLeft, KeyCode::LeftArrow);
    set(GamepadButton::DPadRight, KeyCode::RightArrow);
    return keys;
}

std::array<KeyCode, kButtons>& Keys() {
    static std::array<KeyCode, kButtons> keys = DefaultKeys();
    return keys;
}

bool Valid(GamepadButton b) { return static_cast<size_t>(b) < kButtons; }

struct Pad {
    bool plugged = false;                   // reported plugged in (pads may press before that)
    std::map<GamepadButton, KeyCode> held;  // the key each pressed button pressed
    float x = 0, y = 0;
};

std::map<int, Pad>& Pads() {
    static std::map<int, Pad> pads;
    return pads;
}

void Stick(const Pad& pad) {
    // A centred stick hands the axes back to the keys. The devices' y grows downward; "Vertical" upward.
    const float h = Gamepad::ApplyDeadZone(pad.x);
    const float v = -Gamepad::ApplyDeadZone(pad.y);
    // NaN removes the override, whereas a plain 0 would pin the axis at rest and hide the arrow
    // keys.
    Input::SetAxisOverride("Horizontal", h != 0 ? h : NAN);
    Input::SetAxisOverride("Vertical", v != 0 ? v : NAN);
}

bool SameLetters(std::string_view a, std::string_view b) {
    return a.size() == b.size() && std::equal(a.begin(), a.end(), b.begin(), [](char x, char y) {
               return std::tolower(static_cast<unsigned char>(x)) ==
                      std::tolower(static_cast<unsigned char>(y));
           });
}
}  // namespace

std::string_view ButtonName(GamepadButton button) {
    return Valid(button) ? kNames[static_cast<size_t>(button)] : std::string_view("None");
}

// "dpadleft" matches entry 13 and gives DPadLeft. "None", which ButtonName returns for Count,
// matches no entry and so leads back to Count.
GamepadButton ButtonFromName(std::string_view name) {
    for (size_t i = 0; i < kButtons; ++i)
        if (SameLetters(kNames[i], name)) return static_cast<GamepadButton>(i);
    return GamepadButton::Count;
}

KeyCode Gamepad::ButtonKey(GamepadButton button) {
    return Valid(button) ? Keys()[static_cast<size_t>(button)] : KeyCode::None;
}

void Gamepad::SetButtonKey(GamepadButton button, KeyCode key) {
    if (Valid(button)) Keys()[static_cast<size_t>(button)] = key;
}

void Gamepad::ResetButtonKeys() { Keys() = DefaultKeys(); }

float Gamepad::ApplyDeadZone(float value) {
    // Capped below 1 so that the division by 1 - zone stays finite.
    const float zone = std::clamp(deadZone, 0.0f, 0.99f);
    const float travel = std::min(std::fabs(value), 1.0f);
    if (!(travel > zone)) return 0;  // also NaN
    // Measured from the edge of the zone, so the value doesn't jump there: with a zone of 0.25,
    // -0.625 gives -(0.375 / 0.75) = -0.5.
    return std::copysign((travel - zone) / (1 - zone), value);
}

void Gamepad::Plug(int pad, const std::string& name) {
    Pads()[pad].plugged = true;
    Log::Info("Gamepad connected: " + (name.empty() ? std::string("unnamed") : name));
}

void Gamepad::Pull(int pad) {
    auto it = Pads().find(pad);
    if (it == Pads().end()) return;
    Pad& p = it->second;
    // Must come before the erase below, since held is the only record of which keys this pad has
    // down.
    for (auto [button, key] : p.held) Input::QueueKey(key, false);
    if (p.x != 0 || p.y != 0) {
        p.x = p.y = 0;
        Stick(p);
    }
    Pads().erase(it);
    Input::QueuePadPulled();
    Log::Info("Gamepad disconnected");
}

void Gamepad::Press(int pad, GamepadButton button, bool down) {
    if (!Valid(button)) return;
    Pad& p = Pads()[pad];
    auto it = p.held.find(button);
    if (!down) {
        // No key went down for this button, for instance because it was pressed during capture, so
        // none may go up.
        if (it == p.held.end()) return;
        Input::QueueKey(it->second, false);
        p.held.erase(it);
        return;
    }
    if (it != p.held.end()) return;
    // Queued before the capture and table checks, so a screen asking for a button also sees those
    // that press no key.
    Input::QueueDeviceButtonDown(button);
    const KeyCode key = ButtonKey(button);
    if (Input::capturing || key == KeyCode::None) return;
    p.held[button] = key;
    Input::QueueKey(key, true);
}

void Gamepad::MoveStick(int pad, float x, float y) {
    Pad& p = Pads()[pad];
    p.x = x;
    p.y = y;
    Stick(p);
}

void Gamepad::PullTrigger(int pad, GamepadButton trigger, float travel) {
    if (trigger != GamepadButton::LeftTrigger && trigger != GamepadButton::RightTrigger) return;
    // A moving trigger reports many values. Once its key is held, further ones from 0.5 up change
    // nothing, and the first below 0.5 releases it.
    Press(pad, trigger, travel >= kTriggerPress);
}

// Counts the flag, not the entries, because Press and MoveStick also create entries for pads that
// were never plugged in.
int Gamepad::connectedCount() {
    return static_cast<int>(
        std::count_if(Pads().begin(), Pads().end(), [](const auto& p) { return p.second.plugged; }));
}

void Gamepad::ForgetPads() { Pads().clear(); }
