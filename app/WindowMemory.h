#pragma once
#include <optional>

#include "foundation/PlayerSettings.h"

class SdlWindow;

/// The window opens as the player left it last time (its size, full screen or not), and every
/// change the player makes to it (a resize, F11 or Alt+Enter) is saved in the settings: full screen
/// at once, a size once it has held still for a moment (a dragged edge sends many), and whatever is
/// still waiting when the window closes.
class WindowMemory {
public:
    /// How long a new size must hold before it is saved, seconds.
    static constexpr double kSettleTime = 0.5;

    /// Opens `window` at the kept size and full-screen state; false as SdlWindow::Open says.
    static bool Open(SdlWindow& window);
    /// Takes a full-screen request (Application::RequestFullScreen), then notes the window's state;
    /// `now` is real time in seconds. Called after each event pump.
    void Remember(SdlWindow& window, double now);
    /// Saves a size still waiting (the window closes).
    void Flush();

private:
    std::optional<WindowSettings> waiting_;
    double changedAt_ = 0;
};
