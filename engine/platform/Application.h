#pragma once
#include <optional>
#include <string>

/// What the program tells the engine about itself. The engine names no program of its own.
struct ApplicationInfo {
    /// Shown as the window's title.
    std::string name{};
    /// The data folder's name inside the platform's per-user data folder.
    std::string dataFolderName{};
    /// The resource roots, searched in this order: the files kept with the program, then the files
    /// made when it was built.
    std::string resourceRoot{};
    std::string generatedResourceRoot{};
};

/// The running program: its description, set once at start-up before anything loads, and the
/// program as the platform sees it.
class Application {
public:
    static const ApplicationInfo& info() { return Info(); }
    static void Describe(ApplicationInfo info) { Info() = std::move(info); }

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
    static ApplicationInfo& Info() {
        static ApplicationInfo info;
        return info;
    }
    static inline std::optional<bool> fullScreenRequest_;
};
