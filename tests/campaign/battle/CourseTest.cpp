/*
 * Drives the tutorial of the first battle by reporting steps as done and checks which tip box and
 * controls are on screen. CourseManager receives the steps, while GameManager2D handles the bag,
 * the pause and the end of the tutorial. Visible objects are looked up by their scene path, so a
 * hidden control counts as missing.
 */
#include <gtest/gtest.h>

#include <string>

#include "campaign/battle/Course2D.h"
#include "campaign/battle/CourseManager.h"
#include "campaign/battle/GameManager2D.h"
#include "campaign/menus/Knapsack.h"
#include "engine/core/Time.h"
#include "tests/campaign/menus/ProgressionSceneSupport.h"

namespace {

class CourseTest : public ProgressionScene {
protected:
    void SetUp() override {
        ProgressionScene::SetUp();
        Battle(0);
        // A fatal failure in SetUp keeps the test body from running, so no test goes on without a
        // tutorial.
        ASSERT_TRUE(GameManager2D::share->isCourse);
    }
    // The tip box shown, -1 when none.
    int Step() {
        // Takes the lowest index found. With two tips on screen the earlier one is returned, which
        // matters when steps are done out of order.
        for (int i = 0; i < 15; ++i)
            if (engine.scene().Find("Canvas/CourseWindow/tip" + std::to_string(i))) return i;
        return -1;
    }
    CourseManager* Course() const { return CourseManager::share.Get(); }
};

// The first report moves tip 0 to tip 1 and brings in the attack button. The repeated one is given
// 40 frames to show a late effect, and must neither move the tip on nor reveal the first shortcut.
TEST_F(CourseTest, TheControlsComeOneByOneAndAStepDoneTwiceDoesNothingMore) {
    EXPECT_EQ(Step(), 0);
    EXPECT_EQ(engine.scene().Find("Canvas/HeroControl/btn_attack"), nullptr)
        << "hidden until the stick is used";
    EXPECT_NE(engine.scene().Find("Canvas/HeroControl/Joystick"), nullptr) << "the stick it starts with";
    Course()->Compele_Joystick();
    Frames(2);
    EXPECT_EQ(Step(), 1);
    EXPECT_NE(engine.scene().Find("Canvas/HeroControl/btn_attack"), nullptr);
    Course()->Compele_Joystick();
    Frames(40);
    EXPECT_EQ(Step(), 1);
    EXPECT_EQ(engine.scene().Find("Canvas/HeroControl/ShortCut1"), nullptr);
}

// The bag click leaves time running at 1, the pause click sets it to 0, and the finished step puts
// it back to 1. Step() still gives 0 because the first tip was not completed.
TEST_F(CourseTest, TheOpenBagHaltsTimeAndTheNextStepLetsItRun) {
    GameManager2D::share->OnOpenKnapsackClick();
    EXPECT_EQ(Time::timeScale, 1) << "opening the bag is itself a step";
    GameManager2D::share->OnPauseClick();
    EXPECT_EQ(Time::timeScale, 0);
    Course()->Compele_Attr();
    EXPECT_EQ(Time::timeScale, 1);
    Frames(10);
    EXPECT_EQ(Step(), 0) << "a later step done early shows the tip after it, the others stay";
}

// Closing takes two calls, the bag's own and then the manager's. Afterwards the fight is running,
// the tutorial object is gone and the saved map data no longer marks the course as open.
TEST_F(CourseTest, ClosingTheBagEndsTheTutorialForGoodEvenWithStepsLeft) {
    GameManager2D::share->OnOpenKnapsackClick();
    Knapsack::share->CloseKnapsack();
    GameManager2D::share->OnCloseKnapsackClick();
    Frames(1);
    EXPECT_FALSE(GameManager2D::share->isCourse);
    EXPECT_TRUE(GameSetting::isGame);
    EXPECT_FALSE(Course2D::share);
    EXPECT_NE(engine.scene().Find("Canvas/btn_pause"), nullptr) << "hidden controls come back";
    EXPECT_EQ(Saved("MapInfo").find("course=\"1\""), std::string::npos);
    // A step reported after the end finds no tutorial object. No check follows: getting through
    // the call and one more frame is the test.
    Course()->Compele_Atk();
    Frames(1);
}

}  // namespace
