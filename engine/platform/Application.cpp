/*
 * Answers which platform this is and passes quit and full-screen requests on to the loop.
 */
#include "engine/platform/Application.h"

#include <utility>

#include "engine/core/Engine.h"

bool Application::IsAndroid() {
#ifdef __ANDROID__
    return true;
#else
    return false;
#endif
}

void Application::Quit() {
    if (Engine* e = Engine::current()) e->quitRequested = true;
}

void Application::RequestFullScreen(bool fullScreen) { fullScreenRequest_ = fullScreen; }

std::optional<bool> Application::TakeFullScreenRequest() {
    // Emptying the slot hands each request out once; a later request replaces one not yet taken.
    return std::exchange(fullScreenRequest_, std::nullopt);
}
