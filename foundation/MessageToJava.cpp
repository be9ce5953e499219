/*
 * Turns a game moment into a host method name and one int, sent without a reply. Each mode has its
 * own guard, CampaignCall or CallToJavaSP, where the mode's test flag or a platform other than
 * Android ends the call silently. What passes goes through Send, the one place that picks the
 * transport. The transport and the platform test can be replaced, and a replacement stays in force
 * until it is reset.
 */
#include "foundation/MessageToJava.h"

#include <string_view>

#include "engine/platform/Application.h"
#include "engine/platform/HostTransport.h"
#include "foundation/GameSetting.h"
#include "foundation/SP_GameSetting.h"

namespace {
HostTransport* transportOverride = nullptr;
std::function<bool()> platformCheck;

// Calling an empty std::function would throw, so it is tested first and the real platform answers
// instead.
bool OnAndroid() { return platformCheck ? platformCheck() : Application::IsAndroid(); }

void Send(std::string_view method, int arg) {
    // Chosen anew on each call, so an override works at once and the platform's transport is not
    // asked for while one is set.
    HostTransport& transport = transportOverride ? *transportOverride : HostTransport::Platform();
    transport.Call(method, arg);
}

void CampaignCall(std::string_view method, int arg) {
    if (GameSetting::isTest || !OnAndroid()) return;
    Send(method, arg);
}
}  // namespace

void MessageToJava::GamePassToJava() { CampaignCall("pass", 1); }
void MessageToJava::GameOverToJava() { CampaignCall("gameOver", 1); }
void MessageToJava::ShopToJava() { CampaignCall("shop", 1); }
void MessageToJava::PauseToJava() { CampaignCall("pause", 1); }
void MessageToJava::RestartToJava() { CampaignCall("restart", 1); }
void MessageToJava::VedioToJava() { CampaignCall("playVedio", 1); }
void MessageToJava::VedioAgainToJava() { CampaignCall("playVedio2", 1); }
void MessageToJava::MoreGameToJava() { CampaignCall("moreGame", 1); }
void MessageToJava::MoreGame2ToJava() { CampaignCall("moreGame2", 1); }
// The one campaign call that sends 0; the others send 1.
void MessageToJava::StartToJava() { CampaignCall("start", 0); }
void MessageToJava::ExitToJava() { CampaignCall("exit", 1); }
void MessageToJava::RateToJava() { CampaignCall("rate", 1); }
void MessageToJava::ShareToJava() { CampaignCall("share", 1); }

void MessageToJava::SP_Start() { CallToJavaSP("start"); }
void MessageToJava::SP_StartButton() { CallToJavaSP("startbutton"); }
void MessageToJava::SP_Exit() { CallToJavaSP("exit"); }
void MessageToJava::SP_More1() { CallToJavaSP("moreGame"); }
void MessageToJava::SP_More2() { CallToJavaSP("moreGame2"); }
void MessageToJava::SP_Pause() { CallToJavaSP("pause"); }
void MessageToJava::SP_Restart() { CallToJavaSP("restart"); }
void MessageToJava::SP_Resume() { CallToJavaSP("resume"); }
void MessageToJava::SP_Win() { CallToJavaSP("pass"); }
void MessageToJava::SP_Lose() { CallToJavaSP("gameOver"); }
void MessageToJava::SP_LevelStart() { CallToJavaSP("levelStart"); }

void MessageToJava::CallToJavaSP(const std::string& _name) {
    // This flag is separate from GameSetting::isTest: opening one mode's calls leaves the other's
    // closed.
    if (SP_GameSetting::isTestForMessage || !OnAndroid()) return;
    Send(_name, 1);
}

// The pointer is not owned: the transport must stay alive until another pointer or nullptr
// replaces it here.
void MessageToJava::SetTransport(HostTransport* transport) { transportOverride = transport; }

void MessageToJava::SetPlatformCheck(std::function<bool()> isAndroid) {
    platformCheck = std::move(isAndroid);
}
