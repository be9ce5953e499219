/*
 * Checks how the item manager hands out potions, bombs and coins through the spawning front's
 * pool, and how it refuses. The fixture fills its lists with named templates, so a test can tell
 * by an object's name which one was drawn. Random draws are judged by counts over many drops with
 * wide margins, and refusals by a null result with exactly one log line.
 */
#include <gtest/gtest.h>

#include <map>
#include <string>

#include "campaign/battle/Casks.h"
#include "tests/campaign/battle/PickupsTestSupport.h"

namespace {

class ItemManagerTest : public PickupsTest {
protected:
    void SetUp() override {
        PickupsTest::SetUp();
        Battle();
        itemManager->items = {Marker("Prefabs/drug_hp"), Marker("Prefabs/drug_mp"),
                              Marker("Prefabs/drug_big")};
        itemManager->bombs = {Marker("Prefabs/bomb")};
    }
    /// Drops `n` random items and counts them by template.
    std::map<std::string, int> Draws(int n, bool spawnBomb) {
        // A refused drop returns null and is left out, so the counts can add up to less than `n`.
        std::map<std::string, int> out;
        for (int i = 0; i < n; ++i) {
            GameObject* go = itemManager->SpawnRandomItem({1, -1}, spawnBomb);
            if (go) ++out[go->name];
        }
        return out;
    }
};

TEST_F(ItemManagerTest, ShareIsTheLiveManager) {
    EXPECT_EQ(ItemManager::share.Get(), itemManager);
    scene().DestroyImmediate(itemManager->gameObject);
    EXPECT_FALSE(ItemManager::share);
}

TEST_F(ItemManagerTest, ItemsComeFromThePoolWhereAskedAtIdentityRotation) {
    // Index 1 is the second entry of items, drug_mp.
    GameObject* go = itemManager->SpwanItem({3, -1.5f}, 1);
    ASSERT_NE(go, nullptr);
    EXPECT_EQ(go->name, "drug_mp");
    EXPECT_EQ(go->transform.position(), (Vector2{3, -1.5f}));
    EXPECT_FLOAT_EQ(go->transform.rotation(), 0);
    EXPECT_TRUE(spawner->myPool->IsSpawned(go));
}

TEST_F(ItemManagerTest, WithoutBombsOnlyPotionsEachOfThemSeen) {
    // An even draw gives each of the three potions about 100 of 300, so a floor of 60 leaves room
    // for chance and still catches one that is rarely or never picked.
    const auto counts = Draws(300, false);
    EXPECT_EQ(counts.count("bomb"), 0u);
    for (const char* potion : {"drug_hp", "drug_mp", "drug_big"})
        EXPECT_GT(counts.count(potion) ? counts.at(potion) : 0, 60) << potion;
}

TEST_F(ItemManagerTest, WithBombsAboutHalfAreBombs) {
    const auto counts = Draws(400, true);
    const int bombs = counts.count("bomb") ? counts.at("bomb") : 0;
    // Half of 400 is 200, and chance alone hardly ever strays 50 from it.
    EXPECT_GT(bombs, 150);
    EXPECT_LT(bombs, 250);
}

TEST_F(ItemManagerTest, TheSameSeedDropsTheSameItems) {
    Random::InitState(77);
    const auto first = Draws(20, true);
    Random::InitState(77);
    EXPECT_EQ(Draws(20, true), first);
}

// An index of -99 does not go to SpwanItem. It selects SpawnRandomItem without bombs, which has to
// refuse when there are no potions to choose from.
struct RefusalCase {
    const char* name;
    bool emptyItems;
    bool emptyBombs;
    int index;
};
class ItemManagerRefusal : public ItemManagerTest, public ::testing::WithParamInterface<RefusalCase> {};

TEST_P(ItemManagerRefusal, MakesNothingAndSaysSoOnce) {
    const RefusalCase& c = GetParam();
    if (c.emptyItems) itemManager->items.clear();
    if (c.emptyBombs) itemManager->bombs.clear();
    GameObject* made = nullptr;
    const std::string log = CaptureLog([&] {
        made = c.index == -99 ? itemManager->SpawnRandomItem({0, 0}, false)
                              : itemManager->SpwanItem({0, 0}, c.index);
    });
    EXPECT_EQ(made, nullptr);
    EXPECT_EQ(LineCount(log), 1) << log;
}

INSTANTIATE_TEST_SUITE_P(ItemManager, ItemManagerRefusal,
                         ::testing::Values(RefusalCase{"IndexPastTheEnd", false, false, 3},
                                           RefusalCase{"NegativeIndex", false, false, -1},
                                           RefusalCase{"RandomWithNoPotions", true, false, -99}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(ItemManagerTest, NoSpawningFrontMakesNothingAndSaysSo) {
    // The item lists stay filled, so the refusal can only come from the spawner being gone.
    scene().DestroyImmediate(spawner->gameObject);
    GameObject* made = nullptr;
    const std::string log = CaptureLog([&] { made = itemManager->SpawnCoin({0, 0}, 5); });
    EXPECT_EQ(made, nullptr);
    EXPECT_EQ(LineCount(log), 1) << log;
}

TEST_F(ItemManagerTest, TheCaskListKeepsEntriesOfCasksThatAreGone) {
    GameObject* a = scene().CreateObject("caskA");
    a->AddComponent<Casks>();
    GameObject* b = scene().CreateObject("caskB");
    b->AddComponent<Casks>();
    CaptureLog([&] { Frames(1); });  // casks register before their first frame
    ASSERT_EQ(itemManager->GetCasksList().size(), 2u);
    scene().Destroy(a);
    Frames(1);
    ASSERT_EQ(itemManager->GetCasksList().size(), 2u);
    // The entry of the destroyed cask stays in its place and reads as empty, so positions do not
    // shift and whoever walks the list has to test each entry.
    EXPECT_FALSE(itemManager->GetCasksList()[0]);
    EXPECT_EQ(itemManager->GetCasksList()[1].Get(), b->GetComponent<Casks>());
}

}  // namespace
