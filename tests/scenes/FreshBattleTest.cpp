#include <gtest/gtest.h>

#include <ostream>
#include <string>
#include <vector>

#include "app/ScriptPlayer.h"
#include "campaign/battle/GameManager2D.h"
#include "championship/SP_GameManager.h"
#include "foundation/CampaignScenes.h"
#include "foundation/SP_GameSetting.h"
#include "scenes/classic/ClassicScenes.h"
#include "tests/scenes/RealBattle.h"

// A level plays the same, seed for seed, whether it is the first battle of the process or comes
// after others: the bot plays it alone, then in the same process after other battles, from the
// same saved files. The probes of every object, taken each second of the battle, must agree
// throughout.
namespace {

constexpr int kFramesPerSecond = 60;
// Long enough for the bot to end any battle played here (seconds of game time).
constexpr int kMostSeconds = 200;
// The result panel's count-up and saves after the end (seconds).
constexpr int kAfterTheEnd = 3;
// The ladder's first boss; rung n fights the boss after it.
constexpr int kFirstBossId = 3001;

class FreshBattle : public RealBattle {
protected:
    // A new saved state, the same for every run: the files are copied from their defaults.
    void FreshData(const std::string& name) {
        const std::filesystem::path folder = data / name;
        std::filesystem::remove_all(folder);
        DataFolder::SetPath(folder.string());
    }

    // The battle of `level` (the ladder's rung in the championship) in `mode`, after its first frame.
    void LoadIn(GameMode mode, int level) {
        engine.sceneManager().SetMode(mode);
        if (mode == GameMode::Championship) {
            SP_GameSetting::curLevelId = level;
            SP_GameSetting::curEnemyId = kFirstBossId + level;
            ASSERT_TRUE(engine.sceneManager().LoadNow(engine.scene(), SP_GameSetting::scene_play));
            Frames(1);
        } else {
            Load(level);
        }
    }

    // Whether the battle running now has been won, lost or left.
    bool Ended() const {
        if (const GameManager2D* battle = GameManager2D::share.Get())
            return battle->gameState != GameState::Gaming;
        if (const SP_GameManager* match = SP_GameManager::share.Get())
            return match->result != SP_GameManager::Result::None;
        return true;
    }

    // The probes of every object of the battle running now, one a second until it has ended.
    std::vector<std::string> Trace() {
        std::vector<std::string> trace;
        int left = kAfterTheEnd * kFramesPerSecond;
        for (int f = 0; f < kMostSeconds * kFramesPerSecond && left > 0; ++f) {
            if (f % kFramesPerSecond == 0) trace.push_back(ScriptPlayer::Probe(engine, "")["values"].Dump());
            Frames(1);
            if (const GameManager2D* battle = GameManager2D::share.Get())
                won = won || battle->gameState == GameState::Wined;
            if (Ended()) --left;
        }
        return trace;
    }

    // Runs frames until the scene `buildIndex` is active with `level` chosen; false if it never is.
    bool RunUntil(int buildIndex, int level) {
        for (int i = 0; i < kMostSeconds * kFramesPerSecond; ++i) {
            if (engine.sceneManager().activeBuildIndex() == buildIndex && GameSetting::curLevelId == level)
                return true;
            Frames(1);
        }
        return false;
    }

    // A campaign battle traced since the fixture began was won.
    bool won = false;

    // Asserts that `after` shows the same battle as `alone`, second by second.
    static void ExpectSame(const std::vector<std::string>& alone, const std::vector<std::string>& after) {
        ASSERT_GT(alone.size(), 10u) << "the battle was played";
        ASSERT_EQ(after.size(), alone.size()) << "the battle lasted as long";
        for (size_t s = 0; s < alone.size(); ++s) ASSERT_EQ(after[s], alone[s]) << "second " << s;
    }
};

// The campaign's road: a battle left in the pause menu, then the road wins level 1 and walks on
// through the result panel and the level select to level 2.
TEST_F(FreshBattle, ACampaignLevelPlaysTheSameAfterTheRoadAsAlone) {
    constexpr int kLevel = 2, kLevelBefore = 1, kPausedLevel = 4;
    constexpr float kPausedAfter = 20;  // seconds
    GameSetting::autoPlay = true;
    GameSetting::autoPlayMenus = true;

    FreshData("alone");
    Load(kLevel);
    const std::vector<std::string> alone = Trace();
    ASSERT_TRUE(won) << "the bot won the level alone";

    // The same process, a new run.
    BattleTries::Forget();
    FreshData("road");
    Load(kPausedLevel);
    Seconds(kPausedAfter);
    GameManager2D* paused = GameManager2D::share.Get();
    ASSERT_NE(paused, nullptr);
    paused->OnPauseClick();
    Frames(1);
    Load(kLevelBefore);
    ASSERT_TRUE(RunUntil(CampaignScenes::Loading, kLevel)) << "the road went on to the next level";
    FreshData("after");
    ASSERT_TRUE(RunUntil(CampaignScenes::Battle, kLevel));
    Frames(1);
    ExpectSame(alone, Trace());
}

// The second match of the ladder and the second level of the classic mode, played after the
// first and alone.
struct SecondBattle {
    const char* name;
    GameMode mode;
    int first, second;
    friend void PrintTo(const SecondBattle& c, std::ostream* os) { *os << c.name; }
};

class FreshSecondBattle : public FreshBattle, public testing::WithParamInterface<SecondBattle> {};

TEST_P(FreshSecondBattle, TheSecondBattlePlaysTheSameAsAlone) {
    const SecondBattle& c = GetParam();
    GameSetting::autoPlay = true;

    FreshData("alone");
    LoadIn(c.mode, c.second);
    const std::vector<std::string> alone = Trace();

    BattleTries::Forget();
    FreshData("first");
    LoadIn(c.mode, c.first);
    Trace();
    FreshData("after");
    LoadIn(c.mode, c.second);
    ExpectSame(alone, Trace());
}

INSTANTIATE_TEST_SUITE_P(Modes, FreshSecondBattle,
                         testing::Values(SecondBattle{"Championship", GameMode::Championship, 0, 1},
                                         SecondBattle{"Classic", GameMode::Classic, 1, 2}),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
