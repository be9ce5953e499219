#pragma once
#include <functional>
#include <string>

class HostTransport;

/// One-way calls that tell the Android host about the game's moments. Campaign calls do nothing
/// while GameSetting::isTest is set, championship calls while SP_GameSetting::isTestForMessage
/// is set, and every call does nothing off Android. Main thread only; nothing waits for the host.
class MessageToJava {
public:
    // Campaign calls.
    static void GamePassToJava();
    static void GameOverToJava();
    static void ShopToJava();
    static void PauseToJava();
    static void RestartToJava();
    static void VedioToJava();
    static void VedioAgainToJava();
    static void MoreGameToJava();
    static void MoreGame2ToJava();
    static void StartToJava();
    static void ExitToJava();
    static void RateToJava();
    static void ShareToJava();

    // Championship calls; each is CallToJavaSP with its host method name.
    static void SP_Start();
    static void SP_StartButton();
    static void SP_Exit();
    static void SP_More1();
    static void SP_More2();
    static void SP_Pause();
    static void SP_Restart();
    static void SP_Resume();
    static void SP_Win();
    static void SP_Lose();
    static void SP_LevelStart();
    /// Calls the host method `_name` with 1, under the championship's guard.
    static void CallToJavaSP(const std::string& _name);

    /// Where calls go; nullptr restores the platform's transport. Tests put a recording one here.
    static void SetTransport(HostTransport* transport);
    /// The platform test; an empty function restores Application::IsAndroid. Tests use it to
    /// pretend to run on Android.
    static void SetPlatformCheck(std::function<bool()> isAndroid);
};
