/*
 * Reduces SDL events to the few AppEvent values the game cares about and queues them in
 * AppLifecycle. HandleEvent asks Translate, which passes window events on to WindowEvent; an empty
 * optional means the event is for somebody else.
 */
#include "engine/platform/sdl/SdlAppEvents.h"

#include <optional>

#include "engine/platform/AppLifecycle.h"

namespace {
// Several SDL events share one answer, so a single change of the window can queue the same
// AppEvent more than once.
std::optional<AppEvent> WindowEvent(Uint8 event) {
    switch (event) {
        case SDL_WINDOWEVENT_FOCUS_LOST:
            return AppEvent::FocusLost;
        case SDL_WINDOWEVENT_MINIMIZED:
        case SDL_WINDOWEVENT_HIDDEN:
            return AppEvent::Minimised;
        case SDL_WINDOWEVENT_FOCUS_GAINED:
        case SDL_WINDOWEVENT_RESTORED:
        case SDL_WINDOWEVENT_SHOWN:
            return AppEvent::Restored;
        default:
            return std::nullopt;
    }
}

std::optional<AppEvent> Translate(const SDL_Event& event) {
    switch (event.type) {
        case SDL_WINDOWEVENT:
            return WindowEvent(event.window.event);
        case SDL_APP_WILLENTERBACKGROUND:
        case SDL_APP_DIDENTERBACKGROUND:
            return AppEvent::Background;
        case SDL_APP_DIDENTERFOREGROUND:
            return AppEvent::Restored;
        default:
            return std::nullopt;
    }
}
}  // namespace

// SDL reads this hint when it sets up its Android event handling, so setting it later has no
// effect.
void SdlAppEvents::Prepare() { SDL_SetHint(SDL_HINT_ANDROID_BLOCK_ON_PAUSE, "0"); }

bool SdlAppEvents::HandleEvent(const SDL_Event& event) {
    const std::optional<AppEvent> app = Translate(event);
    if (!app) return false;
    AppLifecycle::Queue(*app);
    return true;
}
