/*
 * Feeds enemy lists to a battle and follows each record from the queue to a waking enemy. The
 * battle takes one record per frame and places a switched-off enemy; when the queue has emptied,
 * the waker may start switching on those near the hero, at every 20th frame. Placed enemies are
 * also entered in the character registry, whose lists are tested here, as are the pools that
 * supply the objects. Many checks count exact frames, so an added or dropped frame in the setup
 * changes their outcome.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "campaign/enemies/Enemy.h"
#include "campaign/hero/HeroMove.h"
#include "tests/campaign/battle/BattleTestSupport.h"

namespace {

// Level 1 takes its own two rows and leaves the row of level 0 alone. Values not passed to Row(),
// such as hp 60 and atk 8, are the helper's own.
TEST_F(BattleTest, TheQueueFollowsTheLevelsEnemyList) {
    SetEnemies("<level0>" + Row(1001, 5) + "</level0><level1>" + Row(1001, 7) + Row(2001, 9.5f, -1.25f) +
               "</level1>");
    Build(1);
    ASSERT_EQ(s.battle->mSpawnDataList.size(), 2u);
    const EnemySpawnData& boss = s.battle->mSpawnDataList[1];
    EXPECT_EQ(boss.enemyId, 2001);
    EXPECT_EQ(boss.hp, 60);
    EXPECT_EQ(boss.atk, 8);
    EXPECT_FLOAT_EQ(boss.thinkTime, 1.5f);
    EXPECT_EQ(boss.addMoney, 5);
    EXPECT_FLOAT_EQ(boss.posX, 9.5f);
    EXPECT_FLOAT_EQ(boss.posY, -1.25f);
}

// After the first frame one enemy stands and two records wait; after the third the queue is empty
// and canShowEnemy turns true in that same frame, not one later.
TEST_F(BattleTest, OneEnemyIsPlacedPerFrameSwitchedOff) {
    SetEnemies("<level0>" + Row(1001, 5, -0.7f) + Row(2001, 8) + Row(1001, 11) + "</level0>");
    Build(0);
    for (int placed = 1; placed <= 3; ++placed) {
        Frames(1);
        ASSERT_EQ(s.enemyParent->transform.childCount(), placed);
        EXPECT_EQ(s.battle->mSpawnDataList.size(), static_cast<size_t>(3 - placed));
        EXPECT_EQ(s.waker->canShowEnemy, placed == 3);
    }
    const std::vector<int> ids = {1001, 2001, 1001};
    const std::vector<float> xs = {5, 8, 11};
    for (int i = 0; i < 3; ++i) {
        GameObject* enemy = s.enemyParent->transform.GetChild(i)->gameObject;
        EXPECT_EQ(enemy->name, "enemy" + std::to_string(i));
        EXPECT_FALSE(enemy->activeSelf());
        EXPECT_FLOAT_EQ(enemy->transform.position().x, xs[static_cast<size_t>(i)]);
        const Enemy* actor = enemy->GetComponent<Enemy>();
        EXPECT_EQ(actor->enemyId, ids[static_cast<size_t>(i)]);
        EXPECT_EQ(actor->hp, 60);
        // The starting health is stored beside the current one, so both must hold the record's
        // value.
        EXPECT_EQ(actor->mStartHP, 60);
        EXPECT_EQ(actor->atkPoint, 8);
        EXPECT_FLOAT_EQ(actor->thinkTime, 1.5f);
        EXPECT_EQ(actor->addMoney, 5);
        // Enemies enter the registry while still switched off, in the order in which they were
        // placed.
        EXPECT_EQ(s.registry->enemyList[static_cast<size_t>(i)].Get(), enemy);
    }
    EXPECT_FLOAT_EQ(s.enemyParent->transform.GetChild(0)->position().y, -0.7f);
    EXPECT_EQ(s.battle->_enemyCount, 3);
}

// A record without a template is used up and logged but takes no number. With the unknown one in
// the middle, three records give enemy0 and enemy1, with no gap in the names.
TEST_F(BattleTest, AnUnknownEnemyIdLosesItsRecord) {
    struct Case {
        const char* name;
        std::string rows;
        int placed;
    };
    const Case cases[] = {
        {"in the middle", Row(1001, 5) + Row(9999, 6) + Row(1001, 7), 2},
        {"last", Row(1001, 5) + Row(9999, 6), 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        SetEnemies("<level0>" + c.rows + "</level0>");
        Build(0);
        std::string log = CaptureLog([&] { Frames(5); });
        EXPECT_NE(log.find("no enemy template named \"9999\""), std::string::npos) << log;
        ASSERT_EQ(s.enemyParent->transform.childCount(), c.placed);
        EXPECT_EQ(s.enemyParent->transform.GetChild(c.placed - 1)->gameObject->name,
                  "enemy" + std::to_string(c.placed - 1));
        EXPECT_TRUE(s.battle->mSpawnDataList.empty());
        EXPECT_TRUE(s.waker->canShowEnemy) << "set even when the last record was lost";
        // Empties the scene so that the next case does not count the enemies of this one.
        engine.scene().Clear();
    }
}

// The check for a finished fight falls on every 50th frame: nothing at 49, isBug set at 50. It
// does not wait for canShowEnemy, which stays false here.
TEST_F(BattleTest, AnEmptyLevelIsWonAtTheFirstCheck) {
    Build(0);
    Frames(49);
    EXPECT_FALSE(s.battle->isBug);
    Frames(1);
    EXPECT_TRUE(s.battle->isBug);
    EXPECT_FALSE(s.waker->canShowEnemy) << "no queue ever emptied";
}

// Calls the spawn step directly, with no frame in between, so each call by itself accounts for one
// enemy. The third finds the queue empty and must leave the count at 2.
TEST_F(BattleTest, TheBossCallsReinforcementsOneAtATime) {
    SetEnemies("<level0>" + Row(1001, 5) + Row(1001, 6) + "</level0>");
    Build(0);
    s.battle->EnemySpawn();
    s.battle->EnemySpawn();
    s.battle->EnemySpawn();  // empty queue: nothing
    EXPECT_EQ(s.enemyParent->transform.childCount(), 2);
}

// Enemies wake within 3 units of the hero, every 20th frame once the queue is placed.
class WakingTest : public BattleTest {
protected:
    // The hero is made after the battle, so the waker has to pick it up in a later frame. No frame
    // runs here, which leaves the frame count at the caller's disposal.
    void BuildWithHero(const std::string& rows, Vector2 heroAt) {
        SetEnemies("<level0>" + rows + "</level0>");
        Build(0);
        hero = engine.scene().CreateObject("Hero");
        hero->tag = "Hero";
        hero->AddComponent<HeroMove>();
        hero->transform.SetPosition(heroAt);
    }
    GameObject* EnemyAt(int i) const { return s.enemyParent->transform.GetChild(i)->gameObject; }
    // Relies on count going up as frames pass. It does so while isGame is false as well, so the
    // loop ends in that state too.
    void StepUntilCount(int count) {
        while (s.waker->count < count) Frames(1);
    }
    GameObject* hero = nullptr;
};

// From the hero at 0, 0 the distances are 2.9, 3.1 and, for 2, 2.5, the root of 4 + 6.25, about
// 3.2. The third would pass if x and y were compared separately, so it shows that the real
// distance is used.
TEST_F(WakingTest, EnemiesWithinThreeUnitsWakeOnTheTwentiethFrame) {
    BuildWithHero(Row(1001, 2.9f, 0) + Row(1001, 3.1f, 0) + Row(1001, 2, 2.5f), {0, 0});
    Frames(1);
    EXPECT_EQ(s.waker->target.Get(), hero) << "the hero's movement slot gives the target";
    StepUntilCount(19);
    EXPECT_FALSE(EnemyAt(0)->activeSelf());
    Frames(1);
    EXPECT_EQ(s.waker->count, 20);
    EXPECT_TRUE(EnemyAt(0)->activeSelf());
    EXPECT_FALSE(EnemyAt(1)->activeSelf());
    EXPECT_FALSE(EnemyAt(2)->activeSelf()) << "distance in x and y: 3.2";

    // Now 0.5 from the second enemy. The next check comes at count 40, so 19 frames change nothing
    // and the 20th wakes it.
    hero->transform.SetPosition({3.1f, 0.5f});
    Frames(19);
    EXPECT_FALSE(EnemyAt(1)->activeSelf()) << "only every 20th frame";
    Frames(1);
    EXPECT_TRUE(EnemyAt(1)->activeSelf());
}

// With 25 records and one placed per frame, the check at count 20 comes too early although all
// enemies are within reach.
TEST_F(WakingTest, NothingWakesBeforeTheQueueIsPlacedOrWhileTheFightStands) {
    std::string rows;
    for (int i = 0; i < 25; ++i) rows += Row(1001, 1);
    BuildWithHero(rows, {0, 0});
    Frames(21);  // count 20 with five records still queued
    EXPECT_FALSE(s.waker->canShowEnemy);
    EXPECT_FALSE(EnemyAt(0)->activeSelf());
    Frames(4);
    ASSERT_TRUE(s.waker->canShowEnemy);
    // Covers the check at count 40. With the fight running again, the one at 60 wakes even the
    // last enemy in the list, index 24.
    GameSetting::isGame = false;
    StepUntilCount(40);
    EXPECT_FALSE(EnemyAt(0)->activeSelf());
    GameSetting::isGame = true;
    StepUntilCount(60);
    EXPECT_TRUE(EnemyAt(24)->activeSelf());
}

// The first boss is 1 unit away and wakes at once when checked; the second, at x 6, wakes after
// the hero has walked to x 5. By then the warning has been shown and must stay off.
TEST_F(WakingTest, TwoBossesShowTheWarningOnce) {
    BuildWithHero(Row(2001, 1) + Row(2001, 6), {0, 0});
    int shown = 0;
    bool was = false;
    // Counts changes from hidden to shown, not frames. The previous state lives outside the
    // lambda, so a warning that spans two calls is not counted twice.
    auto watch = [&](int frames) {
        for (int i = 0; i < frames; ++i) {
            Frames(1);
            const bool now = s.battle->bossWarn->activeSelf();
            if (now && !was) ++shown;
            was = now;
        }
    };
    watch(60);
    EXPECT_EQ(shown, 1);
    EXPECT_TRUE(s.battle->isBoss);
    hero->transform.SetPosition({5, -1});
    watch(120);
    EXPECT_TRUE(EnemyAt(1)->activeSelf());
    EXPECT_EQ(shown, 1);
    EXPECT_FALSE(s.battle->bossWarn->activeSelf());
}

// The hero's tag is the exception: the other tags tried here, even Untagged, also go into the
// enemy list. All go into the character list. Both lists are cleared between cases so that the
// sizes speak for one object.
TEST_F(BattleTest, TheRegistrySplitsHeroAndEnemies) {
    struct Case {
        const char* tag;
        bool enemy;
    };
    Build(0);
    for (const Case c :
         {Case{"Hero", false}, Case{"Enemy", true}, Case{"Untagged", true}, Case{"Boss", true}}) {
        SCOPED_TRACE(c.tag);
        s.registry->characterList.clear();
        s.registry->enemyList.clear();
        GameObject* go = engine.scene().CreateObject(c.tag);
        go->tag = c.tag;
        s.registry->AddCharacter(go);
        EXPECT_EQ(s.registry->GetCharacterList().size(), 1u);
        EXPECT_EQ(s.registry->GetEnemyList().size(), c.enemy ? 1u : 0u);
    }
}

// Removal touches the character list alone. The enemy list keeps its slots, so positions in it do
// not shift, and whoever walks through it must expect empty entries after an enemy is destroyed.
TEST_F(BattleTest, RemovingACharacterKeepsItsEnemyEntry) {
    Build(0);
    GameObject* a = engine.scene().CreateObject("a");
    GameObject* b = engine.scene().CreateObject("b");
    s.registry->AddCharacter(a);
    s.registry->AddCharacter(b);
    s.registry->RemoveCharacter(a);
    ASSERT_EQ(s.registry->GetCharacterList().size(), 1u);
    EXPECT_EQ(s.registry->GetCharacterList()[0].Get(), b);
    ASSERT_EQ(s.registry->GetEnemyList().size(), 2u);
    engine.scene().Destroy(a);
    Frames(1);
    EXPECT_FALSE(s.registry->GetEnemyList()[0]) << "a destroyed enemy reads as empty";
    EXPECT_EQ(s.registry->GetEnemyList()[1].Get(), b);

    engine.scene().DestroyImmediate(s.registry->gameObject);
    EXPECT_FALSE(CharacterManager::share());
}

TEST_F(BattleTest, TheFrameAnimatedHeroList) {
    Build(0);
    auto* hero = engine.scene().CreateObject("Hero2D")->AddComponent<HeroMove>();
    s.registry->AddHero(hero);
    EXPECT_EQ(s.registry->GetCurrentHero(0), hero);
    // An index past the end gives null, so callers can ask without checking the size first.
    EXPECT_EQ(s.registry->GetCurrentHero(1), nullptr);
    EXPECT_EQ(s.registry->GetHeroList().size(), 1u);
}

// Fixes the pool limits as numbers, then checks when the pools appear. The instance limit is
// switched on but keeps the default amount of PoolDef, so a change of that default changes the
// battle too.
TEST_F(BattleTest, PoolsArePreloadedWithTheBattlesSettings) {
    const PoolDef def = SpawnManager::PoolSettings();
    EXPECT_EQ(def.preloadAmount, 2);
    EXPECT_TRUE(def.limitInstances);
    EXPECT_EQ(def.limitAmount, PoolDef{}.limitAmount);
    EXPECT_FALSE(def.limitFIFO);
    EXPECT_TRUE(def.cullDespawned);
    EXPECT_EQ(def.cullAbove, 10);
    EXPECT_FLOAT_EQ(def.cullDelay, 5);
    EXPECT_EQ(def.cullMaxPerPass, 5);

    Build(0);
    SpawnPool* pool = s.spawner->myPool.Get();
    ASSERT_NE(pool, nullptr);
    EXPECT_TRUE(s.spawner->canSpawnEnemy);
    // The two waiting objects are the preloadAmount of 2. Enemy pools have to be there first
    // because the queue begins to draw on them in the first frame.
    EXPECT_EQ(pool->DespawnedCount("Prefabs/Enemy/1001"), 2) << "enemy pools exist at creation";
    EXPECT_FALSE(pool->HasPool("Prefabs/Coin")) << "the others come before the first frame";
    Frames(1);
    EXPECT_EQ(pool->DespawnedCount("Prefabs/Coin"), 2);

    // A pooled object comes back switched on and moved to the requested place, whatever state it
    // waited in.
    GameObject* coin = s.spawner->SpawnOne(s.spawner->coin, {3, -1}, 0);
    ASSERT_NE(coin, nullptr);
    EXPECT_TRUE(coin->activeSelf());
    EXPECT_FLOAT_EQ(coin->transform.position().x, 3);
    EXPECT_EQ(SpawnManager::share()->SpawnEnemy("2001")->GetComponent<Enemy>() != nullptr, true);
}

}  // namespace
