#pragma once

/// The program as the platform sees it.
class Application {
public:
    /// True when the game runs inside the Android activity.
    static bool IsAndroid();
    /// Ends the main loop after the current frame.
    static void Quit();
};
