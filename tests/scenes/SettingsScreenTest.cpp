/*
 * Plays the campaign scenes with simulated clicks, keys and pads, and checks the settings screen
 * and the shortcuts that open the pause menu and the bag. A change made on the screen is followed
 * to each place it must reach: the static settings, the row's label, the saved file, the mixer or
 * the window. Settings and bindings are shared static state, so the fixture resets the settings
 * after each test. Input is noticed only as frames run, so the helpers advance frames around it.
 */
#include <gtest/gtest.h>

#include <fstream>
#include <sstream>
#include <string>

#include "engine/audio/AudioSystem.h"
#include "engine/input/Gamepad.h"
#include "engine/input/Keyboard.h"
#include "engine/platform/Application.h"
#include "engine/ui/Text.h"
#include "foundation/ControlBindings.h"
#include "foundation/GameSetting.h"
#include "foundation/PlayerSettings.h"
#include "foundation/SettingsScreen.h"
#include "tests/scenes/CampaignScenesSupport.h"

// The settings screen and the battle's shortcuts as the player meets them in the campaign's scenes.
namespace {

class SettingsScreenTest : public CampaignSceneTest {
protected:
    // Static values such as musicVolume outlive the test, so an 80 left by one test would be the
    // next one's starting volume.
    void TearDown() override {
        PlayerSettings::ResetToDefaults();
        CampaignSceneTest::TearDown();
    }
    // The level is chosen before the scene loads. The second of play lets the fight begin; the
    // first test asserts isGame right after it.
    void Battle() {
        GameSetting::curLevelId = 1;
        Load(3);
        Seconds(1);
    }
    // One frame runs with the key down and one with it up, so two calls with the same key count as
    // two presses.
    void Press(KeyCode key) {
        Keyboard::Press(key, true);
        Frames(1);
        Keyboard::Press(key, false);
        Frames(1);
    }
    // A missing object and an inactive one both give false, so a false result does not prove that
    // the object exists.
    bool Shown(const std::string& path) {
        const GameObject* go = Find(path);
        return go && go->activeInHierarchy();
    }
    // Reads from disk at each call, so it shows what has been saved so far. A file that cannot be
    // opened gives an empty string, in which the searches find nothing.
    std::string SettingsFile() const {
        std::ifstream in(SaveFile("Settings"));
        std::stringstream text;
        text << in.rdbuf();
        return text.str();
    }
    static constexpr const char* kScreen = "Canvas/SettingsScreen";
    static constexpr const char* kRows = "Canvas/SettingsScreen/panel/";
};

TEST_F(SettingsScreenTest, ThePauseKeyOpensAndClosesThePauseMenuAndTheBagKeyOpensTheBag) {
    Battle();
    ASSERT_TRUE(GameSetting::isGame);
    Press(ControlBindings::kPauseKey);
    EXPECT_TRUE(Shown("Canvas/PauseMenu"));
    EXPECT_EQ(Time::timeScale, 0);
    EXPECT_TRUE(HostWasCalled("pause"));
    Press(ControlBindings::kPauseKey);
    EXPECT_FALSE(Shown("Canvas/PauseMenu"));
    EXPECT_EQ(Time::timeScale, 1);

    Press(ControlBindings::kBagKey);
    EXPECT_TRUE(Shown("Canvas/Knapsack"));
    Press(ControlBindings::kPauseKey);
    EXPECT_FALSE(Shown("Canvas/PauseMenu")) << "no pause over the open bag";
}

TEST_F(SettingsScreenTest, ACellWaitsForAKeyBindsItSwapsAConflictAndSavesAtOnce) {
    Battle();
    Click("Canvas/btn_pause");
    Click("Canvas/PauseMenu/panel/btn_settings");
    ASSERT_TRUE(SettingsScreen::IsOpen());
    Click(std::string(kRows) + "Skill1/key");
    EXPECT_TRUE(Input::capturing);
    // Skill1 held U and Attack held J. Giving J to Skill1 hands U to Attack, so no key serves two
    // controls.
    Press(KeyCode::J);  // Attack's key: the two trade places
    EXPECT_FALSE(Input::capturing);
    const int attack = ControlBindings::Find("Attack"), skill1 = ControlBindings::Find("Skill1");
    EXPECT_EQ(ControlBindings::Key(skill1), KeyCode::J);
    EXPECT_EQ(ControlBindings::Key(attack), KeyCode::U);
    EXPECT_EQ(Get<Text>(std::string(kRows) + "Attack/key/label")->text, "U");
    EXPECT_NE(Get<Text>(std::string(kRows) + "status")->text.find("Attack takes its old control"),
              std::string::npos);
    EXPECT_NE(SettingsFile().find("keyAttack=\"U\""), std::string::npos) << SettingsFile();
    EXPECT_TRUE(Shown("Canvas/PauseMenu")) << "the key the cell took did not resume the fight";

    // A pad button the same way; clicking a waiting cell again keeps what it had.
    EXPECT_EQ(Get<Text>(std::string(kRows) + "pads")->text, "No pad plugged in");
    Gamepad::Plug(0, "pad");
    Frames(1);
    EXPECT_EQ(Get<Text>(std::string(kRows) + "pads")->text, "1 pad plugged in");
    Click(std::string(kRows) + "Bag/pad");
    Gamepad::Press(0, GamepadButton::RightShoulder, true);
    Frames(1);
    EXPECT_EQ(ControlBindings::Button(ControlBindings::Find("Bag")), GamepadButton::RightShoulder);
    Gamepad::Press(0, GamepadButton::RightShoulder, false);
    // The first click starts the wait and the second ends it, so the P pressed next must bind
    // nothing and Pause stays on Escape.
    Click(std::string(kRows) + "Pause/key");
    Click(std::string(kRows) + "Pause/key");
    Press(KeyCode::P);
    EXPECT_EQ(ControlBindings::Key(ControlBindings::Find("Pause")), KeyCode::Escape);

    Click(std::string(kRows) + "btn_reset");
    EXPECT_EQ(ControlBindings::Key(attack), KeyCode::J);
    // Looks in the file again before the screen is closed: the reset has to save by itself,
    // without waiting for btn_back.
    EXPECT_NE(SettingsFile().find("keyAttack=\"J\""), std::string::npos);
    Click(std::string(kRows) + "btn_back");
    EXPECT_FALSE(SettingsScreen::IsOpen());
    EXPECT_TRUE(Shown("Canvas/PauseMenu"));
}

TEST_F(SettingsScreenTest, TheStartScreenOpensItTheVolumesReachTheMixerAndItsHintFollowsTheKeys) {
    Load(0);
    Frames(2);
    EXPECT_FALSE(SettingsScreen::IsOpen());
    Click("Canvas/btn_settings");
    ASSERT_TRUE(SettingsScreen::IsOpen());
    Click(std::string(kRows) + "musicDown");
    Click(std::string(kRows) + "musicDown");
    Click(std::string(kRows) + "soundUp");
    EXPECT_EQ(PlayerSettings::musicVolume, 80);
    EXPECT_EQ(PlayerSettings::soundVolume, 100) << "stops at the top";
    // The mixer works with a fraction where the setting is a percentage, so 80 becomes 0.8.
    EXPECT_FLOAT_EQ(AudioSystem::GroupVolume(AudioGroup::Music), 0.8f);
    EXPECT_EQ(Get<Text>(std::string(kRows) + "music")->text, "Music 80%");
    EXPECT_NE(SettingsFile().find("musicVolume=\"80\""), std::string::npos) << SettingsFile();
    Click(std::string(kRows) + "btn_fullScreen");
    EXPECT_TRUE(PlayerSettings::window.fullScreen);
    // The optional tells "no request" apart from a request to leave full screen, so a plain false
    // cannot pass here.
    EXPECT_EQ(Application::TakeFullScreenRequest(), std::optional<bool>(true)) << "the window is asked";

    Click(std::string(kRows) + "Attack/key");
    Press(KeyCode::K);
    Click(std::string(kRows) + "btn_back");
    EXPECT_NE(Get<Text>("Canvas/hint")->text.find("Attack: K"), std::string::npos)
        << "the start screen's hint shows the new key: " << Get<Text>("Canvas/hint")->text;
}

TEST_F(SettingsScreenTest, APulledPadPausesTheRunningFightOnly) {
    Battle();
    Gamepad::Plug(1, "pad");
    // This frame lets the game see the pad as present before it is pulled.
    Frames(1);
    Gamepad::Pull(1);
    Frames(1);
    EXPECT_TRUE(Shown("Canvas/PauseMenu"));
    EXPECT_EQ(Time::timeScale, 0);
    // The menu must be closed first, or it would still be showing at the last check whatever the
    // second pad did.
    Click("Canvas/PauseMenu/panel/btn_resume");
    GameSetting::isGame = false;  // the fight is over
    Gamepad::Plug(2, "pad");
    Gamepad::Pull(2);
    Frames(1);
    EXPECT_FALSE(Shown("Canvas/PauseMenu"));
}

}  // namespace
