/*
 * Each frame this turns a pulled pad, the pause key or the bag key into at most one of the scene's
 * callbacks. The checks run in that order, and the first two return once they match, so one frame
 * never both pauses and opens the bag.
 */
#include "foundation/BattleShortcuts.h"

#include "foundation/ControlBindings.h"
#include "foundation/SettingsScreen.h"

namespace {
bool Holds(const std::function<bool()>& test) { return test && test(); }
void Run(const std::function<void()>& action) {
    if (action) action();
}
}  // namespace

void BattleShortcuts::Update() {
    if (SettingsScreen::IsOpen()) return;
    const bool paused = Holds(isPaused);
    if (Input::GetPadPulled() && !paused && Holds(canPause)) {
        Run(pause);
        return;
    }
    if (Input::GetKeyDown(ControlBindings::kPauseKey)) {
        if (paused)
            Run(resume);
        else if (Holds(canPause))
            Run(pause);
        return;
    }
    if (Input::GetKeyDown(ControlBindings::kBagKey) && !paused && Holds(canPause)) Run(openBag);
}
