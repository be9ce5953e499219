/*
 * Checks which host method and argument each MessageToJava function sends, and under which
 * settings the call is held back. The fixture replaces the transport with one that records calls
 * and the platform check with one that reads a flag, so a test sets its conditions, makes a call
 * and compares host.calls. The transport, the check and the two test-mode flags are shared by the
 * whole process, so each test has to leave them reset.
 */
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "engine/platform/RecordingHostTransport.h"
#include "foundation/GameSetting.h"
#include "foundation/MessageToJava.h"
#include "foundation/SP_GameSetting.h"
#include "tests/foundation/FoundationTestSupport.h"

namespace {
using HostCall = RecordingHostTransport::HostCall;

class MessageToJavaTest : public FreshDataFolder {
protected:
    void SetUp() override {
        FreshDataFolder::SetUp();
        MessageToJava::SetTransport(&host);
        // The check reads onAndroid through this each time it is asked, so a test can change the
        // flag after set-up and the next call sees it.
        MessageToJava::SetPlatformCheck([this] { return onAndroid; });
    }
    void TearDown() override {
        // The transport is a pointer to a member and the check captures this, so both must be
        // cleared before the fixture is destroyed or they would dangle.
        MessageToJava::SetTransport(nullptr);
        MessageToJava::SetPlatformCheck({});
        FreshDataFolder::TearDown();
    }
    RecordingHostTransport host;
    bool onAndroid = true;
};

TEST_F(MessageToJavaTest, EachCallNamesItsHostMethodAndArgument) {
    // Both flags must be off here, because either one would silence its half of the table.
    GameSetting::isTest = false;
    SP_GameSetting::isTestForMessage = false;
    // The functions are static and take no arguments, so a plain function pointer can hold each
    // one. StartToJava is the row that expects 0; SP_Start sends the same method name with 1.
    const struct {
        void (*call)();
        HostCall sent;
    } cases[] = {
        {MessageToJava::GamePassToJava, {"pass", 1}},
        {MessageToJava::GameOverToJava, {"gameOver", 1}},
        {MessageToJava::ShopToJava, {"shop", 1}},
        {MessageToJava::PauseToJava, {"pause", 1}},
        {MessageToJava::RestartToJava, {"restart", 1}},
        {MessageToJava::VedioToJava, {"playVedio", 1}},
        {MessageToJava::VedioAgainToJava, {"playVedio2", 1}},
        {MessageToJava::MoreGameToJava, {"moreGame", 1}},
        {MessageToJava::MoreGame2ToJava, {"moreGame2", 1}},
        {MessageToJava::StartToJava, {"start", 0}},
        {MessageToJava::ExitToJava, {"exit", 1}},
        {MessageToJava::RateToJava, {"rate", 1}},
        {MessageToJava::ShareToJava, {"share", 1}},
        {MessageToJava::SP_Start, {"start", 1}},
        {MessageToJava::SP_StartButton, {"startbutton", 1}},
        {MessageToJava::SP_Exit, {"exit", 1}},
        {MessageToJava::SP_More1, {"moreGame", 1}},
        {MessageToJava::SP_More2, {"moreGame2", 1}},
        {MessageToJava::SP_Pause, {"pause", 1}},
        {MessageToJava::SP_Restart, {"restart", 1}},
        {MessageToJava::SP_Resume, {"resume", 1}},
        {MessageToJava::SP_Win, {"pass", 1}},
        {MessageToJava::SP_Lose, {"gameOver", 1}},
        {MessageToJava::SP_LevelStart, {"levelStart", 1}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.sent.method);
        host.calls.clear();
        c.call();
        // Comparing the whole list also catches a function that sends its message twice.
        EXPECT_EQ(host.calls, std::vector<HostCall>{c.sent});
    }
    host.calls.clear();
    MessageToJava::CallToJavaSP("anything");
    EXPECT_EQ(host.calls, (std::vector<HostCall>{{"anything", 1}}));
}

TEST_F(MessageToJavaTest, GuardsStopCallsInTestModeAndOffAndroid) {
    // Each flag silences one family: isTest stops the campaign call, isTestForMessage the
    // championship call, and being off Android stops both. In the second row, true, false, true,
    // GamePassToJava sends nothing and SP_Win sends one call.
    const struct {
        bool isTest;
        bool isTestForMessage;
        bool android;
        bool campaignSent;
        bool championshipSent;
    } cases[] = {
        {false, false, true, true, true},    {true, false, true, false, true},
        {false, true, true, true, false},    {true, true, true, false, false},
        {false, false, false, false, false}, {true, true, false, false, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << "isTest " << c.isTest << ", isTestForMessage "
                                        << c.isTestForMessage << ", android " << c.android);
        GameSetting::isTest = c.isTest;
        SP_GameSetting::isTestForMessage = c.isTestForMessage;
        onAndroid = c.android;
        host.calls.clear();
        MessageToJava::GamePassToJava();
        EXPECT_EQ(host.calls.size(), c.campaignSent ? 1u : 0u);
        // Cleared again so that the next count belongs to SP_Win alone.
        host.calls.clear();
        MessageToJava::SP_Win();
        EXPECT_EQ(host.calls.size(), c.championshipSent ? 1u : 0u);
    }
}

TEST_F(MessageToJavaTest, OffTheRealPlatformCheckNothingIsSent) {
    MessageToJava::SetPlatformCheck({});  // this desktop build's own answer
    GameSetting::isTest = false;
    SP_GameSetting::isTestForMessage = false;
    MessageToJava::GamePassToJava();
    MessageToJava::SP_Start();
    EXPECT_TRUE(host.calls.empty());
    // The desktop transport takes a call quietly too, should one reach it.
    MessageToJava::SetTransport(nullptr);
    // Forcing the answer to true, with both flags still off, lets the call past the guards to the
    // transport that a null pointer selects.
    MessageToJava::SetPlatformCheck([] { return true; });
    EXPECT_EQ(CaptureLog([] { MessageToJava::ExitToJava(); }), "");
}
}  // namespace
