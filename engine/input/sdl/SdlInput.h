#pragma once
#include <SDL.h>

#include <map>
#include <string>

#include "engine/input/Gamepad.h"
#include "engine/input/Input.h"

/// Turns SDL's events into Input's queued events: the keyboard, the mouse and the first touch as
/// the primary pointer (in window pixels), the keyboard through Keyboard's table, and gamepads through
/// SDL's game-controller mappings (opened when plugged in, closed when pulled out) through Gamepad.
/// The window's event pump hands it every event.
class SdlInput {
public:
    SdlInput() = default;
    ~SdlInput();
    SdlInput(const SdlInput&) = delete;
    SdlInput& operator=(const SdlInput&) = delete;

    /// Queues what the event means for the game; returns false for events that are not input.
    bool HandleEvent(const SDL_Event& event);
    /// The window's size in pixels, which turns touches (0..1 across the window) into pixels. The
    /// window sets it when it opens; resizes reach it through HandleEvent.
    void SetWindowSize(int width, int height);

    /// The key of an SDL key; KeyCode::None for keys the game does not read.
    static KeyCode KeyFromSdl(SDL_Keycode key);
    /// Adds the game-controller mappings of `file` (SDL's text format, one pad a line) to SDL's own,
    /// for pads SDL does not know; a missing file adds nothing, an unreadable one says so in one line.
    static void AddPadMappings(const std::string& file);

private:
    struct Stick {
        float x = 0, y = 0;
    };
    void Key(const SDL_KeyboardEvent& e, bool down);
    /// The first finger down is the pointer until it lifts; other fingers are ignored.
    void Finger(const SDL_TouchFingerEvent& f);
    void PadAxis(const SDL_ControllerAxisEvent& e);
    void PadAdded(int deviceIndex);
    void PadRemoved(SDL_JoystickID id);
    void ReleaseKeyboard();

    std::map<SDL_JoystickID, SDL_GameController*> controllers_;  // the pads we opened
    std::map<SDL_JoystickID, Stick> sticks_;
    bool fingerDown_ = false;
    SDL_FingerID finger_ = 0;
    int width_ = 1280, height_ = 720;
};
