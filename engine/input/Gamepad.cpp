#include "engine/input/Gamepad.h"

#include <algorithm>
#include <array>
#include <cmath>

namespace {
constexpr size_t kButtons = static_cast<size_t>(GamepadButton::Count);

std::array<KeyCode, kButtons> DefaultKeys() {
    std::array<KeyCode, kButtons> keys;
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
}  // namespace

KeyCode Gamepad::ButtonKey(GamepadButton button) {
    return Valid(button) ? Keys()[static_cast<size_t>(button)] : KeyCode::None;
}

void Gamepad::SetButtonKey(GamepadButton button, KeyCode key) {
    if (Valid(button)) Keys()[static_cast<size_t>(button)] = key;
}

void Gamepad::ResetButtonKeys() { Keys() = DefaultKeys(); }

float Gamepad::ApplyDeadZone(float value) {
    const float zone = std::clamp(deadZone, 0.0f, 0.99f);
    const float travel = std::min(std::fabs(value), 1.0f);
    if (!(travel > zone)) return 0;  // also NaN
    return std::copysign((travel - zone) / (1 - zone), value);
}
