#pragma once
#include <optional>

/// The program as the platform sees it.
class Application {
public:
    /// True when the game runs inside the Android activity.
    static bool IsAndroid();
    /// Ends the main loop after the current frame.
    static void Quit();
    /// Asks the window to go full screen (or back); the window's loop takes the request before
    /// the next frame. Runs without a window leave it unanswered.
    static void RequestFullScreen(bool fullScreen);
    /// The request not taken yet, taken now.
    static std::optional<bool> TakeFullScreenRequest();

private:
    static inline std::optional<bool> fullScreenRequest_;
};
