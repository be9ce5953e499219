/*
 * Translates SDL events into the engine's input calls. HandleEvent sorts them: keys go through
 * Keyboard, pad buttons and axes through Gamepad, and the mouse or one tracked finger straight to
 * Input's pointer queue. The object keeps what single events leave out: the window size that
 * touches are scaled by, the finger acting as pointer, the last stick position of each pad and the
 * open controller handles, which it owns. Pads are keyed by SDL's instance id throughout, and
 * PadAdded must open a controller before SDL sends its events.
 */
#include "engine/input/sdl/SdlInput.h"

#include <cmath>
#include <string>

#include "engine/core/Log.h"
#include "engine/input/Keyboard.h"

namespace {
// Relies on letters, digits and function keys each being consecutive in KeyCode: A plus 3 is D.
KeyCode Offset(KeyCode first, int by) { return static_cast<KeyCode>(static_cast<int>(first) + by); }

// Buttons without a counterpart become Count, which Gamepad::Press ignores. The triggers are
// missing here because SDL reports them as axes.
GamepadButton ButtonFromSdl(Uint8 button) {
    switch (button) {
        case SDL_CONTROLLER_BUTTON_A:
            return GamepadButton::A;
        case SDL_CONTROLLER_BUTTON_B:
            return GamepadButton::B;
        case SDL_CONTROLLER_BUTTON_X:
            return GamepadButton::X;
        case SDL_CONTROLLER_BUTTON_Y:
            return GamepadButton::Y;
        case SDL_CONTROLLER_BUTTON_BACK:
            return GamepadButton::Back;
        case SDL_CONTROLLER_BUTTON_GUIDE:
            return GamepadButton::Guide;
        case SDL_CONTROLLER_BUTTON_START:
            return GamepadButton::Start;
        case SDL_CONTROLLER_BUTTON_LEFTSTICK:
            return GamepadButton::LeftStick;
        case SDL_CONTROLLER_BUTTON_RIGHTSTICK:
            return GamepadButton::RightStick;
        case SDL_CONTROLLER_BUTTON_LEFTSHOULDER:
            return GamepadButton::LeftShoulder;
        case SDL_CONTROLLER_BUTTON_RIGHTSHOULDER:
            return GamepadButton::RightShoulder;
        case SDL_CONTROLLER_BUTTON_DPAD_UP:
            return GamepadButton::DPadUp;
        case SDL_CONTROLLER_BUTTON_DPAD_DOWN:
            return GamepadButton::DPadDown;
        case SDL_CONTROLLER_BUTTON_DPAD_LEFT:
            return GamepadButton::DPadLeft;
        case SDL_CONTROLLER_BUTTON_DPAD_RIGHT:
            return GamepadButton::DPadRight;
        default:
            return GamepadButton::Count;
    }
}

// SDL's stick range is -32768..32767.
float StickValue(Sint16 raw) { return std::fmax(raw / 32767.0f, -1.0f); }
}  // namespace

// Closes the handles without telling Gamepad. It has to run while SDL's controller support is
// still up.
SdlInput::~SdlInput() {
    for (auto [id, controller] : controllers_) SDL_GameControllerClose(controller);
}

KeyCode SdlInput::KeyFromSdl(SDL_Keycode key) {
    // SDL's letter codes are the lowercase characters, with or without Shift, so one range covers
    // them all.
    if (key >= SDLK_a && key <= SDLK_z) return Offset(KeyCode::A, key - SDLK_a);
    // Only the digits of the main row. Those of the number pad have codes of their own and end as
    // None.
    if (key >= SDLK_0 && key <= SDLK_9) return Offset(KeyCode::Alpha0, key - SDLK_0);
    if (key >= SDLK_F1 && key <= SDLK_F12) return Offset(KeyCode::F1, key - SDLK_F1);
    switch (key) {
        case SDLK_SPACE:
            return KeyCode::Space;
        case SDLK_RETURN:
        case SDLK_KP_ENTER:
            return KeyCode::Return;
        case SDLK_ESCAPE:
        case SDLK_AC_BACK:
            return KeyCode::Escape;  // Android's back key
        case SDLK_BACKSPACE:
            return KeyCode::Backspace;
        case SDLK_TAB:
            return KeyCode::Tab;
        case SDLK_LEFT:
            return KeyCode::LeftArrow;
        case SDLK_RIGHT:
            return KeyCode::RightArrow;
        case SDLK_UP:
            return KeyCode::UpArrow;
        case SDLK_DOWN:
            return KeyCode::DownArrow;
        case SDLK_LSHIFT:
            return KeyCode::LeftShift;
        case SDLK_RSHIFT:
            return KeyCode::RightShift;
        case SDLK_LCTRL:
            return KeyCode::LeftControl;
        case SDLK_RCTRL:
            return KeyCode::RightControl;
        default:
            return KeyCode::None;
    }
}

void SdlInput::AddPadMappings(const std::string& file) {
    // Opened once just to see whether it is there: a missing mapping file is normal and returns
    // without a log line, while one that opens but fails to load gets the warning below.
    if (SDL_RWops* probe = SDL_RWFromFile(file.c_str(), "rb"))
        SDL_RWclose(probe);
    else
        return;
    const int added = SDL_GameControllerAddMappingsFromFile(file.c_str());
    // SDL returns the number of mappings added, or -1 on error, so 0 is logged as a success.
    if (added < 0)
        Log::Warn("Gamepad mappings: " + file + ": " + SDL_GetError());
    else
        Log::Info("Gamepad mappings: " + std::to_string(added) + " from " + file);
}

void SdlInput::SetWindowSize(int width, int height) {
    width_ = width;
    height_ = height;
}

// Returns true for event types that belong to input, even when the event itself is dropped, such
// as a right click. Window events return false although they are used here, so the caller can
// still act on them.
bool SdlInput::HandleEvent(const SDL_Event& event) {
    switch (event.type) {
        case SDL_KEYDOWN:
        case SDL_KEYUP:
            Key(event.key, event.type == SDL_KEYDOWN);
            return true;
        case SDL_MOUSEBUTTONDOWN:
        case SDL_MOUSEBUTTONUP:
            // Touches arrive as touches; SDL's mouse copies of them would press twice.
            if (event.button.which == SDL_TOUCH_MOUSEID || event.button.button != SDL_BUTTON_LEFT)
                return true;
            Input::QueuePointer({static_cast<float>(event.button.x), static_cast<float>(event.button.y)},
                                event.type == SDL_MOUSEBUTTONDOWN);
            return true;
        case SDL_MOUSEMOTION:
            if (event.motion.which == SDL_TOUCH_MOUSEID) return true;
            // Queued whether or not a button is held, so the pointer position also follows a
            // hovering mouse.
            Input::QueuePointerMove({static_cast<float>(event.motion.x), static_cast<float>(event.motion.y)});
            return true;
        case SDL_FINGERDOWN:
        case SDL_FINGERMOTION:
        case SDL_FINGERUP:
            Finger(event.tfinger);
            return true;
        case SDL_CONTROLLERBUTTONDOWN:
        case SDL_CONTROLLERBUTTONUP:
            Gamepad::Press(event.cbutton.which, ButtonFromSdl(event.cbutton.button),
                           event.type == SDL_CONTROLLERBUTTONDOWN);
            return true;
        case SDL_CONTROLLERAXISMOTION:
            PadAxis(event.caxis);
            return true;
        case SDL_CONTROLLERDEVICEADDED:
            // For this event SDL's which is a device index, but for the removal below it is the
            // instance id. The two must not be mixed up.
            PadAdded(event.cdevice.which);
            return true;
        case SDL_CONTROLLERDEVICEREMOVED:
            PadRemoved(event.cdevice.which);
            return true;
        case SDL_WINDOWEVENT:
            // SDL sends this for resizes by the user and by the program alike, which keeps the
            // touch scale current.
            if (event.window.event == SDL_WINDOWEVENT_SIZE_CHANGED) {
                SetWindowSize(event.window.data1, event.window.data2);
            } else if (event.window.event == SDL_WINDOWEVENT_FOCUS_LOST) {
                // The key-up events of keys let go elsewhere never come.
                ReleaseKeyboard();
            }
            return false;
        default:
            return false;
    }
}

// Android's back key goes around Keyboard, so it reaches the game even during capture and is not
// offered to a screen that waits for a key.
void SdlInput::Key(const SDL_KeyboardEvent& e, bool down) {
    // Keyboard::Press only recognises repeats of keys it has recorded. A key pressed during
    // capture isn't recorded, and its repeats would count as new presses.
    if (e.repeat) return;
    // The phone's back button is the system's, not a key the player moves: it stays Escape.
    if (e.keysym.sym == SDLK_AC_BACK)
        Input::QueueKey(KeyCode::Escape, down);
    else
        Keyboard::Press(KeyFromSdl(e.keysym.sym), down);
}

void SdlInput::Finger(const SDL_TouchFingerEvent& f) {
    if (f.touchId == SDL_MOUSE_TOUCHID) return;  // the mouse copied as a touch
    // SDL gives touch positions as fractions of the window: x = 0.5 in a window 1280 wide is pixel
    // 640.
    const Vector2 at{f.x * static_cast<float>(width_), f.y * static_cast<float>(height_)};
    // The first finger down becomes the pointer, and others are ignored until it lifts. A finger
    // that was already resting then doesn't take over; the next one to go down does.
    if (f.type == SDL_FINGERDOWN && !fingerDown_) {
        fingerDown_ = true;
        finger_ = f.fingerId;
        Input::QueuePointer(at, true);
    } else if (fingerDown_ && f.fingerId == finger_) {
        if (f.type == SDL_FINGERMOTION) {
            Input::QueuePointerMove(at);
        } else if (f.type == SDL_FINGERUP) {
            // finger_ keeps its old id, which means nothing while this flag is false.
            fingerDown_ = false;
            Input::QueuePointer(at, false);
        }
    }
}

void SdlInput::PadAxis(const SDL_ControllerAxisEvent& e) {
    // SDL reports one axis per event, so the other one has to be remembered for MoveStick, which
    // takes both.
    Stick& stick = sticks_[e.which];
    switch (e.axis) {
        case SDL_CONTROLLER_AXIS_LEFTX:
            // The two ends of the raw range differ: 32767 gives 1, while -32768 gives about
            // -1.00003 and is cut to -1.
            stick.x = StickValue(e.value);
            Gamepad::MoveStick(e.which, stick.x, stick.y);
            break;
        case SDL_CONTROLLER_AXIS_LEFTY:
            stick.y = StickValue(e.value);
            Gamepad::MoveStick(e.which, stick.x, stick.y);
            break;
        case SDL_CONTROLLER_AXIS_TRIGGERLEFT:
            // Triggers rest at 0 and reach 32767, so this gives 0..1. Raw 16384 is just above one
            // half and presses; 16383 is just below and doesn't.
            Gamepad::PullTrigger(e.which, GamepadButton::LeftTrigger, StickValue(e.value));
            break;
        case SDL_CONTROLLER_AXIS_TRIGGERRIGHT:
            Gamepad::PullTrigger(e.which, GamepadButton::RightTrigger, StickValue(e.value));
            break;
        // The right stick's axes end here unused.
        default:
            break;
    }
}

void SdlInput::PadAdded(int deviceIndex) {
    SDL_GameController* controller = SDL_GameControllerOpen(deviceIndex);
    if (!controller) {
        Log::Warn("Cannot open gamepad " + std::to_string(deviceIndex) + ": " + SDL_GetError());
        return;
    }
    // The device index is only good for opening, as it can shift when pads come and go. The
    // instance id stays with the pad until it is removed.
    const SDL_JoystickID id = SDL_JoystickInstanceID(SDL_GameControllerGetJoystick(controller));
    // Opening an open controller returns the same handle with one more reference, so the close
    // below gives back just that one and the stored handle stays usable.
    if (controllers_.count(id)) {
        // SDL reports pads that were plugged in before it started once more.
        SDL_GameControllerClose(controller);
        return;
    }
    controllers_[id] = controller;
    const char* name = SDL_GameControllerName(controller);
    // SDL may have no name and return null, which a std::string can't be built from. Gamepad logs
    // the empty name as "unnamed".
    Gamepad::Plug(id, name ? name : "");
}

void SdlInput::PadRemoved(SDL_JoystickID id) {
    sticks_.erase(id);
    // Comes before the lookup, so keys and stick are let go even for a pad that has no handle
    // here.
    Gamepad::Pull(id);
    auto it = controllers_.find(id);
    if (it == controllers_.end()) return;
    // The handle is closed before the erase, which makes the iterator invalid.
    SDL_GameControllerClose(it->second);
    controllers_.erase(it);
}

// Pad buttons and the pointer are left as they are.
void SdlInput::ReleaseKeyboard() { Keyboard::ReleaseAll(); }
