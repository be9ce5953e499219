/*
 * Drives the championship's menu and select scenes with simulated clicks, starting from a ladder
 * file written to the player's save folder. Results are read from which objects are active, from
 * the static fields of SP_GameSetting, from the recorded host calls and from the saved file. The
 * ladder file has to be written before the select scene is loaded.
 */
#include <gtest/gtest.h>

#include <fstream>
#include <sstream>
#include <string>

#include "championship/SP_MainMenu.h"
#include "championship/SP_SelectManager.h"
#include "engine/ui/Image.h"
#include "foundation/SP_GameSetting.h"
#include "tests/scenes/CampaignScenesSupport.h"

// The championship's main menu and boss select screen as the player gets them.
namespace {

constexpr int kRungs = 6;

// "LevelLock" with the first `open` rungs open.
std::string LadderFile(int open) {
    std::ostringstream xml;
    xml << "<?xml version=\"1.0\" encoding=\"utf-8\"?>\n<Infos>\n";
    // Ids count from 0, so with `open` 3 the rungs 0 to 2 get unLock 1 and the rungs 3 to 5 get 0.
    for (int i = 0; i < kRungs; ++i)
        xml << "  <Info id=\"" << i << "\" name=\"R" << i << "\" unLock=\"" << (i < open ? 1 : 0)
            << "\" />\n";
    xml << "</Infos>\n";
    return xml.str();
}

class LadderScenes : public CampaignSceneTest {
protected:
    // The base SetUp chooses campaign mode, so the championship has to be chosen after it. The
    // settings are static and outlive a test, hence the reset here and again in TearDown.
    void SetUp() override {
        CampaignSceneTest::SetUp();
        SP_GameSetting::ResetToDefaults();
        engine.sceneManager().SetMode(GameMode::Championship);
    }
    void TearDown() override {
        SP_GameSetting::ResetToDefaults();
        CampaignSceneTest::TearDown();
    }
    std::string Rung(int i) const { return "Canvas/Ladder/rung" + std::to_string(i); }
    // False for an object that is not found as well as for one that is hidden, itself or through a
    // parent.
    bool Shown(const std::string& path) {
        const GameObject* go = Find(path);
        return go && go->activeInHierarchy();
    }
    // A file that cannot be opened reads as empty text.
    std::string ReadSave(const std::string& name) {
        std::ifstream in(SaveFile(name));
        std::stringstream text;
        text << in.rdbuf();
        return text.str();
    }
    void OpenSelect(int open) {
        WriteSave("LevelLock", LadderFile(open));
        Load(SP_GameSetting::scene_select);
        Frames(2);
    }
};

TEST_F(LadderScenes, TheSelectScreenShowsTheOpenRungsAndHighlightsTheNewest) {
    // The newest open rung is `open` - 1, so 3 open rungs highlight rung 2. With all six open no
    // rung is highlighted and btn_more appears instead.
    const struct {
        int open;
        int highlighted;  // -1: none
        bool more;
    } cases[] = {{1, 0, false}, {3, 2, false}, {kRungs, -1, true}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.open);
        OpenSelect(c.open);
        for (int i = 0; i < kRungs; ++i) {
            EXPECT_EQ(Shown(Rung(i)), i < c.open) << i;
            EXPECT_EQ(Shown(Rung(i) + "/effect"), i == c.highlighted) << i;
        }
        EXPECT_EQ(Shown("Canvas/btn_more"), c.more);
    }
}

TEST_F(LadderScenes, ARungStartsItsBossThroughTheLoadingScreen) {
    OpenSelect(3);
    Click(Rung(2) + "/icon");
    // Click has already run one frame for the press and one for the lift; the scene is read a
    // frame later.
    Frames(1);
    EXPECT_EQ(SceneNow(), SP_GameSetting::scene_loading);
    // Boss ids start at 3001 for rung 0, so rung 2 gives 3003. curLevelId keeps the rung, while
    // nextLevelId holds the build index of the scene to load next.
    EXPECT_EQ(SP_GameSetting::curEnemyId, 3003);
    EXPECT_EQ(SP_GameSetting::curLevelId, 2);
    EXPECT_EQ(SP_GameSetting::nextLevelId, SP_GameSetting::scene_play);
    EXPECT_TRUE(HostWasCalled("levelStart"));
}

TEST_F(LadderScenes, WinningTheLastRungLeavesTheFileAsItWas) {
    OpenSelect(kRungs);
    // The last rung has id 5, so 6 matches no entry in the file.
    SP_SelectManager::SetLevel(kRungs);
    const std::string after = ReadSave("LevelLock");
    EXPECT_EQ(after.find("unLock=\"0\""), std::string::npos) << after;
    // The first search would also pass on empty text; this one proves that the last entry is still
    // there and open.
    EXPECT_NE(after.find("id=\"5\" name=\"R5\" unLock=\"1\""), std::string::npos) << after;
}

TEST_F(LadderScenes, AFileWithTheFirstRungLockedStillOpensIt) {
    OpenSelect(0);
    EXPECT_TRUE(Shown(Rung(0)));
    EXPECT_FALSE(Shown(Rung(1)));
}

TEST_F(LadderScenes, TheMainMenuChoosesTheFighterAndSwitchesTheMusic) {
    Load(SP_GameSetting::scene_main);
    Frames(2);
    EXPECT_TRUE(HostWasCalled("start"));
    Click("Canvas/btn_playerB");
    EXPECT_EQ(SP_GameSetting::curPlayer, PlayerType::PlayerB);
    EXPECT_FALSE(Shown("Canvas/btn_playerA/chose"));
    EXPECT_TRUE(Shown("Canvas/btn_playerB/chose"));
    Click("Canvas/btn_music");
    // isMusic is static, so the choice survives the reload below, which the new menu's picture
    // must then reflect.
    EXPECT_FALSE(SP_GameSetting::isMusic);
    // The next visit shows the switch off.
    Load(SP_GameSetting::scene_main);
    Frames(2);
    // Looked up after the second load, since the menu has to belong to the scene now running.
    const SP_MainMenu* menu = Get<SP_MainMenu>("Canvas/SP_MainMenu");
    ASSERT_NE(menu, nullptr);
    EXPECT_EQ(Get<Image>("Canvas/btn_music")->sprite, menu->btnMusic_close);
    Click("Canvas/btn_start");
    Frames(1);
    EXPECT_EQ(SceneNow(), SP_GameSetting::scene_select);
}

}  // namespace
