/*
 * Drives the menu scenes through clicks, pointer input and host messages, and checks the scene,
 * settings and widgets that result. Save files are written before a scene is loaded, so that the
 * level select builds its buttons from them. The scenes hand over to each other through
 * GameSetting: a level button stores the level and the next scene, and the loading screen opens
 * that scene when its bar is full. The helpers of the fixture read the state of the level buttons
 * by their path on the canvas.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <sstream>
#include <vector>

#include "campaign/menus/Loading.h"
#include "campaign/menus/SelectManager.h"
#include "campaign/menus/StartScene.h"
#include "engine/audio/AudioSource.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "engine/ui/Toggle.h"
#include "foundation/CampaignScenes.h"
#include "foundation/GameSetting.h"
#include "foundation/HostCallbacks.h"
#include "foundation/LevelEvent.h"
#include "tests/scenes/CampaignScenesSupport.h"

// The start screen, the level select and the loading screen as the player gets them.
namespace {

// The select shows these three to a page, which gives pages 0 to 3.
constexpr int kLevels = 12;

// "levelLock" with the first `open` levels open.
std::string LockFile(int open) {
    // Despite its name, lock="1" means open: LockFile(3) writes 1 for ids 0 to 2 and 0 for ids 3
    // to 11.
    std::ostringstream xml;
    xml << "<?xml version=\"1.0\" encoding=\"utf-8\"?>\n<Infos>\n";
    for (int i = 0; i < kLevels; ++i)
        xml << "  <Info id=\"" << i << "\" name=\"L" << i << "\" lock=\"" << (i < open ? 1 : 0) << "\" />\n";
    xml << "</Infos>\n";
    return xml.str();
}

// "MapInfo" with a reference time of 100 s everywhere and the given best times (0 for the rest).
std::string MapFile(const std::vector<int>& passTimes) {
    // A list shorter than kLevels is filled up with 0, which stands for a level not yet finished,
    // so MapFile({}) describes a player without any best time.
    std::ostringstream xml;
    xml << "<?xml version=\"1.0\" encoding=\"utf-8\"?>\n<Infos>\n";
    for (int i = 0; i < kLevels; ++i)
        xml << "  <Info levelId=\"" << i
            << "\" time=\"100\" mapId=\"0\" music=\"0\" course=\"0\" combo=\"0\" passTime=\""
            << (i < static_cast<int>(passTimes.size()) ? passTimes[static_cast<size_t>(i)] : 0) << "\" />\n";
    xml << "</Infos>\n";
    return xml.str();
}

class CampaignMenus : public CampaignSceneTest {
protected:
    SelectManager* Select() { return Get<SelectManager>("Canvas/Levels"); }
    std::string Level(int i) const { return "Canvas/Levels/Strip/Level" + std::to_string(i); }
    bool Open(int i) { return Get<Button>(Level(i))->interactable(); }
    // Relies on Find giving null for a grade that is not shown; the arrows of the page test are
    // checked the same way.
    bool GradeShown(int i) { return Find(Level(i) + "/score") != nullptr; }
    // Finds the grade by looking up the shown sprite in the select's own list, where 0 is the S
    // and 3 the C. The result is -1 both when there is no grade image and when its sprite is not
    // in the list.
    int Grade(int i) {
        const Image* score = Get<Image>(Level(i) + "/score");
        if (!score) return -1;
        const SelectManager* m = Select();
        for (size_t g = 0; g < m->sprites_score.size(); ++g)
            if (score->sprite == m->sprites_score[g]) return static_cast<int>(g);
        return -1;
    }
    float Offset() { return Get<RectTransform>("Canvas/Levels/Strip")->anchoredPosition().x; }
};

TEST_F(CampaignMenus, TheFirstStartScreenKeepsStartFromTheHostAndLaterOnesSendIt) {
    Load(CampaignScenes::Start);
    Frames(2);
    EXPECT_FALSE(HostWasCalled("start")) << "test mode still holds at launch";
    EXPECT_FALSE(GameSetting::isTest);
    // The first screen has switched test mode off by now, so the second load is the one that
    // reaches the host.
    Load(CampaignScenes::Start);
    Frames(1);
    EXPECT_TRUE(HostWasCalled("start"));
}

TEST_F(CampaignMenus, TheStartScreenLeadsToTheLevelSelectAndItsHostButtonsCallTheHost) {
    GameSetting::isTest = false;
    Load(CampaignScenes::Start);
    Frames(2);
    Click("Canvas/btn_exit");
    Click("Canvas/btn_more");
    EXPECT_TRUE(HostWasCalled("exit"));
    EXPECT_TRUE(HostWasCalled("moreGame"));
    Click("Canvas/btn_start");
    EXPECT_EQ(SceneNow(), CampaignScenes::LevelSelect);
}

TEST_F(CampaignMenus, TheStartScreenOpensTheOtherModesOnTheirFirstScreens) {
    for (GameMode mode : {GameMode::Championship, GameMode::Classic}) {
        // Needed on each pass: the click of the previous one left the engine in another mode, and
        // the start screen belongs to the campaign.
        engine.sceneManager().SetMode(GameMode::Campaign);
        Load(CampaignScenes::Start);
        Frames(1);
        Click(mode == GameMode::Championship ? "Canvas/btn_championship" : "Canvas/btn_classic");
        EXPECT_EQ(engine.sceneManager().mode(), mode);
        EXPECT_EQ(SceneNow(), 0);
    }
}

TEST_F(CampaignMenus, OnlyExactlyTrueFromTheHostQuitsTheGame) {
    Load(CampaignScenes::Start);
    Frames(1);
    // The refused answers come first, because once "true" has set quitRequested the flag could no
    // longer show that they were ignored.
    for (const char* answer : {"false", "True", "", "TRUE"}) {
        HostCallbacks::Deliver("StartScene", "ExitFromJava", answer);
        EXPECT_FALSE(engine.quitRequested) << answer;
    }
    HostCallbacks::Deliver("StartScene", "ExitFromJava", "true");
    EXPECT_TRUE(engine.quitRequested);
}

TEST_F(CampaignMenus, TheMusicSwitchIsTheBattlesSetting) {
    Load(CampaignScenes::Start);
    Frames(2);
    auto* music = Get<AudioSource>("Canvas/StartScene");
    EXPECT_TRUE(music->isPlaying());
    // One click has to change three things together: the stored setting, the playing source and
    // the picture on the button.
    Click("Canvas/btn_music");
    EXPECT_FALSE(GameSetting::isMusic);
    EXPECT_FALSE(music->isPlaying());
    EXPECT_EQ(Get<Image>("Canvas/btn_music")->sprite, Get<StartScene>("Canvas/StartScene")->musicClose);
}

TEST_F(CampaignMenus, OpenLevelsShowTheirGradeTheNewestPulsesWithoutOneAndLockedOnesCannotBePressed) {
    // Best times against a reference of 100 s: 29 is an S, 59 a C.
    WriteSave("levelLock", LockFile(3));
    // With the reference of 100, the time 29 gives grade index 0 and 59 gives index 3, while 0
    // gives no grade although the level is open.
    WriteSave("MapInfo", MapFile({29, 59, 0}));
    Load(CampaignScenes::LevelSelect);
    Frames(2);
    EXPECT_TRUE(Open(0) && Open(1) && Open(2));
    EXPECT_EQ(Grade(0), 0);
    EXPECT_EQ(Grade(1), 3);
    EXPECT_FALSE(GradeShown(2)) << "the newest level has not been finished";
    // Gives the pulse time to move the scale away from 1. Level 1 is open as well but finished, so
    // it has to stay at exactly 1.
    Frames(10);
    EXPECT_GT(Find(Level(2))->transform.localScale().x, 1.0f) << "the newest level pulses";
    EXPECT_FLOAT_EQ(Find(Level(1))->transform.localScale().x, 1.0f);
    for (int i = 3; i < kLevels; ++i) {
        EXPECT_FALSE(Open(i)) << i;
        EXPECT_FALSE(GradeShown(i)) << i;
        EXPECT_EQ(Get<Image>(Level(i))->sprite, Select()->sprite_levelLock);
    }
    EXPECT_FALSE(Get<Button>("Canvas/btn_more")->interactable());
    Click(Level(3));
    EXPECT_EQ(SceneNow(), CampaignScenes::LevelSelect) << "a locked level does not start";
}

TEST_F(CampaignMenus, ALevelButtonStartsItsBattleThroughTheLoadingScreen) {
    WriteSave("levelLock", LockFile(3));
    Load(CampaignScenes::LevelSelect);
    Frames(2);
    Click(Level(1));
    EXPECT_EQ(SceneNow(), CampaignScenes::Loading);
    // The click leads to the loading screen, not to the battle, so the choice is checked in the
    // two settings that the loading screen and the battle start from.
    EXPECT_EQ(GameSetting::NextSceneId, CampaignScenes::Battle);
    EXPECT_EQ(GameSetting::curLevelId, 1);
}

TEST_F(CampaignMenus, WithEveryLevelOpenNothingPulsesAndTheMoreButtonWorks) {
    WriteSave("levelLock", LockFile(kLevels));
    Load(CampaignScenes::LevelSelect);
    // The pulse of a newest level is visible after 12 frames in the test of open levels, so 20
    // frames are enough to notice one here.
    Frames(20);
    for (int i = 0; i < kLevels; ++i) EXPECT_FLOAT_EQ(Find(Level(i))->transform.localScale().x, 1.0f) << i;
    EXPECT_TRUE(Get<Button>("Canvas/btn_more")->interactable());
}

TEST_F(CampaignMenus, TheSelectOpensOnThePageOfTheLevelLastFinished) {
    struct Case {
        int passLevelId, page;
    };
    // The page is the level divided by three, rounded down: 4 gives 1, 8 gives 2, and 9 and 11
    // give 3. The value -1 is a case of its own and opens the last page.
    for (const Case c :
         {Case{0, 0}, Case{2, 0}, Case{4, 1}, Case{8, 2}, Case{9, 3}, Case{11, 3}, Case{-1, 3}}) {
        GameSetting::passLevelId = c.passLevelId;
        Load(CampaignScenes::LevelSelect);
        Frames(2);
        EXPECT_EQ(Select()->pageIndex, c.page) << c.passLevelId;
        // Each page is 480 wide and the strip moves left, so page 2 rests at -960.
        EXPECT_FLOAT_EQ(Offset(), -480.0f * c.page) << c.passLevelId;
        EXPECT_TRUE(Get<Toggle>("Canvas/Pages/dot" + std::to_string(c.page))->isOn()) << c.passLevelId;
        EXPECT_EQ(Find("Canvas/btn_back") != nullptr, c.page > 0) << c.passLevelId;
        EXPECT_EQ(Find("Canvas/btn_next") != nullptr, c.page < 3) << c.passLevelId;
    }
}

TEST_F(CampaignMenus, TheArrowsTurnOnePageAtATimeAndASwipeTurnsOneToo) {
    Load(CampaignScenes::LevelSelect);
    Frames(2);
    Click("Canvas/btn_next");
    Click("Canvas/btn_next");  // during the slide: ignored
    // Lets the slide finish, since input during it is ignored and the offset is exact only at
    // rest.
    Seconds(1);
    EXPECT_EQ(Select()->pageIndex, 1);
    EXPECT_FLOAT_EQ(Offset(), -480);
    EXPECT_TRUE(Get<Toggle>("Canvas/Pages/dot1")->isOn());
    EXPECT_FALSE(Get<Toggle>("Canvas/Pages/dot0")->isOn());

    // A finger drawn from right to left across the strip turns to the next page.
    const RectTransform* window = Get<RectTransform>("Canvas/Levels");
    Vector2 centre;
    // The pointer takes window coordinates, so the middle of the strip's viewport is converted
    // first and the swipe is laid out around it.
    ASSERT_TRUE(RectTransformUtility::CentreToWindowPoint(*window, centre));
    Input::QueuePointer(centre + Vector2{150, 0}, true);
    Frames(1);
    // Six moves of 50 carry the finger from 150 right of the centre to 150 left of it. A frame
    // runs after the press and after each move, so the drag arrives as a movement and not as a
    // single jump.
    for (int step = 1; step <= 6; ++step) {
        Input::QueuePointerMove(centre + Vector2{150 - 50.0f * step, 0});
        Frames(1);
    }
    Input::QueuePointer(centre + Vector2{-150, 0}, false);
    Frames(1);
    Seconds(1);
    EXPECT_EQ(Select()->pageIndex, 2);
    // The finger went down and up over level buttons, so a swipe must not count as a press on one
    // of them.
    EXPECT_EQ(SceneNow(), CampaignScenes::LevelSelect) << "the swipe started no level";

    Click("Canvas/btn_back");
    Seconds(1);
    EXPECT_EQ(Select()->pageIndex, 1);
}

TEST_F(CampaignMenus, ADamagedOrHandEditedFileStillOpensTheLevelSelect) {
    struct Case {
        const char* what;
        const char* lock;
        const char* map;
        const char* keptAside;  // the file set aside as it was, if any
    };
    // A null lock or map means that the file is not written at all, so each case starts with just
    // the one file it is about.
    const Case cases[] = {
        {"levelLock is not XML", "<Infos><Info id=", nullptr, "levelLock"},
        {"MapInfo is not XML", nullptr, "garbage", "MapInfo"},
        {"a best time is not a number", nullptr,
         "<Infos><Info levelId=\"0\" time=\"100\" mapId=\"0\" music=\"0\" course=\"0\" combo=\"0\" "
         "passTime=\"abc\"/></Infos>",
         "MapInfo"},
        {"the first level is marked locked and rows are missing",
         "<Infos><Info id=\"0\" name=\"a\" lock=\"0\"/><Info id=\"1\" name=\"b\" lock=\"0\"/></Infos>",
         nullptr, nullptr},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // Clears what the previous case left, including a ".damaged" copy that would let the check
        // below pass without a new one being made.
        std::filesystem::remove_all(saveFolder());
        if (c.lock) WriteSave("levelLock", c.lock);
        if (c.map) WriteSave("MapInfo", c.map);
        Load(CampaignScenes::LevelSelect);
        Frames(2);
        EXPECT_TRUE(Open(0)) << "the first level can always be played";
        // A file that cannot be read must not open everything either; the last level stays shut.
        EXPECT_FALSE(Open(kLevels - 1));
        if (c.keptAside) {
            EXPECT_TRUE(std::filesystem::exists(SaveFile(c.keptAside) + ".damaged"));
        }
        Click(Level(0));
        EXPECT_EQ(SceneNow(), CampaignScenes::Loading);
    }
}

TEST_F(CampaignMenus, TheLoadingBarClimbsAPercentAFrameNeverAheadOfTheLoadAndThenTheBattleOpens) {
    WriteSave("MapInfo", MapFile({}));
    GameSetting::NextSceneId = CampaignScenes::Battle;
    GameSetting::curLevelId = 1;
    Load(CampaignScenes::Loading);
    auto* loading = Get<Loading>("Canvas/Loading");
    int frames = 0;
    uint32_t last = 0;
    // The cap makes a load that never finishes fail at the scene check below instead of hanging
    // the run.
    while (SceneNow() == CampaignScenes::Loading && frames < 300) {
        Frames(1);
        ++frames;
        // Once the battle has opened, the loading pointer belongs to a screen that is gone, so the
        // loop must leave before reading it.
        if (SceneNow() != CampaignScenes::Loading) break;
        const float progress = loading->async->progress;
        // The bar may show no more than the load has reached: at a progress of 0.42 the limit is
        // 42, and from 0.9 on it is 100.
        EXPECT_LE(loading->_nowprocess, progress >= 0.9f ? 100u : static_cast<uint32_t>(progress * 100));
        EXPECT_LE(loading->_nowprocess, last + 1);
        last = loading->_nowprocess;
    }
    EXPECT_EQ(SceneNow(), CampaignScenes::Battle);
    EXPECT_GE(frames, 100) << "the bar fills over at least 100 frames";
    // The ten frames above the 100 that the bar needs leave room for starting the load and
    // changing the scene.
    EXPECT_LE(frames, 110);
}

TEST_F(CampaignMenus, TheLoadingTextCyclesOnceASecond) {
    GameSetting::NextSceneId = CampaignScenes::Start;
    Load(CampaignScenes::Loading);
    auto* text = Get<Text>("Canvas/loadingText");
    struct Step {
        float at;
        const char* text;
    };
    // The steps give times since the load, so only the difference is waited: 0.15, 0.2, 0.3 and
    // 0.5 s. The last step lies one second after the first and must show the same text. At 60
    // frames a second 1.15 s is 69 frames, fewer than the bar needs, so the loading screen is
    // still up.
    float now = 0;
    for (const Step step : {Step{0.15f, "Loading."}, Step{0.35f, "Loading.."}, Step{0.65f, "Loading..."},
                            Step{1.15f, "Loading."}}) {
        Seconds(step.at - now);
        now = step.at;
        EXPECT_EQ(text->text, step.text) << step.at;
    }
}

}  // namespace
