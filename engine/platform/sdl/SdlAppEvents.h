#pragma once
#include <SDL.h>

/// Turns SDL's window and application events into AppLifecycle's events: focus lost, minimised or
/// hidden, the system's move to the background, and the return from any of them.
class SdlAppEvents {
public:
    /// Before the first event pump. On Android SDL's pump would otherwise stop inside itself when
    /// the activity pauses, before the game has read the background events; instead they arrive
    /// on the game's thread like any other, and the main loop waits while it is asleep.
    static void Prepare();
    /// Queues what the event means for the application; false for other events.
    static bool HandleEvent(const SDL_Event& event);
};
