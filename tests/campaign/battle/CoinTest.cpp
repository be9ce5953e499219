/*
 * Spawns coins on or near the hero through the item manager, runs a few frames and checks the
 * money, the sound and whether the coin object is gone. The fixture starts a battle, supplies the
 * coin recipe and fixes the balance, so each expected sum is that balance plus the coin's value.
 */
#include <gtest/gtest.h>

#include <string>

#include "campaign/battle/Coin.h"
#include "tests/campaign/battle/PickupsTestSupport.h"

namespace {

class CoinTest : public PickupsTest {
protected:
    void SetUp() override {
        PickupsTest::SetUp();
        Battle();
        AudioClip* pickSound = &clip;
        // The recipe captures the clip's address, so all coins made from it share one sound, while
        // the value is given per coin when it is spawned.
        itemManager->coin = {"Prefabs/coin", [pickSound](Scene& s) {
                                 GameObject* go = s.CreateObject("coin");
                                 go->AddComponent<BoxCollider2D>()->isTrigger = true;
                                 go->AddComponent<Coin>()->sound = pickSound;
                                 return go;
                             }};
        CaptureLog([&] { Frames(1); });  // the battle takes its balance from the profile first
        // A pick-up worth 7 then reads 107 here, while getMoney counts the gain alone and reads 7.
        battle->myMoney = 100;
    }
};

struct PickCase {
    const char* name;
    const char* tag;
    bool picked;
};
class CoinPickUp : public CoinTest, public ::testing::WithParamInterface<PickCase> {};

// A refused coin must leave no trace: balance 100, gain 0, no sound and the coin still lying
// there.
TEST_P(CoinPickUp, OnlyThePickUpAreaTakesIt) {
    const PickCase& c = GetParam();
    Hero({2, -1}, c.tag);
    // A weak reference reads as empty once the coin is destroyed, so it can be tested after the
    // frames.
    Weak<GameObject> coin = itemManager->SpawnCoin({2, -1}, 7);
    ASSERT_TRUE(coin);
    Frames(3);
    EXPECT_EQ(battle->myMoney, c.picked ? 107 : 100);
    EXPECT_EQ(battle->getMoney, c.picked ? 7 : 0);
    EXPECT_EQ(sounds->isPlaying(), c.picked);
    EXPECT_EQ(static_cast<bool>(coin), !c.picked);
}

INSTANTIATE_TEST_SUITE_P(Coin, CoinPickUp,
                         ::testing::Values(PickCase{"HeroPick", "HeroPick", true},
                                           PickCase{"Hero", "Hero", false},
                                           PickCase{"HeroDamagePos", "HeroDamagePos", false},
                                           PickCase{"Enemy", "Enemy", false}),
                         [](const auto& info) { return std::string(info.param.name); });

// Both areas touch the coin in the same stretch of frames. The balance must be 105 and not 110, so
// the first contact has to use the coin up even if a second one follows before it disappears.
TEST_F(CoinTest, TwoPickUpAreasAtOnceTakeItOnce) {
    GameObject* hero = Hero({2, -1});
    GameObject* second = scene().CreateObject("pick2", &hero->transform);
    second->tag = "HeroPick";
    second->AddComponent<BoxCollider2D>()->isTrigger = true;
    itemManager->SpawnCoin({2, -1}, 5);
    Frames(3);
    EXPECT_EQ(battle->myMoney, 105);
}

// The coins lie 0.2 apart, both within reach, and 3 + 4 = 7 shows that spawning the second does
// not change the value of the first.
TEST_F(CoinTest, EachCoinCarriesItsOwnValue) {
    Hero({0, -1});
    itemManager->SpawnCoin({0, -1}, 3);
    itemManager->SpawnCoin({0.2f, -1}, 4);
    Frames(3);
    EXPECT_EQ(battle->getMoney, 7);
}

// The switch silences the pick-up without blocking it: 100 + 3 is still paid.
TEST_F(CoinTest, NoSoundWhenEffectsAreOff) {
    GameSetting::isSound = false;
    Hero({0, -1});
    itemManager->SpawnCoin({0, -1}, 3);
    Frames(3);
    EXPECT_EQ(battle->myMoney, 103);
    EXPECT_FALSE(sounds->isPlaying());
}

// The manager is removed at once, before the coin exists. The coin still disappears, and the
// single log line shows that the problem is not reported again in later frames.
TEST_F(CoinTest, WithoutABattleManagerTheCoinIsTakenAndSaysSo) {
    scene().DestroyImmediate(battle->gameObject);
    Hero({0, -1});
    Weak<GameObject> coin = itemManager->SpawnCoin({0, -1}, 3);
    const std::string log = CaptureLog([&] { Frames(3); });
    EXPECT_EQ(LineCount(log), 1) << log;
    EXPECT_FALSE(coin);
}

}  // namespace
