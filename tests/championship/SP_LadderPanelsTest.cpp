/*
 * Drives the hit counter and the pause panel of a built arena and checks that their state, the
 * settings and the shown icons agree. The counter needs both calls and passing time, since a run
 * is closed by a gap without hits. The panel is worked through its click handlers and toggles,
 * whose effects land in SP_GameSetting, Time::timeScale and the music source.
 */
#include <gtest/gtest.h>

#include "championship/SP_PauseMenu.h"
#include "championship/SP_UI.h"
#include "engine/audio/AudioSource.h"
#include "engine/ui/Image.h"
#include "engine/ui/Toggle.h"
#include "tests/championship/ArenaFixture.h"

// The arena's hit counter and pause panel, in the arena the player gets.
namespace {

class SP_LadderPanelsTest : public ArenaFixture {};

TEST_F(SP_LadderPanelsTest, ARunOfHitsCountsIntoTheBestComboOnlyWhenItEnds) {
    Build();
    SP_UI* counter = Get<SP_UI>("Canvas/UI/HitCounter");
    ASSERT_NE(counter, nullptr);
    for (int i = 0; i < 5; ++i) {
        counter->AddHitCount();
        Seconds(0.5f);
    }
    EXPECT_EQ(counter->hitCount, 5);
    EXPECT_EQ(counter->maxCombo, 0) << "the run has not ended";
    // The last hit is now 0.5 + 0.7 = 1.2 seconds old, which ends the run; the 0.5 second gaps
    // before did not.
    Seconds(0.7f);
    EXPECT_EQ(counter->maxCombo, 5);
    EXPECT_EQ(counter->hitCount, 0);
    counter->AddHitCount();
    counter->AddHitCount();
    Seconds(0.5f);
    EXPECT_EQ(counter->maxCombo, 5) << "a shorter run raises nothing";
    EXPECT_EQ(counter->hitCount, 2);
}

TEST_F(SP_LadderPanelsTest, PausingAndSwitchingTheMusicOffMutesItAtOnce) {
    Build();
    Seconds(1.5f);
    manager()->OnClick_Pause();
    EXPECT_EQ(Time::timeScale, 0);
    SP_PauseMenu* menu = SP_PauseMenu::share.Get();
    ASSERT_NE(menu, nullptr);
    menu->OnClick_Music();
    EXPECT_FALSE(SP_GameSetting::isMusic);
    EXPECT_TRUE(manager()->_audioSource.Get()->mute);
    EXPECT_EQ(Get<Image>("Canvas/PauseMenu/Sound&&Music/btn_music/chose")->sprite, menu->sp_close);
    // The sound icon stays open because the two settings switch separately.
    EXPECT_EQ(Get<Image>("Canvas/PauseMenu/Sound&&Music/btn_sound/chose")->sprite, menu->sp_open);
    menu->OnClick_Resume();
    EXPECT_EQ(Time::timeScale, 1);
    EXPECT_TRUE(manager()->_audioSource.Get()->mute) << "and it stays muted";
}

TEST_F(SP_LadderPanelsTest, ThePanelStartsOnTheStoredJoystickChoiceAndStoresANewOne) {
    Build();
    SP_PauseMenu* menu = SP_PauseMenu::share.Get();
    ASSERT_NE(menu, nullptr);
    EXPECT_TRUE(menu->staticToggle.Get()->isOn());
    // The menu itself is not called: the toggle's change alone must reach both the setting and the
    // panel's own flag.
    menu->dynamicToggle.Get()->SetIsOn(true);
    EXPECT_TRUE(SP_GameSetting::isDynamicJoy);
    EXPECT_TRUE(menu->isDynmaic);
}

}  // namespace
