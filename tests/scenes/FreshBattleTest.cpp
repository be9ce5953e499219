#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "app/ScriptPlayer.h"
#include "campaign/battle/GameManager2D.h"
#include "foundation/CampaignScenes.h"
#include "tests/scenes/RealBattle.h"

// A level plays the same, seed for seed, whether it is the first battle of the process or comes
// after others: the bot plays it alone, then in the same process after the road has run other
// battles (one won and left through the result panel and the level select, one left in the
// pause menu), from the same saved files. The probes of every object, taken each second of the
// battle, must agree throughout.
namespace {

constexpr int kFramesPerSecond = 60;
// Long enough for the bot to win the levels played here (seconds of game time).
constexpr int kMostSeconds = 200;
// The result panel's count-up and saves after the win (seconds).
constexpr int kAfterTheEnd = 3;
// The level compared, and the one the road wins before it (the road then goes on to the next).
constexpr int kLevel = 2;
constexpr int kLevelBefore = kLevel - 1;
// A battle of this level is left in the pause menu after this long (seconds).
constexpr int kPausedLevel = 4;
constexpr int kPausedAfter = 20;

class FreshBattle : public RealBattle {
protected:
    // A new saved state, the same for every run: the files are copied from their defaults.
    void FreshData(const std::string& name) {
        const std::filesystem::path folder = data / name;
        std::filesystem::remove_all(folder);
        DataFolder::SetPath(folder.string());
    }

    // The probes of every object of the battle running now, one a second until it has ended.
    std::vector<std::string> Trace() {
        std::vector<std::string> trace;
        int left = kAfterTheEnd;
        for (int s = 0; s < kMostSeconds && left > 0; ++s) {
            trace.push_back(ScriptPlayer::Probe(engine, "")["values"].Dump());
            Frames(kFramesPerSecond);
            const GameManager2D* battle = GameManager2D::share.Get();
            if (!battle) break;
            ended = battle->gameState;
            if (ended != GameState::Gaming) --left;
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

    // How the last traced battle stood when last seen.
    GameState ended = GameState::Gaming;
};

TEST_F(FreshBattle, ALevelPlaysTheSameAfterOtherBattlesAsAlone) {
    GameSetting::autoPlay = true;
    GameSetting::autoPlayMenus = true;

    FreshData("alone");
    Load(kLevel);
    const std::vector<std::string> alone = Trace();
    ASSERT_GT(alone.size(), 10u) << (alone.empty() ? "" : alone.back());
    ASSERT_EQ(ended, GameState::Wined) << "the bot won the level alone";

    // The same process, a new run: a battle left in the pause menu, then the road wins the level
    // before and walks on through the result panel and the level select to the level compared.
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
    const std::vector<std::string> after = Trace();

    ASSERT_EQ(after.size(), alone.size()) << "the battle lasted as long";
    for (size_t s = 0; s < alone.size(); ++s) ASSERT_EQ(after[s], alone[s]) << "second " << s;
}

}  // namespace
