/*
 * Plays the boss challenger's entrance in the real battle scene, from its arrival through the
 * walk, the show, the talk and the exit. Tests load a level, find the challenger by its object
 * path and step frames until its phase changes. Throughout, the battle has to stand still:
 * GameSetting::isGame stays false and the battle clock doesn't move. Once the challenger has left,
 * the fight and the clock start.
 */
#include <gtest/gtest.h>

#include <string>

#include "campaign/battle/ChatWindow.h"
#include "campaign/battle/GameManager2D.h"
#include "campaign/battle/MainCamera.h"
#include "campaign/enemies/BossChallenge.h"
#include "campaign/hero/HeroMove.h"
#include "foundation/GameSetting.h"
#include "tests/campaign/battle/StoryBattleSupport.h"

namespace {

// The challenger of each level, by object name; "" where none comes.
const char* const kChallengerOfLevel[] = {"Mei", "", "", "Gong", "", "", "Crow", "", "", "Huo", "", ""};
const char* const kChallengers[] = {"Mei", "Gong", "Crow", "Huo"};
// Must match the scene object's spelling letter for letter, or the lookups below find nothing.
const std::string kParent = "BossChanllengeManager/";

class BossChallengeTest : public StoryBattle {
protected:
    BossChallenge* Challenger(const std::string& name) {
        GameObject* go = engine.scene().Find(kParent + name);
        return go ? go->GetComponent<BossChallenge>() : nullptr;
    }
    // Joins the names of those found, so two at once would give something like "MeiGong" and fail
    // the comparison, and none gives "".
    std::string ActiveChallenger() {
        std::string found;
        for (const char* name : kChallengers)
            if (Challenger(name)) found += name;
        return found;
    }
    // Steps until `done` holds or `limit` seconds have passed; the battle stands still until then.
    template <class Done>
    bool StepStill(Done done, float limit) {
        // Tests the condition before stepping and again right after each frame, so the frame that
        // fulfils it is exempt from the stillness checks. This matters where the awaited phase
        // itself sets the battle going. Time is counted in simulated frames, so a limit of 5 means
        // about 300 of them.
        for (float t = 0; !done(); t += kFrame) {
            if (t > limit) return false;
            Frames(1);
            if (done()) break;
            EXPECT_FALSE(GameSetting::isGame) << "at " << t << " s";
            EXPECT_EQ(Clock(), 0) << "at " << t << " s";
        }
        return true;
    }
};

TEST_F(BossChallengeTest, OnlyLevelsZeroThreeSixAndNineHaveAChallenger) {
    // Starts at 1 because level 0 opens with the tutorial, when no challenger is there yet; it has
    // its own test below.
    for (int level = 1; level < 12; ++level) {
        Load(level);
        Frames(2);
        EXPECT_EQ(ActiveChallenger(), kChallengerOfLevel[level]) << "level " << level;
        const bool challenged = *kChallengerOfLevel[level] != '\0';
        EXPECT_EQ(GameSetting::isGame, !challenged)
            << "level " << level << ": the fight starts at once without one";
        EXPECT_EQ(Clock() > 0, !challenged) << "level " << level;
    }
}

TEST_F(BossChallengeTest, TheChallengerPerformsTalksAndLeavesBeforeTheClockStarts) {
    Load(3);
    BossChallenge* gong = Challenger("Gong");
    ASSERT_NE(gong, nullptr);
    GameManager2D* battle = GameManager2D::share.Get();
    // Kept to compare after the exit: an unchanged count shows that no queued spawn was used up
    // during the show.
    const size_t queued = battle->mSpawnDataList.size();
    const float startX = gong->transform->position().x;

    ASSERT_TRUE(StepStill([&] { return gong->phase() != BossChallenge::Phase::Approach; }, 5));
    // The hero is on the left, so walking up means x falls. A local x scale of -1 faces left and 1
    // faces right.
    EXPECT_LT(gong->transform->position().x, startX) << "it walked up";
    EXPECT_EQ(gong->transform->localScale().x, -1) << "facing the hero, never turning";
    ASSERT_TRUE(StepStill([&] { return gong->phase() == BossChallenge::Phase::Talk; }, 3));
    EXPECT_TRUE(gong->isChanlenge);
    ChatWindow* chat = ChatWindow::share.Get();
    ASSERT_TRUE(StepStill([&] { return chat->isChat; }, 2)) << "the chat opens after the show";
    EXPECT_EQ(chat->contents, gong->chatContents);

    // One tap moves the talk on by one line, and the tap after the last line closes it, so exactly
    // all_content_index taps are needed.
    for (int line = 0; line < chat->all_content_index; ++line) {
        EXPECT_EQ(chat->content_index, line);
        Tap();
        EXPECT_FALSE(GameSetting::isGame) << "taps move nothing in the battle";
    }
    EXPECT_FALSE(chat->isChat);
    ASSERT_TRUE(StepStill([&] { return gong->phase() == BossChallenge::Phase::Leave; }, 2));
    EXPECT_EQ(gong->transform->localScale().x, 1) << "it turned to the right";
    ASSERT_TRUE(StepStill([&] { return gong->phase() == BossChallenge::Phase::Gone; }, 5));
    EXPECT_FALSE(chat->isChat) << "one talk only";
    // Gone is reached only off screen, at least one unit beyond the right edge of the camera's
    // view.
    EXPECT_GE(gong->transform->position().x, MainCamera::share()->currentPosRightPointX() + 1);
    EXPECT_EQ(battle->mSpawnDataList.size(), queued) << "nothing spawned while it was on stage";

    Seconds(1);
    EXPECT_TRUE(GameSetting::isGame);
    EXPECT_NEAR(Clock(), 1, 0.05) << "the clock starts once it has left";
    // 2.5 s after the exit in total, safely past the 2 s after which the object is removed.
    Seconds(1.5f);
    EXPECT_EQ(Challenger("Gong"), nullptr) << "its object goes 2 s after it left";
}

TEST_F(BossChallengeTest, InTheTutorialLevelTheChallengerComesOnlyAfterTheTutorial) {
    Load(0);
    ASSERT_TRUE(GameManager2D::share.Get()->isCourse);
    Seconds(2);
    EXPECT_EQ(ActiveChallenger(), "") << "the tutorial runs first";
    // Closing the knapsack ends the tutorial and lets the challenger come.
    GameManager2D::share.Get()->OnCloseKnapsackClick();
    Seconds(0.25f);
    EXPECT_EQ(ActiveChallenger(), "Mei");
    EXPECT_FALSE(GameSetting::isGame) << "the battle freezes again";
    // The clock may have run briefly between the tutorial's end and the challenger's coming, so
    // its value is bounded rather than zero; what counts is that it then stays the same for a
    // whole second.
    const float clock = Clock();
    EXPECT_LE(clock, 0.25f);
    Seconds(1);
    EXPECT_EQ(Clock(), clock);
}

TEST_F(BossChallengeTest, AChallengerPlacedNearTheHeroPerformsOneSecondAfterComingWithoutWalking) {
    Load(6);
    BossChallenge* crow = Challenger("Crow");
    ASSERT_NE(crow, nullptr);
    const Vector2 hero = GameManager2D::currentHeroMove.Get()->transform->position();
    // Half a unit inside dis_min, to the hero's right, so there is no distance left to walk.
    const Vector2 near = hero + Vector2{crow->dis_min - 0.5f, 0};
    crow->transform->SetPosition(near);
    const float groundY = near.y;

    // Looks at 0.9 s and again at 1.15 s, on either side of the one-second wait.
    Seconds(0.9f);
    EXPECT_EQ(crow->transform->position().x, near.x) << "no step taken";
    EXPECT_EQ(crow->phase(), BossChallenge::Phase::Wait);
    Seconds(0.25f);
    EXPECT_EQ(crow->phase(), BossChallenge::Phase::Perform) << "the skill a second after it came";

    // The show opens with a hop forward (toward the hero on its left) that lands on its line.
    bool rose = false;
    // Ends at the landing, or after 60 frames. Checking isJump alone could stop the loop before
    // the hop has begun, so the rise must be seen first.
    for (int i = 0; i < 60 && !(rose && !crow->isJump); ++i) {
        Frames(1);
        // Latches once the height is passed, so coming down again doesn't clear it.
        rose = rose || crow->transform->position().y > groundY + crow->maxJumpHeight;
    }
    EXPECT_TRUE(rose);
    EXPECT_FALSE(crow->isJump);
    EXPECT_FLOAT_EQ(crow->transform->position().y, groundY);
    EXPECT_LT(crow->transform->position().x, near.x) << "forward, the way it faces";
}

}  // namespace
