#pragma once

class SdlWindow;

/// The window opens as the player left it last time (its size, full screen or not), and every
/// change the player makes to it (a resize, F11 or Alt+Enter) is saved in the settings at once.
class WindowMemory {
public:
    /// Opens `window` at the kept size and full-screen state; false as SdlWindow::Open says.
    static bool Open(SdlWindow& window);
    /// Takes a full-screen request (Application::RequestFullScreen), then saves the window's state
    /// when it differs from the kept one. Called after each event pump.
    static void Remember(SdlWindow& window);
};
