#include <cstdlib>

#include "app/GameApplication.h"

namespace {
// Tests never need a display or a sound device, whatever the machine has; a variable that is
// already set (a developer watching a window) is kept.
struct HeadlessEnvironment {
    HeadlessEnvironment() {
        setenv("SDL_VIDEODRIVER", "dummy", 0);
        setenv("SDL_AUDIODRIVER", "dummy", 0);
    }
} headless;

// Tests run as the game does: under its name, on its resource roots.
struct GameDescription {
    GameDescription() { Application::Describe(GameApplication::Info()); }
} game;
}  // namespace
