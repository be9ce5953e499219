#pragma once
#include <optional>
#include <string>

#include "engine/core/EngineSystem.h"
#include "engine/platform/HostTransport.h"

/// Stands in for the phone's host activity on the desktop, so every host answer can be seen and
/// played: a video request shows a short "video" screen with its own count-down, reports the ad
/// loaded and, when it has run, watched (or dismissed, when the player closes it); an exit request
/// asks the player to confirm. Answers are posted to the host inbox like the phone's, and reach
/// the game between frames through the host callbacks' allowlist. Every other call is only
/// logged. Main thread only.
class DesktopHost : public HostTransport, public EngineSystem {
public:
    /// Seconds of real time after the video request when the ad reports loaded, and when it has
    /// been watched to the end.
    float loadTime = 0.5f;
    float watchTime = 3;

    /// Whether the stand-in should answer: when `asked` and the program is not on a phone, whose
    /// own host answers there.
    static bool Wanted(bool asked);

    void Call(std::string_view method, int arg) override;
    /// Delivers the answers that are due.
    void BeginFrame() override;
    /// A new scene took the screens down with the old one.
    void SceneCleared() override;

private:
    void ShowVideo();
    void AskExit();
    void Answer(const std::string& method, const std::string& text);
    void Close();

    enum class Showing { Nothing, Video, Exit };
    Showing showing_ = Showing::Nothing;
    double videoStart_ = 0;
    bool loadReported_ = false;
    std::optional<std::pair<std::string, std::string>> pending_;  // an answer chosen by a button
};
