/*
 * Plays the campaign's scenes against a DesktopHost and checks that its answers reach the game's
 * own windows. The fixture registers one host both as an engine system and as the transport for
 * the game's messages, so a click in the game raises a panel under "HostStandIn" and a click there
 * changes the game. Both video tests start from Fall.
 */
#include <gtest/gtest.h>

#include "app/DesktopHost.h"
#include "campaign/battle/GameManager2D.h"
#include "campaign/battle/ShowVedioWindow.h"
#include "foundation/CampaignScenes.h"
#include "foundation/GameSetting.h"
#include "tests/scenes/CampaignScenesSupport.h"

// The desktop's stand-in for the phone's host, answering the campaign's real screens.
namespace {

class DesktopHostTest : public CampaignSceneTest {
protected:
    void SetUp() override {
        CampaignSceneTest::SetUp();
        engine.AddSystem(&standIn);
        MessageToJava::SetTransport(&standIn);
    }
    // Brings the game to a running video request. The level is chosen before the scene loads, and
    // the frame after the hero's death lets the revive window appear before its button is clicked.
    void Fall() {
        GameSetting::curLevelId = 1;
        Load(CampaignScenes::Battle);
        Frames(2);
        GameManager2D::share.Get()->OnHeroDie();
        Frames(1);
        Click("Canvas/ShowVedioWindow/btn_watch");
    }
    DesktopHost standIn;
};

TEST_F(DesktopHostTest, AVideoRequestPlaysAVideoThatLoadsAndIsWatched) {
    Fall();
    EXPECT_NE(Find("HostStandIn/dim/video"), nullptr);
    // Goes just past the loading time: the video counts as loaded but has not been watched, so no
    // revive is offered yet.
    Seconds(standIn.loadTime + 0.1f);
    EXPECT_TRUE(Get<ShowVedioWindow>("Canvas/ShowVedioWindow")->isLoadVedioSeccess);
    EXPECT_EQ(Find("Canvas/ShowVedioWindow/btn_relive"), nullptr);
    Seconds(standIn.watchTime);
    EXPECT_EQ(Find("HostStandIn"), nullptr) << "the video is over";
    EXPECT_NE(Find("Canvas/ShowVedioWindow/btn_relive"), nullptr) << "watched: the revive may be confirmed";
}

TEST_F(DesktopHostTest, ClosingTheVideoDismissesIt) {
    Fall();
    Seconds(1);
    Click("HostStandIn/dim/btn_close");
    Frames(1);
    EXPECT_EQ(Find("HostStandIn"), nullptr);
    // Closing early leads to another try, not to the revive.
    EXPECT_NE(Find("Canvas/ShowVedioWindow/btn_again"), nullptr);
    EXPECT_EQ(Find("Canvas/ShowVedioWindow/btn_relive"), nullptr);
}

TEST_F(DesktopHostTest, AnExitRequestAsksFirstAndOnlyQuitEndsTheGame) {
    GameSetting::isTest = false;
    Load(CampaignScenes::Start);
    Frames(2);
    Click("Canvas/btn_exit");
    Click("HostStandIn/dim/btn_stay");
    Frames(1);
    EXPECT_FALSE(engine.quitRequested);
    EXPECT_EQ(Find("HostStandIn"), nullptr);
    // Asking a second time shows that staying did not use up the exit button.
    Click("Canvas/btn_exit");
    Click("HostStandIn/dim/btn_quit");
    Frames(1);
    EXPECT_TRUE(engine.quitRequested);
}

}  // namespace
