/*
 * Shows the bindings, volumes and full-screen state and turns clicks into changes of them. A cell
 * click goes through Wait, which captures the input; Update then polls for a key or button, binds
 * it, ends the wait and lets Bound report and save. The pair waiting_ and action_ is the only
 * state of a wait and must change together with Input::capturing, which is why StopWaiting is the
 * one way out. Refresh redraws everything from the stored settings, so handlers change the
 * settings first and call it afterwards.
 */
#include "foundation/SettingsScreen.h"

#include <algorithm>
#include <string>

#include "engine/audio/AudioSystem.h"
#include "engine/core/GameObject.h"
#include "engine/core/Json.h"
#include "engine/input/Gamepad.h"
#include "engine/input/Input.h"
#include "engine/platform/Application.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "foundation/ControlBindings.h"
#include "foundation/PlayerSettings.h"

namespace {
constexpr int kMaxVolume = 100;  // percent

std::string Percent(int value) { return std::to_string(value) + "%"; }

// What a cell shows: the control's name, shortened where it would not fit a cell.
std::string KeyCaption(KeyCode key) {
    // KeyCode::None stands for an action without a key and shows as a dash; keys without a case of
    // their own fall back to KeyName.
    switch (key) {
        case KeyCode::None:
            return "-";
        case KeyCode::LeftArrow:
            return "\u2190 Left";
        case KeyCode::RightArrow:
            return "\u2192 Right";
        case KeyCode::UpArrow:
            return "\u2191 Up";
        case KeyCode::DownArrow:
            return "\u2193 Down";
        case KeyCode::LeftShift:
            return "L Shift";
        case KeyCode::RightShift:
            return "R Shift";
        case KeyCode::LeftControl:
            return "L Ctrl";
        case KeyCode::RightControl:
            return "R Ctrl";
        case KeyCode::Backspace:
            return "Bksp";
        default:
            return std::string(KeyName(key));
    }
}

std::string PadCaption(GamepadButton b) {
    // Count, one past the real buttons, serves as "no button" here, just as Update treats it when
    // polling.
    switch (b) {
        case GamepadButton::Count:
            return "-";
        case GamepadButton::DPadLeft:
            return "D-pad \u2190";
        case GamepadButton::DPadRight:
            return "D-pad \u2192";
        case GamepadButton::DPadUp:
            return "D-pad \u2191";
        case GamepadButton::DPadDown:
            return "D-pad \u2193";
        case GamepadButton::LeftShoulder:
            return "LB";
        case GamepadButton::RightShoulder:
            return "RB";
        case GamepadButton::LeftTrigger:
            return "LT";
        case GamepadButton::RightTrigger:
            return "RT";
        case GamepadButton::LeftStick:
            return "L stick";
        case GamepadButton::RightStick:
            return "R stick";
        default:
            return std::string(ButtonName(b));
    }
}

// A label that is not set or no longer exists is skipped, so a scene may leave some of them out.
void SetText(const Weak<Text>& text, const std::string& value) {
    if (Text* t = text.Get()) t->text = value;
}
}  // namespace

bool SettingsScreen::IsOpen() {
    // The weak reference yields null once the screen is gone, so asking after a scene change is
    // fine; a screen that exists but is hidden counts as closed.
    const SettingsScreen* screen = share.Get();
    return screen && screen->gameObject->activeInHierarchy();
}

void SettingsScreen::Awake() { Refresh(); }

void SettingsScreen::Open() {
    share = this;
    gameObject->SetActive(true);
    SetText(status, "Click a key or pad cell, then press the new key or button.");
    Refresh();
}

// The wait ends first so that the input is released, and onClose comes last so that the menu below
// finds this screen already inactive.
void SettingsScreen::Close() {
    StopWaiting();
    gameObject->SetActive(false);
    if (onClose) onClose();
}

// A screen that goes while waiting (a scene change) hands the keys back to the game.
void SettingsScreen::OnDisable() { StopWaiting(); }
void SettingsScreen::OnDestroy() { StopWaiting(); }

void SettingsScreen::OnKeyClick(int action) { Wait(Waiting::Key, action); }
void SettingsScreen::OnPadClick(int action) { Wait(Waiting::Pad, action); }

void SettingsScreen::Wait(Waiting what, int action) {
    const auto& actions = ControlBindings::Actions();
    // The index is checked here, before it is stored, because Update and Bound later use it on the
    // list of actions without another check.
    if (action < 0 || action >= static_cast<int>(actions.size())) return;
    // Only the very same cell cancels. While the key of action 2 waits, a click on the pad cell of
    // action 2 moves the wait there instead.
    if (waiting_ == what && action_ == action) {
        StopWaiting();
        SetText(status, "Nothing changed.");
        return;
    }
    // Ends a wait on another cell; it also clears the capture, so the capture has to be set after
    // this call.
    StopWaiting();
    waiting_ = what;
    action_ = action;
    Input::capturing = true;
    SetText(status, std::string(what == Waiting::Key ? "Press a key for " : "Press a pad button for ") +
                        actions[action].caption + " (click the cell again to keep it).");
    Refresh();
}

void SettingsScreen::StopWaiting() {
    // Close, OnDisable and OnDestroy may each call this in turn; the early return keeps repeated
    // calls from touching the capture or redrawing labels when no wait is on.
    if (waiting_ == Waiting::Nothing) return;
    waiting_ = Waiting::Nothing;
    action_ = -1;
    Input::capturing = false;
    Refresh();
}

// Polls for at most one kind of control per frame: a key press does not end a wait for a pad
// button, nor the other way round.
void SettingsScreen::Update() {
    const int plugged = Gamepad::connectedCount();
    SetText(pads, plugged == 0   ? "No pad plugged in"
                  : plugged == 1 ? "1 pad plugged in"
                                 : std::to_string(plugged) + " pads plugged in");
    if (waiting_ == Waiting::Key) {
        const KeyCode key = Input::GetDeviceKeyDown();
        if (key == KeyCode::None) return;
        // A refused key leaves the wait running, so the player can press another one straight
        // away.
        if (!ControlBindings::CanBind(key)) {
            SetText(status, std::string(KeyName(key)) + " is kept for the window; press another key.");
            return;
        }
        // Copied because StopWaiting sets action_ to -1 before Bound needs the index.
        const int action = action_;
        const int swapped = ControlBindings::BindKey(action, key);
        StopWaiting();
        Bound(action, swapped, std::string(KeyName(key)));
    } else if (waiting_ == Waiting::Pad) {
        const GamepadButton button = Input::GetDeviceButtonDown();
        if (button == GamepadButton::Count) return;
        const int action = action_;
        const int swapped = ControlBindings::BindButton(action, button);
        // The wait ends before Bound runs, so the saving and the final redraw happen with the
        // input released and the cell at rest.
        StopWaiting();
        Bound(action, swapped, std::string(ButtonName(button)));
    }
}

void SettingsScreen::Bound(int action, int swappedWith, const std::string& control) {
    const auto& actions = ControlBindings::Actions();
    std::string said = std::string(actions[action].caption) + " now on " + control;
    // A negative index means that no other action held the control, so the sentence ends after the
    // first part.
    if (swappedWith >= 0) said += std::string("; ") + actions[swappedWith].caption + " takes its old control";
    SetText(status, said + ".");
    PlayerSettings::Save();
    Refresh();
}

void SettingsScreen::OnResetClick() {
    // A pending wait is dropped first; otherwise the next key pressed would change a binding that
    // was just reset.
    StopWaiting();
    ControlBindings::ResetToDefaults();
    PlayerSettings::Save();
    SetText(status, "Every key and pad button is back on its default.");
    Refresh();
}

void SettingsScreen::OnVolumeClick(AudioGroup group, int steps) {
    // A reference to the stored setting, so the assignment below changes PlayerSettings directly;
    // a group other than Music changes the sound volume.
    int& volume = group == AudioGroup::Music ? PlayerSettings::musicVolume : PlayerSettings::soundVolume;
    // The sign of steps gives the direction. With a step of 10, one step up from 95 makes 105 and
    // is cut to 100; one down from 5 makes -5 and is cut to 0.
    volume = std::clamp(volume + steps * volumeStep, 0, kMaxVolume);
    PlayerSettings::ApplyVolumes();
    PlayerSettings::Save();
    Refresh();
}

void SettingsScreen::OnFullScreenClick() {
    PlayerSettings::window.fullScreen = !PlayerSettings::window.fullScreen;
    // The window is asked with the value just flipped, and the same value is saved, so the next
    // start opens the same way.
    Application::RequestFullScreen(PlayerSettings::window.fullScreen);
    PlayerSettings::Save();
    Refresh();
}

void SettingsScreen::Refresh() {
    // Rows are matched to actions by position alone, so the scene must list them in the order of
    // ControlBindings::Actions().
    for (size_t i = 0; i < rows.size(); ++i) {
        const int action = static_cast<int>(i);
        const bool keyWaits = waiting_ == Waiting::Key && action_ == action;
        const bool padWaits = waiting_ == Waiting::Pad && action_ == action;
        SetText(rows[i].key, keyWaits ? "?" : KeyCaption(ControlBindings::Key(action)));
        SetText(rows[i].pad, padWaits ? "?" : PadCaption(ControlBindings::Button(action)));
        if (Image* face = rows[i].keyFace.Get()) face->sprite = keyWaits ? cellWaiting : cell;
        if (Image* face = rows[i].padFace.Get()) face->sprite = padWaits ? cellWaiting : cell;
    }
    SetText(musicVolume, "Music " + Percent(PlayerSettings::musicVolume));
    SetText(soundVolume, "Sound " + Percent(PlayerSettings::soundVolume));
    SetText(fullScreen, PlayerSettings::window.fullScreen ? "Full screen: on" : "Full screen: off");
}

// Reports the state under the actions' internal names with full key and button names, not the
// shortened captions of the cells; each binding is one text, the key, a space, then the button.
void SettingsScreen::OnProbe(Json& out) {
    out["waiting"] = waiting_ == Waiting::Key ? "key" : waiting_ == Waiting::Pad ? "pad" : "";
    Json bindings = Json::MakeObject();
    const auto& actions = ControlBindings::Actions();
    for (size_t i = 0; i < actions.size(); ++i)
        bindings[actions[i].name] = std::string(KeyName(ControlBindings::Key(static_cast<int>(i)))) + " " +
                                    std::string(ButtonName(ControlBindings::Button(static_cast<int>(i))));
    out["bindings"] = bindings;
    out["musicVolume"] = PlayerSettings::musicVolume;
    out["soundVolume"] = PlayerSettings::soundVolume;
    out["fullScreen"] = PlayerSettings::window.fullScreen;
}
