#include <gtest/gtest.h>

#include <cstdio>

#include "campaign/enemies/Enemy.h"
#include "tests/scenes/ControlCover.h"
#include "tests/scenes/RealBattle.h"

// The fight stays in view: the bot plays each campaign level through, and every quarter second
// the enemies on the screen are looked up against the controls shown at that moment.
namespace {

using namespace ControlCover;

// Long enough for the bot to win any level (the longest reference time is three minutes).
constexpr float kMostSeconds = 200;

class FightInView : public RealBattle, public testing::WithParamInterface<int> {
protected:
    void Sample(Tally& tally) {
        const Camera* camera = Camera::main();
        GameObject* enemies = Find("Enemys");
        if (!camera || !enemies) return;
        const std::vector<Control> controls = ShownControls(scene(), Find("Canvas")->transform);
        for (Transform* child : enemies->transform.children()) {
            const Enemy* enemy = child->gameObject->GetComponent<Enemy>();
            if (!enemy || enemy->isDead || !child->gameObject->activeInHierarchy()) continue;
            tally.Add(*camera, child->position(), controls);
        }
    }
};

TEST_P(FightInView, FewEnemyPositionsLieUnderAnOpaqueControl) {
    const int level = GetParam();
    GameSetting::autoPlay = true;
    Load(level);
    Tally tally;
    const int framesPerSample = static_cast<int>(kSampleEvery * 60 + 0.5f);
    for (float t = 0; t < kMostSeconds; t += kSampleEvery) {
        Frames(framesPerSample);
        const GameManager2D* battle = GameManager2D::share.Get();
        if (!battle || battle->gameState != GameState::Gaming) break;
        if (GameSetting::isGame) Sample(tally);
    }
    std::printf("level %d: %d enemy positions on screen, %.1f %% under opaque controls, %.1f %% under any\n",
                level, tally.samples, 100 * tally.OpaqueShare(), 100 * tally.AnyShare());
    ASSERT_GT(tally.samples, 20) << "the bot met the level's enemies";
    EXPECT_LT(tally.OpaqueShare(), kMostUnderOpaque);
}

INSTANTIATE_TEST_SUITE_P(CampaignLevels, FightInView, testing::Range(1, 12));

}  // namespace
