#include "engine/platform/Application.h"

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
