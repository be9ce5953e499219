#include <gtest/gtest.h>

#include "campaign/battle/Casks.h"
#include "campaign/enemies/Enemy.h"
#include "engine/anim/AnimationSystem.h"
#include "engine/input/Input.h"
#include "engine/input/InputSystem.h"
#include "foundation/Tags.h"
#include "tests/campaign/battle/BattleTestSupport.h"

namespace {

/// Systems must outlive the engine: as the first base this is destroyed after BattleTest's engine.
struct PlayerSystems {
    InputSystem input;
    AnimationSystem animation;
};

/// The battle the player gets, played with the keys.
class BattleSceneTest : protected PlayerSystems, public BattleTest {
protected:
    void SetUp() override {
        BattleTest::SetUp();
        engine.AddSystem(&input);
        engine.AddSystem(&animation);
    }
    void TearDown() override {
        Input::Reset();
        BattleTest::TearDown();
    }
    void Hold(KeyCode key, int frames) {
        Input::QueueKey(key, true);
        Frames(frames);
        Input::QueueKey(key, false);
        Frames(1);
    }
};

TEST_F(BattleSceneTest, ThePlacedHeroWalksAndStrikes) {
    // One enemy a step ahead of where the hero will stand, on the hero's line.
    SetEnemies("<level0>" + Row(1001, 2.5f, -1.45f) + "</level0>");
    Build(0);
    GameObject* hero = engine.scene().FindWithTag(Tags::Hero);
    ASSERT_NE(hero, nullptr);
    Frames(60);
    const float start = hero->transform.position().x;
    Hold(KeyCode::D, 30);
    EXPECT_GT(hero->transform.position().x, start + 0.5f) << "walks right";

    ASSERT_EQ(s.enemyParent->transform.childCount(), 1);
    const Enemy* enemy = s.enemyParent->transform.GetChild(0)->gameObject->GetComponent<Enemy>();
    ASSERT_NE(enemy, nullptr);
    ASSERT_TRUE(enemy->gameObject->activeInHierarchy()) << "the hero came near enough to wake it";
    const int32_t before = enemy->GetHP();
    for (int i = 0; i < 3; ++i) Hold(KeyCode::J, 20);
    EXPECT_LT(enemy->GetHP(), before) << "the strikes land";
}

TEST_F(BattleSceneTest, TheBotBreaksACaskInItsWay) {
    // One enemy far on, so the bot walks the road meanwhile.
    SetEnemies("<level1>" + Row(1001, 40) + "</level1>");
    // No coins: the bot goes to the skill shop only with coins to spend.
    resources.Put(
        "xml/HeroInfo.xml",
        R"(<Infos><Info hp="150" mp="100" atk="10" def="5" CHM="50" CMM="60" CAM="80" CDM="100" money="0"/></Infos>)");
    GameSetting::autoPlay = true;
    Build(1);
    GameObject* hero = engine.scene().FindWithTag(Tags::Hero);
    ASSERT_NE(hero, nullptr);
    Frames(120);
    const std::vector<Component*> casks = engine.scene().ComponentsOfType<Casks>();
    ASSERT_FALSE(casks.empty());
    auto* cask = static_cast<Casks*>(casks.front());
    // Just ahead on the hero's line, and once breaking, in the way no more.
    cask->transform->SetPosition(hero->transform.position() + Vector2{1.2f, 0});
    for (int i = 0; i < 300 && !cask->isBreake; ++i) Frames(1);
    EXPECT_TRUE(cask->isBreake) << "the bot strikes the cask in its way";
    const float at = hero->transform.position().x;
    Frames(120);
    EXPECT_GT(hero->transform.position().x, at + 0.5f) << "and walks on";
}

}  // namespace
