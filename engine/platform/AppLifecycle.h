#pragma once
#include <functional>
#include <string_view>

#include "engine/core/EngineSystem.h"

/// What the system says about the application's place in front of the player.
enum class AppEvent { FocusLost, Minimised, Background, Restored };

/// The name of an event in scripts and log lines ("focus-lost", "minimised", "background",
/// "restored"), and the event of a name; false when the name is unknown.
std::string_view AppEventName(AppEvent event);
bool AppEventFromName(std::string_view name, AppEvent& event);

/// Tells the scene when the application leaves the player and when it comes back. Backends (the
/// window, scripts, tests) queue events; at the start of the next frame the last of them says
/// where the application is: the first leave since the last return reaches every active
/// component's OnApplicationPause(true), then `onApplicationPause`; the return reaches them with
/// false. Add it to the engine after the input. Main thread only.
class AppLifecycle : public EngineSystem {
public:
    AppLifecycle();
    ~AppLifecycle() override;
    AppLifecycle(const AppLifecycle&) = delete;
    AppLifecycle& operator=(const AppLifecycle&) = delete;

    /// Any backend; takes effect at the start of the next frame.
    static void Queue(AppEvent event);
    /// Minimised or in the background, and the scene has been told: nothing needs a frame until
    /// the next event. A return makes it false as soon as it is queued.
    static bool asleep();

    /// Called after the scene's components, for what outlives scenes (the player's settings).
    std::function<void(bool paused)> onApplicationPause;

    void BeginFrame() override;
};
