/*
 * Runs whole battles through the BattleTest fixture and checks them from outside: a test builds a
 * level, steps a counted number of frames, calls the battle manager as a button or the hero would,
 * then reads its fields, the save files and the calls the host received. Sixty frames make one
 * second, so timed rules are checked shortly before and shortly after their deadline. Enemy
 * tables, replaced saves and starting settings go in before Build, because the level is set up
 * there. Tests that loop over cases clear the scene after each one, so that the next Build does
 * not meet the previous battle.
 */
#include <gtest/gtest.h>

#include <functional>
#include <limits>
#include <map>
#include <string>
#include <vector>

#include "campaign/battle/MainCamera.h"
#include "campaign/hero/HeroDate.h"
#include "campaign/hero/HeroMove.h"
#include "campaign/menus/Knapsack.h"
#include "engine/core/Json.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/resources/FileUtil.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "foundation/SaveMoment.h"
#include "foundation/ValueRanges.h"
#include "tests/campaign/battle/BattleTestSupport.h"

namespace {

using Strings = std::vector<std::string>;

// The checks before Frames(1) must hold with no frame run at all. The balance, its two texts, the
// test flag and the joystick are only read after one frame.
TEST_F(BattleTest, CreationReadsTheLevelRowAndStartsTheFight) {
    Build(0);
    EXPECT_TRUE(GameSetting::isGame);
    EXPECT_EQ(s.battle->myTime, 60);
    EXPECT_EQ(s.battle->maxCombo, 5);
    ASSERT_GE(s.battle->bgms.size(), 2u) << "the game's battle music";
    EXPECT_EQ(s.battle->_gameing, s.battle->bgms[1]);
    EXPECT_EQ(s.bgmSource->clip, s.battle->bgms[1]);
    EXPECT_TRUE(s.bgmSource->loop);
    EXPECT_FALSE(s.battle->courseWindow->activeSelf());
    EXPECT_TRUE(s.battle->fightControls->activeSelf());

    // Three pictures lay three tiles 8.53 apart, all showing picture "mapId".
    ASSERT_EQ(s.map->transform.childCount(), 3);
    // Child 2 is the third tile, so with the first one at x 0 it stands two tile widths along, at
    // 17.06.
    EXPECT_FLOAT_EQ(s.map->transform.GetChild(2)->position().x, 2 * 8.53f);
    EXPECT_EQ(s.map->transform.GetChild(0)->gameObject->GetComponent<SpriteRenderer>()->sprite,
              s.battle->mapSprites[1]);

    Frames(1);
    EXPECT_EQ(s.battle->myMoney, 200) << "the balance comes from the profile before the first frame";
    EXPECT_EQ(s.battle->myMoney_text->text, "200");
    EXPECT_EQ(s.battle->myMoney_UI_text->text, "200");
    EXPECT_FALSE(GameSetting::isTest);
    EXPECT_TRUE(s.joystick->enabled());
}

TEST_F(BattleTest, ATutorialLevelWaitsAndClosingTheBagStartsIt) {
    Build(2);
    EXPECT_TRUE(s.battle->isCourse);
    EXPECT_FALSE(GameSetting::isGame);
    EXPECT_TRUE(s.battle->courseWindow->activeSelf());
    EXPECT_FALSE(s.battle->fightControls->activeSelf());
    Frames(1);

    // The bag is opened while isCourse is still set, and it is the closing call that ends the
    // tutorial. Both calls are needed in this order.
    s.battle->OnOpenKnapsackClick();
    EXPECT_TRUE(host.calls.empty()) << "the tutorial's bag does not tell the host";
    s.battle->OnCloseKnapsackClick();
    Frames(1);
    EXPECT_TRUE(GameSetting::isGame);
    EXPECT_FALSE(s.battle->isCourse);
    // The references themselves have to be empty here, which asks for more than a window that is
    // merely switched off.
    EXPECT_FALSE(s.battle->courseWindow);
    EXPECT_FALSE(s.battle->courseBg);
    // Ending the tutorial is saved for levels 0, 1 and 2 alike, not just for level 2, which was
    // played.
    for (const char* id : {"0", "1", "2"}) {
        EXPECT_EQ(Saved("MapInfo", std::string("/Infos/Info[@levelId='") + id + "']", "course"), "0");
    }
}

TEST_F(BattleTest, ALevelWithoutARowDoesNotStart) {
    // Level 7 gets an enemy of its own, so the level row is the one thing it lacks and the log
    // line can only be about that.
    SetEnemies("<level7>" + Row(1001, 5) + "</level7>");
    const std::string log = CaptureLog([&] { Build(7); });
    EXPECT_NE(log.find("no row for level 7"), std::string::npos) << log;
    EXPECT_FALSE(GameSetting::isGame);
    EXPECT_EQ(s.battle->myTime, 0);
    EXPECT_EQ(s.battle->passTime, 0);
    // Two seconds of frames: while the fight is off the clock stays at 0 and the single enemy
    // stays in the queue.
    Frames(120);
    EXPECT_EQ(s.battle->timerTime, 0);
    EXPECT_EQ(s.battle->mSpawnDataList.size(), 1u) << "nothing is placed";
    EXPECT_EQ(s.battle->gameState, GameState::Gaming);
}

// One bad number in the player's level table used to leave the battle unstarted for good.
TEST_F(BattleTest, ALevelRowWithABadNumberStartsWithTheDefaultsValue) {
    // Level 1 has no time attribute and a music value that is no number. Each falls back by itself
    // to the default, while combo 7 and passTime 40 in the same row are kept, so the repair works
    // per value and not per row.
    temp.Put("save/MapInfo.xml", R"(<Infos>
  <Info levelId="0" time="60" mapId="1" music="1" course="0" combo="5" passTime="0"/>
  <Info levelId="1" mapId="0" music="abc" course="0" combo="7" passTime="40"/>
</Infos>)");
    const std::string log = CaptureLog([&] { Build(1); });
    EXPECT_EQ(LineCount(log), 3) << "time, music and the file kept aside: " << log;
    EXPECT_TRUE(GameSetting::isGame);
    EXPECT_EQ(s.battle->myTime, 60);
    EXPECT_EQ(s.battle->myBgmId, 0);
    EXPECT_EQ(s.battle->maxCombo, 7) << "the player's best stays";
    EXPECT_EQ(s.battle->passTime, 40);
    // The replacement for the lacking time is in the saved table as well, not just in the running
    // battle.
    EXPECT_EQ(Saved("MapInfo", "/Infos/Info[@levelId='1']", "time"), "60");
}

// Coins saturate: a gain stops at the most a save holds, a cost never wraps to a fortune.
TEST_F(BattleTest, MoneyArithmeticSaturates) {
    Build(0);
    Frames(1);
    // The balance is 200 at this point, so a plain 32-bit sum would overflow. The later gain of 1
    // shows that a balance at the top stays there.
    s.battle->AddMoney(std::numeric_limits<int32_t>::max());
    s.battle->AddMoney(1);
    EXPECT_EQ(s.battle->myMoney, ValueRanges::money.high);
    s.battle->SaveMyMoneyToXml();
    EXPECT_EQ(Saved("HeroInfo", "/Infos/Info", "money"), std::to_string(ValueRanges::money.high));
    // One such cost from a balance of 0 or more ends no lower than -2147483647, one above the
    // smallest int32. The second cost is what pushes past the floor and shows the balance held
    // there instead of wrapping round to a positive number.
    s.battle->CostMoney(std::numeric_limits<int32_t>::max());
    s.battle->CostMoney(std::numeric_limits<int32_t>::max());
    EXPECT_EQ(s.battle->myMoney, std::numeric_limits<int32_t>::min());
}

// The win follows 2 s after the first 50-frame check that finds no enemy and an empty queue.
TEST_F(BattleTest, TheWinComesTwoSecondsAfterTheCheckThatFindsNoEnemy) {
    SetEnemies("<level0>" + Row(1001, 5) + "</level0>");
    Build(0);
    Frames(60);
    ASSERT_EQ(s.enemyParent->transform.childCount(), 1);
    // The enemy is destroyed directly instead of being beaten by the hero, so the win depends only
    // on the enemy parent being empty and not on how the enemy went.
    engine.scene().Destroy(s.enemyParent->transform.GetChild(0)->gameObject);
    Frames(1);  // frame 61: the enemy is gone; the next check is at frame 100
    ASSERT_EQ(s.enemyParent->transform.childCount(), 0);

    Frames(38);  // frame 99
    EXPECT_FALSE(s.battle->isBug);
    Frames(1);  // frame 100
    EXPECT_TRUE(s.battle->isBug);
    // The check at frame 100 starts the wait, and 2 s are 120 frames. Frame 218 must still be in
    // play and frame 222 must be won, which leaves a small margin round frame 220.
    Frames(118);  // 1.97 s later
    EXPECT_EQ(s.battle->gameState, GameState::Gaming);
    Frames(4);
    EXPECT_EQ(s.battle->gameState, GameState::Wined);
    EXPECT_FALSE(GameSetting::isGame);
    // Five more seconds span several 50-frame checks that would again find no enemy. None of them
    // may announce a second win to the host.
    Frames(300);
    EXPECT_EQ(HostMethods(), Strings{"pass"}) << "one win only";
}

TEST_F(BattleTest, AnInactivePlacedEnemyKeepsTheBattleGoing) {
    SetEnemies("<level0>" + Row(1001, 15) + "</level0>");
    Build(0);
    // Eight of the 50-frame checks fit into 400 frames. Each has to count the switched-off enemy
    // as still present, or the level would be won before the hero reaches it.
    Frames(400);
    EXPECT_FALSE(s.battle->isBug);
    EXPECT_EQ(s.battle->gameState, GameState::Gaming);
}

TEST_F(BattleTest, AHitSeriesFoldsIntoTheBestAfterMoreThanASecond) {
    struct Case {
        int hits;
        int expectedBest;  // the stored best of level 0 is 5
    };
    // The two cases lie either side of the stored best of 5: a series of 3 leaves it alone and a
    // series of 7 replaces it.
    for (const Case c : {Case{3, 5}, Case{7, 7}}) {
        SCOPED_TRACE(c.hits);
        Build(0);
        Frames(1);
        for (int i = 0; i < c.hits; ++i) s.battle->AddHitCount();
        EXPECT_EQ(s.battle->hitCount, c.hits);
        EXPECT_EQ(s.battle->_countText->text, std::to_string(c.hits));
        // The gap has to exceed one second, so at 60 frames the series is still open and maxCombo
        // is untouched. Frame 61 closes it, resets the count and only then compares it with the
        // best.
        Frames(60);  // exactly 1 s: not yet
        EXPECT_TRUE(s.battle->isHit);
        EXPECT_EQ(s.battle->maxCombo, 5);
        Frames(1);
        EXPECT_FALSE(s.battle->isHit);
        EXPECT_EQ(s.battle->hitCount, 0);
        EXPECT_EQ(s.battle->maxCombo, c.expectedBest);
        engine.scene().Clear();
    }
}

TEST_F(BattleTest, AHitRestartsTheSecond) {
    Build(0);
    Frames(1);
    s.battle->AddHitCount();
    Frames(50);
    s.battle->AddHitCount();
    // The first hit is now 100 frames old, about 1.67 s, but the second only 50, about 0.83 s. If
    // the second hit did not restart the gap, the series would have closed and the count would not
    // be 2.
    Frames(50);
    EXPECT_EQ(s.battle->hitCount, 2) << "the second hit reset the gap";
}

// Every way out of a battle saves the balance; the host hears of the ones it cares about.
TEST_F(BattleTest, MoneyIsSavedAtEveryExit) {
    struct Case {
        const char* name;
        std::function<void(GameManager2D&)> action;
        // The calls the host must have received by the end of the action, in order. An empty list
        // means that this exit does not tell the host.
        Strings host;
    };
    const Case cases[] = {
        {"win", [](GameManager2D& b) { b.OnGameWin(); }, {"pass"}},
        {"loss", [](GameManager2D& b) { b.OnGameLose(); }, {"gameOver"}},
        {"restart", [](GameManager2D& b) { b.OnPasueRestartClick(); }, {"restart"}},
        {"menu", [](GameManager2D& b) { b.OnPauseMenuClick(); }, {}},
        {"continue", [](GameManager2D& b) { b.OnGaemResultContinueClick(); }, {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        host.calls.clear();
        // Without this the second case would load the 230 saved by the first, and the expected
        // balance, which starts from 200, would be wrong.
        IOUntility::DeleteFile(SaveFile("HeroInfo"));
        Build(0);
        Frames(1);
        s.battle->AddMoney(50);
        s.battle->CostMoney(20);
        // getMoney adds up gains only, so the cost of 20 does not lower it, while the balance is
        // 200 + 50 - 20 = 230.
        EXPECT_EQ(s.battle->getMoney, 50);
        EXPECT_EQ(s.battle->myMoney_text->text, "230");
        // Only the profile in memory is changed. The exit must save the whole profile, so this
        // value has to reach the file together with the money.
        s.profile->GetHeroInfo()->hp = 175;  // the hero's profile changed during the battle
        c.action(*s.battle);
        EXPECT_EQ(Saved("HeroInfo", "/Infos/Info", "money"), "230");
        EXPECT_EQ(Saved("HeroInfo", "/Infos/Info", "hp"), "175");
        EXPECT_EQ(HostMethods(), c.host);
        Frames(1);  // a scene switch the exit asked for happens here
        engine.scene().Clear();
    }
}

TEST_F(BattleTest, ContinueGoesThroughTheLoadingScreenToTheLevelSelect) {
    Build(1);
    Frames(1);
    s.battle->OnGaemResultContinueClick();
    // Two scenes are involved: NextSceneId 1 is the level select that the loading screen goes on
    // to, while the switch made here is to the loading screen itself, build index 2. passLevelId
    // is the level just played.
    EXPECT_EQ(GameSetting::NextSceneId, 1);
    EXPECT_EQ(GameSetting::passLevelId, 1);
    Frames(1);
    EXPECT_EQ(engine.sceneManager().activeBuildIndex(), 2);
    // The battle's objects go with the scene switch, so the static reference has to read as empty
    // instead of leading to the old manager.
    EXPECT_FALSE(GameManager2D::share);
}

TEST_F(BattleTest, TheBestTimeOnlyDecreasesAndTheFirstWinRecordsIt) {
    struct Case {
        int level;
        float clock;
        const char* expected;
    };
    // Level 0 has no time yet (0), level 1 a best of 40.
    for (const Case c : {Case{0, 55.7f, "55"}, Case{1, 30.5f, "30"}, Case{1, 41.2f, "40"}}) {
        SCOPED_TRACE(c.clock);
        // Level 1 is played twice, and its second case needs the stored best of 40 again, not the
        // 30 that the case before it saved.
        IOUntility::DeleteFile(SaveFile("MapInfo"));
        Build(c.level);
        Frames(1);
        s.battle->timerTime = c.clock;
        s.battle->OnGameWin();
        const std::string row = "/Infos/Info[@levelId='" + std::to_string(c.level) + "']";
        EXPECT_EQ(Saved("MapInfo", row, "passTime"), c.expected);
        // The result panel shows the time of this run even when it is no record: 41 in the last
        // case, where the table keeps 40.
        EXPECT_EQ(s.battle->timeCount->text, std::to_string(static_cast<int>(c.clock)));
        engine.scene().Clear();
    }
}

TEST_F(BattleTest, AWinWritesTheBestComboAndTheResultPanel) {
    Build(0);
    Frames(1);
    for (int i = 0; i < 9; ++i) s.battle->AddHitCount();
    s.battle->AddMoney(12);
    // Just over a second without a hit closes the series of 9, so it has already become the best
    // when the win is saved.
    Frames(62);
    s.battle->OnGameWin();
    EXPECT_EQ(Saved("MapInfo", "/Infos/Info[@levelId='0']", "combo"), "9");
    EXPECT_EQ(s.battle->comboCount->text, "9");
    // The panel shows the coins gained in this battle, 12, and not the balance of 212.
    EXPECT_EQ(s.battle->coinCount->text, "12");
    EXPECT_EQ(s.battle->GameResultTitle->sprite, s.battle->winTitleSprite);
    EXPECT_EQ(s.bgmSource->clip, s.battle->_gameWin);
    EXPECT_FALSE(s.bgmSource->loop);
}

// A kill between a win's file replacements used to leave half of it (the unlock without the coins).
// The win's saves are one moment: inside a moment that never commits, none of them lands.
TEST_F(BattleTest, AWinsSavesLandAsOneMoment) {
    Build(0);
    Frames(1);
    s.battle->AddMoney(40);
    // Asking for the table makes sure its save exists, since the loop below dereferences each file
    // it reads without a check.
    XmlManager::GetXml("levelLock", "/Infos/Info");  // as the level select does
    const std::string files[] = {"MapInfo", "levelLock", "HeroInfo"};
    std::map<std::string, std::string> before;
    for (const std::string& name : files) before[name] = *FileUtil::Read(SaveFile(name));
    {
        // Nothing commits this outer moment before it goes out of scope, which stands for a
        // process killed midway. The win's own saves must wait for the outer one and vanish with
        // it, so the three files are compared whole with their earlier contents.
        SaveMoment interrupted;
        s.battle->OnGameWin();
    }
    for (const std::string& name : files) EXPECT_EQ(*FileUtil::Read(SaveFile(name)), before[name]) << name;
    // The same battle wins again, now with no moment around it, and all three files change hands
    // together: the next level is unlocked, the balance is 200 + 40, and combo keeps its stored 5
    // because no hit was made.
    s.battle->OnGameWin();
    EXPECT_EQ(Saved("levelLock", "/Infos/Info[@id='1']", "lock"), "1");
    EXPECT_EQ(Saved("HeroInfo", "/Infos/Info", "money"), "240");
    EXPECT_EQ(Saved("MapInfo", "/Infos/Info[@levelId='0']", "combo"), "5");
}

TEST_F(BattleTest, AWinUnlocksTheNextLevelWhenItHasARow) {
    struct Case {
        int level;
        Strings locks;
    };
    // Winning level 0 opens level 1 only. Level 2 has the last row, so winning it must neither
    // change a lock nor add a row, which is why the whole list is compared.
    for (const Case& c : {Case{0, {"1", "1", "0"}}, Case{2, {"1", "0", "0"}}}) {
        SCOPED_TRACE(c.level);
        IOUntility::DeleteFile(SaveFile("levelLock"));
        Build(c.level);
        Frames(1);
        s.battle->OnGameWin();
        XmlDocument doc;
        ASSERT_TRUE(doc.Load(SaveFile("levelLock")));
        Strings locks;
        for (const XmlElement& row : doc.SelectNodes("/Infos/Info"))
            locks.push_back(row.GetAttribute("lock"));
        EXPECT_EQ(locks, c.locks);
        engine.scene().Clear();
    }
}

// Arrows point at placed enemies that still stand switched off, seen from the camera.
TEST_F(BattleTest, ArrowsPointTowardTheEnemies) {
    // `ahead` is the expected state of goTips[0] and `back` that of goTips[1]. Both are false when
    // no arrow is due.
    struct Case {
        float enemyX;
        float cameraX;
        bool ahead;
        bool back;
    };
    const Case cases[] = {
        {10, 0, true, false},  // ahead of the view
        // Out of the hero's waking reach (3 units from where it starts), so the enemy sleeps.
        {3.5f, 10, false, true},  // behind it
        {3.5f, 0, false, false},  // on screen
        {25, 17, false, false},   // ahead, but the camera is at its right limit
        {25, 16.9f, true, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.enemyX);
        SetEnemies("<level0>" + Row(1001, c.enemyX) + "</level0>");
        Build(0);
        // The camera stands where the case puts it, not where it would follow the hero.
        s.camera->GetComponent<MainCamera>()->SetEnabled(false);
        s.camera->transform.SetPosition({c.cameraX, 0});
        Frames(50);
        // A precondition: the arrows are for enemies still switched off, so a woken enemy would
        // make the case meaningless.
        ASSERT_FALSE(s.enemyParent->transform.GetChild(0)->gameObject->activeSelf());
        EXPECT_EQ(s.battle->goTips[0]->activeSelf(), c.ahead);
        EXPECT_EQ(s.battle->goTips[1]->activeSelf(), c.back);
        engine.scene().Clear();
    }
}

TEST_F(BattleTest, TheLastEnemyInChildOrderDecidesTheArrow) {
    // Both enemies are out of view on opposite sides, one at 10 and one at -6, and each calls for
    // its own arrow. The second row becomes the later child, so its answer replaces the first and
    // only the back arrow is on.
    SetEnemies("<level0>" + Row(1001, 10) + Row(1001, -6) + "</level0>");
    Build(0);
    Frames(50);
    EXPECT_FALSE(s.battle->goTips[0]->activeSelf());
    EXPECT_TRUE(s.battle->goTips[1]->activeSelf());
}

TEST_F(BattleTest, PauseStopsTheClockAndTheJoystick) {
    Build(0);
    Frames(30);
    const float clock = s.battle->timerTime;
    s.battle->OnPauseClick();
    EXPECT_EQ(Time::timeScale, 0);
    EXPECT_FALSE(s.joystick->enabled());
    // Frames go on while paused, but with a time scale of 0 they add nothing, so the clock can be
    // compared exactly. After closing, 30 frames add half a second. The host hears of the pause
    // and not of its end.
    Frames(30);
    EXPECT_EQ(s.battle->timerTime, clock);
    s.battle->OnPauseCloseClick();
    EXPECT_EQ(Time::timeScale, 1);
    EXPECT_TRUE(s.joystick->enabled());
    Frames(30);
    EXPECT_NEAR(s.battle->timerTime, clock + 0.5f, 1e-3);
    EXPECT_EQ(HostMethods(), Strings{"pause"});
}

TEST_F(BattleTest, TheBagPausesAndTellsTheHostAndTheTutorial) {
    // Takes the tutorial manager's place. The battle reaches it by the registered name
    // Compele_Shop on an object named CourseManager, so both spellings have to match what the
    // battle uses.
    struct TutorialDouble : Component {
        int calls = 0;
        TutorialDouble() { Register("Compele_Shop", &TutorialDouble::Compele_Shop); }
        void Compele_Shop() { ++calls; }
    };
    Build(0);
    auto* tutorial = engine.scene().CreateObject("CourseManager")->AddComponent<TutorialDouble>();
    auto* bag = engine.scene().CreateObject("Knapsack")->AddComponent<Knapsack>();
    Frames(1);
    s.battle->OnOpenKnapsackClick();
    EXPECT_EQ(Time::timeScale, 0);
    EXPECT_TRUE(bag->isShow);
    EXPECT_FALSE(s.joystick->enabled());
    EXPECT_EQ(tutorial->calls, 1);
    s.battle->OnCloseKnapsackClick();
    // Opening the bag again must tell the host again, while closing it sends nothing. Two openings
    // therefore give exactly two entries.
    s.battle->OnOpenKnapsackClick();
    EXPECT_EQ(HostMethods(), (Strings{"shop", "shop"}));
    s.battle->OnCloseKnapsackClick();
    EXPECT_EQ(Time::timeScale, 1);
    EXPECT_FALSE(bag->isShow);
    EXPECT_TRUE(s.joystick->enabled());
}

TEST_F(BattleTest, TheMusicAndSoundToggles) {
    Build(0);
    Frames(1);
    EXPECT_TRUE(s.bgmSource->isPlaying());
    EXPECT_EQ(s.battle->musicToggle->sprite, s.battle->toggle_open);
    EXPECT_EQ(s.battle->soundToggle->sprite, s.battle->toggle_open);

    s.battle->OnToggleMusicClick();
    EXPECT_FALSE(GameSetting::isMusic);
    EXPECT_FALSE(s.bgmSource->isPlaying());
    EXPECT_EQ(s.battle->musicToggle->sprite, s.battle->toggle_close);
    s.battle->OnToggleMusicClick();
    EXPECT_TRUE(s.bgmSource->isPlaying());
    EXPECT_EQ(s.bgmSource->clip, s.battle->_gameing);

    s.battle->OnToggleSoundClick();
    EXPECT_FALSE(GameSetting::isSound);
    EXPECT_EQ(s.battle->soundToggle->sprite, s.battle->toggle_close);
    // Only one frame has run, well short of the half second at which the battle sounds readyGo by
    // itself. The source is therefore silent beforehand, and isPlaying answers for these PlaySound
    // calls alone.
    GameManager2D::PlaySound(s.battle->readyGo);
    EXPECT_FALSE(s.soundSource->isPlaying());
    s.battle->OnToggleSoundClick();
    GameManager2D::PlaySound(s.battle->readyGo);
    EXPECT_TRUE(s.soundSource->isPlaying());
    GameManager2D::PlaySound(nullptr);  // no clip: nothing, no crash
}

TEST_F(BattleTest, MusicSwitchedOnMidBattleAfterStartingOffPlaysTheBattleMusic) {
    // Set before Build, so the battle begins with no music playing. The toggle then has to give
    // the source its clip and loop flag as well, not just resume something started earlier.
    GameSetting::isMusic = false;
    Build(0);
    Frames(1);
    EXPECT_FALSE(s.bgmSource->isPlaying());
    s.battle->OnToggleMusicClick();
    EXPECT_TRUE(s.bgmSource->isPlaying());
    EXPECT_EQ(s.bgmSource->clip, s.battle->_gameing);
    EXPECT_TRUE(s.bgmSource->loop);
}

TEST_F(BattleTest, ReadyGoSoundsHalfASecondIn) {
    Build(0);
    // Half a second is 30 frames, so the source is silent at 29 and playing at 31.
    Frames(29);
    EXPECT_FALSE(s.soundSource->isPlaying());
    Frames(2);
    EXPECT_TRUE(s.soundSource->isPlaying());
}

TEST_F(BattleTest, TheFirstDeathOffersTheReviveTheSecondLoses) {
    Build(0);
    auto* heroMove = engine.scene().CreateObject("Hero")->AddComponent<HeroMove>();
    Frames(1);
    s.battle->AddMoney(7);
    // Puts the hero by hand into the state that a death leaves, so that the revive has something
    // to undo.
    heroMove->canControll = false;
    heroMove->isDead = true;

    s.battle->OnHeroDie();
    EXPECT_FALSE(GameSetting::isGame);
    EXPECT_TRUE(s.battle->showVedioWindow->activeSelf());
    // The first death only stops the fight. The state stays Gaming and the host hears nothing, yet
    // the balance of 200 + 7 is already saved in case the player leaves from the offer.
    EXPECT_EQ(s.battle->gameState, GameState::Gaming);
    EXPECT_EQ(Saved("HeroInfo", "/Infos/Info", "money"), "207");
    EXPECT_TRUE(host.calls.empty());

    s.battle->OnReliveClick();
    EXPECT_TRUE(GameSetting::isGame);
    EXPECT_FALSE(heroMove->isDead) << "the hero was revived";
    EXPECT_TRUE(heroMove->canControll);
    EXPECT_FALSE(s.battle->showVedioWindow->activeSelf());
    // This flag marks the revive as used, and the next death goes straight to the loss.
    EXPECT_TRUE(s.battle->isVedio);
    Frames(10);

    Time::timeScale = 0.2f;  // the hero's death slows time
    s.battle->OnHeroDie();
    EXPECT_FALSE(s.battle->showVedioWindow->activeSelf());
    EXPECT_EQ(s.battle->gameState, GameState::Failed);
    EXPECT_FALSE(heroMove->canControll) << "the hero is locked at the result";
    EXPECT_EQ(HostMethods(), Strings{"gameOver"});
    EXPECT_EQ(s.battle->GameResultTitle->sprite, s.battle->loseTitleSprite);

    // 2 s of scaled time at 0.2 is 10 s of frames.
    Frames(590);
    EXPECT_FALSE(s.battle->isLose);
    Frames(20);
    EXPECT_TRUE(s.battle->isLose);
    EXPECT_EQ(Time::timeScale, 1);
    EXPECT_EQ(s.bgmSource->clip, s.battle->_gameLose);
}

TEST_F(BattleTest, TheBossWarningShowsOnceAndRestartsTheFight) {
    Build(0);
    Frames(1);
    s.battle->ShowBossWarn();
    s.battle->ShowBossWarn();
    EXPECT_TRUE(s.battle->bossWarn->activeSelf());
    // Switched off by hand, so that the true value read below can only come from the warning
    // ending, just over one second after it was shown.
    GameSetting::isGame = false;
    Frames(61);
    EXPECT_FALSE(s.battle->bossWarn->activeSelf());
    EXPECT_TRUE(GameSetting::isGame);
    // The warning is for once per battle, so a call after it has ended must leave it hidden.
    s.battle->ShowBossWarn();
    EXPECT_FALSE(s.battle->bossWarn->activeSelf());
}

TEST_F(BattleTest, StartingAgainAfterTheChallenge) {
    Build(0);
    Frames(1);
    GameSetting::isGame = false;
    s.battle->BUG_StartGame();
    // The restart comes about one second after the call: not yet at frame 58, done by frame 62.
    Frames(58);
    EXPECT_FALSE(GameSetting::isGame);
    Frames(4);
    EXPECT_TRUE(GameSetting::isGame);
}

TEST_F(BattleTest, ProbesShowTheBattle) {
    SetEnemies("<level0>" + Row(1001, 10) + Row(2001, 12) + "</level0>");
    Build(0);
    Frames(50);
    s.battle->AddMoney(3);
    Json out;
    s.battle->OnProbe(out);
    const std::string battle = out.Dump();
    // Only the presence of timerTime is checked, since its value moves with the frames. The rest
    // are exact: the balance is 200 + 3, the queue is empty because both enemies are placed, and
    // only the ahead tip is on as both stand to the right.
    for (const char* key : {"\"timerTime\":", "\"isGame\":true", "\"gameState\":0", "\"myMoney\":203",
                            "\"getMoney\":3", "\"hitCount\":0", "\"maxCombo\":5", "\"queue\":0",
                            "\"timeScale\":1", "\"tipAhead\":true", "\"tipBack\":false"}) {
        EXPECT_NE(battle.find(key), std::string::npos) << key << " in " << battle;
    }
    Json enemies;
    s.waker->OnProbe(enemies);
    const std::string dump = enemies.Dump();
    EXPECT_NE(dump.find(R"({"id":1001,"name":"enemy0","x":10,"y":-1,"active":false})"), std::string::npos)
        << dump;
    EXPECT_NE(dump.find(R"("id":2001,"name":"enemy1")"), std::string::npos) << dump;
}

TEST_F(BattleTest, TheProfileManagerTakesTheHeroDataSlot) {
    Build(0);
    // The component joins after Build, and within one frame the profile must hold this very
    // object.
    auto* heroDate = engine.scene().CreateObject("Hero")->AddComponent<HeroDate>();
    Frames(1);
    EXPECT_EQ(s.profile->_heroDate.Get(), heroDate);
}

}  // namespace
