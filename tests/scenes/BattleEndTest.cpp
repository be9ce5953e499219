/*
 * Each test ends a battle through the manager's own OnGameWin or OnHeroDie, clicks the buttons and
 * lets game time run before it looks at the screen. A win leads to the result panel, which pays
 * the bonus and counts the coins up. A first fall opens the revive window, whose watch button
 * sends a request to a recording host, and the test then plays the host by delivering answers. The
 * manager's isVedio remembers that the revive is spent, so a fall after that loses the battle.
 */
#include <gtest/gtest.h>

#include <string>

#include "campaign/battle/GameManager2D.h"
#include "campaign/battle/GameReslut.h"
#include "campaign/battle/ScoreManager.h"
#include "campaign/battle/ScoreRule.h"
#include "campaign/battle/ShowVedioWindow.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "foundation/CampaignScenes.h"
#include "foundation/GameSetting.h"
#include "foundation/HostCallbacks.h"
#include "tests/scenes/CampaignScenesSupport.h"

// The end of a battle in the battle scene the player gets: the graded result panel with its
// bonus, and the revive offer with the host's answers.
namespace {

// A limit belongs to the grade after it: 29 of 100 is grade 0 and 30 is grade 1. 3 of 10 gives the
// same grade as 30 of 100, so the share counts and not the seconds. A reference time of 0 gives
// the last grade, with no division by zero.
TEST(ScoreRuleTest, GradesAreShareOfTheReferenceTimeWithEachLimitInTheNextGrade) {
    struct Case {
        int allTime, passTime, grade;
    };
    for (const Case c : {Case{100, 0, 0}, Case{100, 29, 0}, Case{100, 30, 1}, Case{100, 39, 1},
                         Case{100, 40, 2}, Case{100, 50, 3}, Case{100, 59, 3}, Case{100, 60, 4},
                         Case{100, 500, 4}, Case{10, 3, 1}, Case{0, 0, 4}})
        EXPECT_EQ(ScoreRule::GetScoreGrade(c.allTime, c.passTime), c.grade)
            << c.passTime << " of " << c.allTime;
}

class BattleEnd : public CampaignSceneTest {
protected:
    void SetUp() override {
        CampaignSceneTest::SetUp();
        // Set before the load, so the scene opens as level 1.
        GameSetting::curLevelId = 1;
        Load(CampaignScenes::Battle);
        // The scene's start-up code needs these frames before its manager is used.
        Frames(2);
        battle = GameManager2D::share.Get();
        ASSERT_NE(battle, nullptr);
    }
    std::string TextOf(const std::string& path) { return Get<Text>(path)->text; }
    // A null result counts as hidden, and a wrong path may look the same, so take care with names
    // in the negative checks.
    bool Shown(const std::string& path) { return Find(path) != nullptr; }
    ShowVedioWindow* Window() { return Get<ShowVedioWindow>("Canvas/ShowVedioWindow"); }
    // The receiver is looked up from the method's name, so the caller need not know which object
    // listens.
    void Answer(const std::string& method, const std::string& text) {
        HostCallbacks::Deliver(HostCallbacks::ReceiverOf(method), method, text);
    }
    // Counts from the start of the test, so a second request shows as 2 and not as 1 again.
    int VideoRequests() {
        int n = 0;
        for (const auto& c : host.calls) n += c.method == "playVedio";
        return n;
    }

    GameManager2D* battle = nullptr;
};

// The bonus is the grade's percentage of the coins gained, without the fraction: 20 at 50% pays
// 10, 40 at 15% pays 6, and 37 at 10% pays 3. The balance and the gained sum are raised in full
// while the panel is still counting, so leaving early costs the player nothing.
TEST_F(BattleEnd, AWinIsGradedAndPaysTheGradesShareOfTheCoinsCountedUp) {
    struct Case {
        float time;
        int gained, grade, bonus;
        const char* label;
    };
    const Case cases[] = {
        {29.9f, 20, 0, 10, "+50%"},                             // 29 whole seconds of 100: S
        {30.0f, 20, 1, 6, "+30%"},                              // exactly 0.3 of the reference is an A
        {45.0f, 40, 2, 6, "+15%"},  {55.0f, 37, 3, 3, "+10%"},  // a tenth of 37, truncated
        {80.0f, 40, 4, 2, "+5%"},   {80.0f, 0, 4, 100, "+5%"},  // nothing gained still pays 100
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.time);
        Load(CampaignScenes::Battle);
        Frames(2);
        // Loading the scene replaces its manager, so the pointer from SetUp or the round before
        // must not be used again.
        battle = GameManager2D::share.Get();
        battle->myTime = 100;
        battle->timerTime = c.time;
        battle->getMoney = c.gained;
        // Read before the win, because the bonus is already in the balance at the next look.
        const int balance = battle->myMoney;
        battle->OnGameWin();
        EXPECT_EQ(TextOf("Canvas/GameResult/coinCount"), std::to_string(c.gained));
        Seconds(0.5f);  // the panel has come in: the grade shows and the count-up starts
        const auto* score = Get<Image>("Canvas/GameResult/score");
        ASSERT_NE(score, nullptr);
        EXPECT_EQ(score->sprite,
                  Get<ScoreManager>("Canvas/GameResult")->scoreSprites[static_cast<size_t>(c.grade)]);
        EXPECT_EQ(TextOf("Canvas/GameResult/plusCoin"), c.label);
        EXPECT_EQ(battle->myMoney, balance + c.bonus) << "paid at once";
        EXPECT_EQ(battle->getMoney, c.gained + c.bonus);
        // The largest bonus, 100, takes a hundred frames at one coin each, about 1.7 seconds, so
        // this is enough for each case.
        Seconds(2.5f);
        EXPECT_EQ(TextOf("Canvas/GameResult/coinCount"), std::to_string(c.gained + c.bonus)) << "counted up";
    }
}

TEST_F(BattleEnd, ATapShowsTheFinalFigureAtOnceAndStopsTheCount) {
    battle->myTime = 100;
    battle->timerTime = 80;
    battle->getMoney = 0;  // a bonus of 100: a hundred frames of counting
    battle->OnGameWin();
    Seconds(0.5f);
    // The count must still be running here, or the tap below would prove nothing.
    ASSERT_NE(TextOf("Canvas/GameResult/coinCount"), "100");
    Click("Canvas/GameResult/board");
    EXPECT_EQ(TextOf("Canvas/GameResult/coinCount"), "100");
    // Longer than the whole count would take, so a count still running would have changed the
    // figure.
    Seconds(2);
    EXPECT_EQ(TextOf("Canvas/GameResult/coinCount"), "100") << "no count after the tap";
    EXPECT_TRUE(Get<GameReslut>("Canvas/GameResult")->isSkin);
}

TEST_F(BattleEnd, ALostBattleShowsNoGradePaysNoBonusAndLeadsBackWithoutOpeningANewLevel) {
    battle->isVedio = true;  // the revive was used: the next fall loses
    const int balance = battle->myMoney;
    battle->OnHeroDie();
    // The panel does not come up at once after the fall, so the test gives it time.
    Seconds(3);
    EXPECT_TRUE(Shown("Canvas/GameResult"));
    EXPECT_FALSE(Shown("Canvas/GameResult/score"));
    EXPECT_EQ(TextOf("Canvas/GameResult/plusCoin"), "");
    EXPECT_EQ(battle->myMoney, balance);
    Click("Canvas/GameResult/btn_continue");
    // The way back passes through the loading scene, and NextSceneId tells that scene where to go.
    EXPECT_EQ(SceneNow(), CampaignScenes::Loading);
    EXPECT_EQ(GameSetting::NextSceneId, CampaignScenes::LevelSelect);
    EXPECT_EQ(GameSetting::passLevelId, 1);
    XmlNodeList locks = XmlManager::GetXml("levelLock", "/Infos/Info");
    EXPECT_EQ(locks[2].GetAttribute("lock"), "0") << "level 2 stays locked";
}

TEST_F(BattleEnd, ThePauseButtonDoesNothingWhileTheResultPanelIsUp) {
    Click("Canvas/btn_pause");
    // Shows first that the button works, so its later silence comes from the panel. The resume
    // click sets time running again before the win.
    EXPECT_EQ(Time::timeScale, 0) << "before the end the pause button pauses";
    Click("Canvas/PauseMenu/panel/btn_resume");
    battle->OnGameWin();
    Seconds(1);
    Click("Canvas/btn_pause");
    EXPECT_EQ(Time::timeScale, 1);
    EXPECT_FALSE(Shown("Canvas/PauseMenu"));
}

TEST_F(BattleEnd, TheFirstFallOffersTheReviveWithItsOwnWordsAndButtons) {
    battle->OnHeroDie();
    Frames(1);
    ASSERT_TRUE(Shown("Canvas/ShowVedioWindow"));
    EXPECT_EQ(TextOf("Canvas/ShowVedioWindow/title"), "Watching Video Ads can revive");
    EXPECT_TRUE(Shown("Canvas/ShowVedioWindow/btn_watch"));
    EXPECT_TRUE(Shown("Canvas/ShowVedioWindow/btn_decline"));
    for (const char* hidden : {"btn_relive", "btn_menu", "btn_again", "btn_quit", "count"})
        EXPECT_FALSE(Shown(std::string("Canvas/ShowVedioWindow/") + hidden)) << hidden;
    // The battle is held and not yet lost: isGame stops play while the state stays Gaming, so a
    // revive can go on from here.
    EXPECT_EQ(battle->gameState, GameState::Gaming);
    EXPECT_FALSE(GameSetting::isGame);
}

TEST_F(BattleEnd, WithoutTheHostTheCountDownEndsInTheFailureAndTheMenuButton) {
    battle->OnHeroDie();
    Frames(1);
    Click("Canvas/ShowVedioWindow/btn_watch");
    // Calls the handler itself and not the button, so it is the handler that must ignore the
    // repeat.
    Window()->OnOkClick();  // a second press while the request runs
    EXPECT_EQ(VideoRequests(), 1);
    EXPECT_EQ(TextOf("Canvas/ShowVedioWindow/title"), "Loading Video……");
    // The count starts from 5 and has already taken its first step, so 4 is the first figure seen.
    // By the third second from here the failure text has replaced it.
    EXPECT_EQ(TextOf("Canvas/ShowVedioWindow/count"), "4");
    Seconds(1);
    EXPECT_EQ(TextOf("Canvas/ShowVedioWindow/count"), "3");
    Seconds(1);
    EXPECT_EQ(TextOf("Canvas/ShowVedioWindow/count"), "2");
    Seconds(1);
    EXPECT_EQ(TextOf("Canvas/ShowVedioWindow/title"), "Sorry , Video Ads Loading Failed . Go to Menu!");
    EXPECT_TRUE(Shown("Canvas/ShowVedioWindow/btn_menu"));
    EXPECT_FALSE(Shown("Canvas/ShowVedioWindow/count"));

    // A load report after the failure changes nothing; a watched report still offers the revive.
    Answer("LoadVedioSeccessFromJava", "true");
    Seconds(2);
    EXPECT_EQ(TextOf("Canvas/ShowVedioWindow/title"), "Sorry , Video Ads Loading Failed . Go to Menu!");
    // The watched answer is accepted even after the failure, so a player whose report comes late
    // still gets the revive.
    Answer("ReliveFromJava", "true");
    EXPECT_TRUE(Shown("Canvas/ShowVedioWindow/btn_relive"));
    Click("Canvas/ShowVedioWindow/btn_menu");
    EXPECT_EQ(SceneNow(), CampaignScenes::Start);
}

TEST_F(BattleEnd, AWatchedVideoRevivesTheHeroOnceAndADismissedOneMayBeTriedAgain) {
    battle->OnHeroDie();
    Frames(1);
    Click("Canvas/ShowVedioWindow/btn_watch");
    Answer("LoadVedioSeccessFromJava", "true");
    Seconds(0.5f);
    // The answer is compared letter for letter, so "True" counts neither as watched nor as
    // dismissed.
    Answer("ReliveFromJava", "True");  // not the word the host uses: nothing
    EXPECT_FALSE(Shown("Canvas/ShowVedioWindow/btn_again"));
    Answer("ReliveFromJava", "false");
    EXPECT_EQ(TextOf("Canvas/ShowVedioWindow/title"), "Video Ads Dismissed, You Can't Revive,Try Again?");
    EXPECT_TRUE(Shown("Canvas/ShowVedioWindow/btn_again"));
    EXPECT_TRUE(Shown("Canvas/ShowVedioWindow/btn_quit"));
    // The flag that blocks a second request is cleared again, which lets btn_again send a new one.
    EXPECT_FALSE(Window()->isClick);
    // Longer than the whole count-down, so one still running would have ended in the failure and
    // its menu button.
    Seconds(5);
    EXPECT_FALSE(Shown("Canvas/ShowVedioWindow/btn_menu")) << "the loaded ad's count-down has stopped";

    Click("Canvas/ShowVedioWindow/btn_again");
    EXPECT_EQ(VideoRequests(), 2);
    EXPECT_EQ(TextOf("Canvas/ShowVedioWindow/count"), "4") << "each request counts from 5 again";
    Answer("LoadVedioSeccessFromJava", "true");
    Seconds(1);
    Answer("ReliveFromJava", "true");
    EXPECT_EQ(TextOf("Canvas/ShowVedioWindow/title"), "Video Ad completed.You Can Revive Now!");
    Click("Canvas/ShowVedioWindow/btn_relive");
    EXPECT_FALSE(Shown("Canvas/ShowVedioWindow"));
    // Set by the revive. The next fall checks it and goes straight to Failed without the window.
    EXPECT_TRUE(battle->isVedio);
    EXPECT_TRUE(GameSetting::isGame);

    battle->OnHeroDie();
    Frames(1);
    EXPECT_FALSE(Shown("Canvas/ShowVedioWindow")) << "one revive per battle";
    EXPECT_EQ(battle->gameState, GameState::Failed);
}

TEST_F(BattleEnd, InTestModeTheWindowPlaysTheHostItself) {
    battle->OnHeroDie();
    Frames(1);
    // Switched on only now, so the fall is the usual one and just the request takes the test path.
    GameSetting::isTest = true;
    Click("Canvas/ShowVedioWindow/btn_watch");
    EXPECT_EQ(VideoRequests(), 0) << "test mode reaches no host";
    // Without a host the window sets its own answers on a timer: the video counts as loaded by 2.1
    // seconds and as watched by 5.1, when the revive button appears.
    Seconds(2.1f);
    EXPECT_TRUE(Window()->isLoadVedioSeccess);
    EXPECT_FALSE(Shown("Canvas/ShowVedioWindow/btn_relive"));
    Seconds(3);
    EXPECT_TRUE(Shown("Canvas/ShowVedioWindow/btn_relive"));
}

// Declining goes straight to the start screen, unlike a lost battle, whose continue button leads
// through the loading scene to the level select.
TEST_F(BattleEnd, DecliningTheReviveLeavesForTheStartScreen) {
    battle->OnHeroDie();
    Frames(1);
    Click("Canvas/ShowVedioWindow/btn_decline");
    EXPECT_EQ(SceneNow(), CampaignScenes::Start);
}

}  // namespace
