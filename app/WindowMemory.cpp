/*
 * Opens the window from the kept settings and writes its later changes back to them. Remember
 * compares the window with what is kept and parks a new size in `waiting_` until Flush saves it.
 */
#include "app/WindowMemory.h"

#include "engine/platform/Application.h"
#include "engine/render/sdl/SdlWindow.h"

namespace {
void Keep(const WindowSettings& window) {
    PlayerSettings::window = window;
    PlayerSettings::Save();
}
}  // namespace

bool WindowMemory::Open(SdlWindow& window) {
    const WindowSettings& kept = PlayerSettings::window;
    return window.Open(kept.width, kept.height, kept.fullScreen);
}

void WindowMemory::Remember(SdlWindow& window, double now) {
    // The settings screen's switch.
    if (const std::optional<bool> wanted = Application::TakeFullScreenRequest();
        wanted && *wanted != window.isFullscreen())
        window.ToggleFullscreen();
    WindowSettings seen = PlayerSettings::window;
    window.WindowedSize(seen.width, seen.height);
    seen.fullScreen = window.isFullscreen();
    // `seen` carries the windowed size too, so this one save also covers a size still waiting,
    // which can be dropped.
    if (seen.fullScreen != PlayerSettings::window.fullScreen) {
        waiting_.reset();
        Keep(seen);
        return;
    }
    if (seen == PlayerSettings::window) {
        waiting_.reset();
        return;
    }
    // Each different size restarts the clock: with changes at 1.0 and 1.3, the save comes at 1.8
    // or later.
    if (!waiting_ || !(*waiting_ == seen)) {
        waiting_ = seen;
        changedAt_ = now;
    }
    if (now - changedAt_ >= kSettleTime) Flush();
}

void WindowMemory::Flush() {
    if (!waiting_) return;
    Keep(*waiting_);
    waiting_.reset();
}
