/*
 * Passes keyboard keys through a changeable table and queues the resulting game keys on Input.
 * Press remembers in Held() what each key sent down, and a release or ReleaseAll sends up exactly
 * that.
 */
#include "engine/input/Keyboard.h"

#include <array>
#include <map>

namespace {
constexpr size_t kKeys = static_cast<size_t>(KeyCode::Count);

std::array<KeyCode, kKeys> IdentityTable() {
    std::array<KeyCode, kKeys> table;
    for (size_t i = 0; i < kKeys; ++i) table[i] = static_cast<KeyCode>(i);
    return table;
}

std::array<KeyCode, kKeys>& Table() {
    static std::array<KeyCode, kKeys> table = IdentityTable();
    return table;
}

// The game's key each held keyboard key pressed.
std::map<KeyCode, KeyCode>& Held() {
    static std::map<KeyCode, KeyCode> held;
    return held;
}

// None is refused as a source key, so its table entry can't be changed.
bool Valid(KeyCode key) { return key != KeyCode::None && static_cast<size_t>(key) < kKeys; }
}  // namespace

KeyCode Keyboard::KeyOf(KeyCode key) {
    return Valid(key) ? Table()[static_cast<size_t>(key)] : KeyCode::None;
}

// An out-of-range target is stored as None, so Press never queues a code that Input's arrays can't
// index.
void Keyboard::SetKeyOf(KeyCode key, KeyCode pressed) {
    if (Valid(key))
        Table()[static_cast<size_t>(key)] = static_cast<size_t>(pressed) < kKeys ? pressed : KeyCode::None;
}

void Keyboard::ResetKeys() { Table() = IdentityTable(); }

void Keyboard::Press(KeyCode key, bool down) {
    if (!Valid(key)) return;
    auto it = Held().find(key);
    if (!down) {
        // Keys pressed during capture or mapped to None were never recorded, so their release
        // stays silent.
        if (it == Held().end()) return;
        Input::QueueKey(it->second, false);
        Held().erase(it);
        return;
    }
    if (it != Held().end()) return;
    Input::QueueDeviceKeyDown(key);
    if (Input::capturing) return;
    const KeyCode pressed = KeyOf(key);
    if (pressed == KeyCode::None) return;
    Held()[key] = pressed;
    Input::QueueKey(pressed, true);
}

void Keyboard::ReleaseAll() {
    for (auto [key, pressed] : Held()) Input::QueueKey(pressed, false);
    Held().clear();
}

void Keyboard::ForgetHeld() { Held().clear(); }
