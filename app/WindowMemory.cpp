#include "app/WindowMemory.h"

#include <optional>

#include "engine/platform/Application.h"
#include "engine/render/sdl/SdlWindow.h"
#include "foundation/PlayerSettings.h"

bool WindowMemory::Open(SdlWindow& window) {
    const WindowSettings& kept = PlayerSettings::window;
    return window.Open(kept.width, kept.height, kept.fullScreen);
}

void WindowMemory::Remember(SdlWindow& window) {
    // The settings screen's switch.
    if (const std::optional<bool> wanted = Application::TakeFullScreenRequest();
        wanted && *wanted != window.isFullscreen())
        window.ToggleFullscreen();
    WindowSettings now = PlayerSettings::window;
    window.WindowedSize(now.width, now.height);
    now.fullScreen = window.isFullscreen();
    if (now == PlayerSettings::window) return;
    PlayerSettings::window = now;
    PlayerSettings::Save();
}
