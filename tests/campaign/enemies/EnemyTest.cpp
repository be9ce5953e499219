/*
 * Runs one campaign enemy at a time against a hero standing in a built battle scene and checks
 * what it does frame by frame. Most tests take an enemy that has already started up and been given
 * control, change its position, hit it or throw it, then step frames until a flag such as
 * islineGround or isJump changes. Results are read from the enemy's own fields, its animator
 * parameters, the tip texts and the spawn counts. The few tests about start-up, early hits or
 * placement instantiate the template themselves. Loops over cases destroy their enemy before the
 * next one is made.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "campaign/battle/CheckOrder.h"
#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSource.h"
#include "foundation/MyShadow.h"
#include "tests/campaign/enemies/EnemyTestSupport.h"
#include "tests/engine/ResourceTestSupport.h"

namespace {

Vector2 Pos(const Enemy* e) { return e->transform->position(); }

TEST_F(EnemyFixture, WaitsOneSecondAfterWakingThenWalksToTheHero) {
    // Instantiated directly, because the Spawn helper sets canControl itself and would hide the
    // wait under test.
    GameObject* go = scene().Instantiate(OrdinaryEnemyTemplates()[0], {4, -1});
    Enemy* enemy = go->GetComponent<Enemy>();
    Frames(1);
    EXPECT_EQ(Spawned("Prefabs/Effects/enemySpawnFog"), 1);
    // With the first frame this makes about 0.97 s, just short of the second; the next 0.1 s goes
    // past it.
    Seconds(0.95f);
    EXPECT_FALSE(enemy->canControl);
    EXPECT_FLOAT_EQ(Pos(enemy).x, 4);
    Seconds(0.1f);
    EXPECT_TRUE(enemy->canControl);
    Seconds(0.5f);
    EXPECT_LT(Pos(enemy).x, 4);
}

TEST_F(EnemyFixture, StandsStillWhileTheBattleIsHalted) {
    Enemy* enemy = Spawn({4, -1});
    GameSetting::isGame = false;
    Seconds(2);
    EXPECT_FLOAT_EQ(Pos(enemy).x, 4);
    EXPECT_FALSE(AnimatorOf(enemy)->GetBool("walk"));
}

TEST_F(EnemyFixture, EngagesAtExactlyItsReachAndWalksFromJustBeyond) {
    struct Case {
        float gap;
        bool engages;
    };
    // The hero is placed left of the enemy at x 4, so a gap of 1.5 puts it at 2.5, exactly the
    // reach Spawn sets. The second case lies only 0.02 further, which pins the comparison as
    // inclusive.
    for (const Case c : {Case{1.5f, true}, Case{1.52f, false}}) {
        SCOPED_TRACE(c.gap);
        Enemy* enemy = Spawn({4, -1});
        hero->transform.SetPosition({4 - c.gap, -1});
        // An attack is requested beforehand so that the reset to 0 in the out-of-reach case can be
        // told from a value that was never set.
        AnimatorOf(enemy)->SetInteger("atk", 1);
        Frames(1);
        EXPECT_FLOAT_EQ(enemy->distance_target, c.gap);
        // The attack timer gathers time only once the enemy is engaged, and an engaged enemy does
        // not walk, so the two checks must come out opposite.
        EXPECT_EQ(enemy->timer_atk > 0, c.engages);
        EXPECT_EQ(Pos(enemy).x < 4, !c.engages);
        // Out of reach no attack stays wanted.
        if (!c.engages) {
            EXPECT_EQ(AnimatorOf(enemy)->GetInteger("atk"), 0);
        }
        scene().DestroyImmediate(enemy->gameObject);
    }
}

// The sideways gap of 1 is within the reach of 1.5, but the depth gap of 1 exceeds the tolerance
// of 0.5. The enemy must therefore move in y alone, with its attack timer still at 0.
TEST_F(EnemyFixture, LinesUpWithTheHerosDepthBeforeStriking) {
    Enemy* enemy = Spawn({1, -0.5f});
    hero->transform.SetPosition({0, -1.5f});
    Frames(1);
    EXPECT_LT(Pos(enemy).y, -0.5f);
    EXPECT_FLOAT_EQ(Pos(enemy).x, 1);
    EXPECT_FLOAT_EQ(enemy->timer_atk, 0);
    ASSERT_TRUE(FramesUntil([&] { return std::fabs(Pos(enemy).y + 1.5f) < enemy->dis_atk_min_y; }, 2));
}

// The enemy starts in reach and on the hero's depth, so thinking begins at once. With a think time
// of 1.5 s, strikes fall near 1.5, 3 and 4.5 s, and the next would come at 6 s, after the 5 s
// sampled here.
TEST_F(EnemyFixture, FirstStrikeComesThinkTimeAfterLiningUpThenEveryThinkTime) {
    Enemy* enemy = Spawn({1, -1});
    std::vector<float> strikes;
    float t = 0;
    for (int i = 0; i < 60 * 5; ++i) {
        Frames(1);
        t += kFrame;
        // Sampled after every frame, so the count of three also demands that atk reads 1 on just
        // one frame per strike; a request left standing would be counted again.
        if (AnimatorOf(enemy)->GetInteger("atk") == 1) strikes.push_back(t);
    }
    ASSERT_EQ(strikes.size(), 3u);
    EXPECT_NEAR(strikes[0], 1.5f, 2 * kFrame);
    EXPECT_NEAR(strikes[1] - strikes[0], 1.5f, 2 * kFrame);
    EXPECT_NEAR(strikes[2] - strikes[1], 1.5f, 2 * kFrame);
    // The blows of the thug's punch reach the hero.
    EXPECT_EQ(HeroLost(), 3 * 8);
}

TEST_F(EnemyFixture, FacesTheHeroAndKeepsItsFacingAtTheHerosX) {
    struct Case {
        float heroX;
        float startScale;
        float scale;
    };
    // The first two cases start facing away from the hero and must turn. The last two put the hero
    // at the enemy's own x, where either starting direction has to survive.
    for (const Case c : {Case{3, -1, 1}, Case{-3, 1, -1}, Case{1, 1, 1}, Case{1, -1, -1}}) {
        SCOPED_TRACE(c.heroX);
        Enemy* enemy = Spawn({1, -1});
        enemy->transform->SetLocalScale({c.startScale, 1});
        // isRight and the sign of the x scale describe the same facing, so both are set together
        // before SetDrict runs.
        enemy->isRight = c.startScale > 0;
        hero->transform.SetPosition({c.heroX, -1});
        enemy->SetDrict();
        EXPECT_FLOAT_EQ(enemy->transform->localScale().x, c.scale);
        EXPECT_EQ(enemy->isRight, c.scale > 0);
        scene().DestroyImmediate(enemy->gameObject);
    }
}

// A killing blow shows its whole value, throws the enemy, and the enemy dies on its second
// landing: smoke and a coin there, the object gone 0.2 s later.
TEST_F(EnemyFixture, KillingHitOfThirtyOnTenHitPointsDiesOnTheSecondLanding) {
    for (const bool big : {false, true}) {
        SCOPED_TRACE(big ? "big hit" : "small hit");
        Enemy* enemy = Spawn({3, -1}, 10);
        Weak<GameObject> alive(enemy->gameObject);
        // The spawn count keeps running across both passes of the loop, so the smoke is measured
        // against its value before the hit.
        const int fogs = Spawned("Prefabs/Effects/enemy_fog");
        if (big)
            DamageOf(enemy)->TakeBigDamage(30);
        else
            DamageOf(enemy)->TakeDamage(30);
        // Hit points stop at 0 instead of going to -20, while the tip still shows the full 30.
        EXPECT_EQ(enemy->hp, 0);
        EXPECT_TRUE(enemy->isDead);
        EXPECT_EQ(Tips().front(), "-30");
        // The knock-down stage after each landing: bounced, then lying.
        std::vector<int32_t> stages{enemy->fallCount};
        ASSERT_TRUE(FramesUntil([&] {
            if (enemy->fallCount != stages.back()) stages.push_back(enemy->fallCount);
            return enemy->islineGround;
        }));
        EXPECT_EQ(stages, (std::vector<int32_t>{0, 1, 2}));
        EXPECT_FLOAT_EQ(Pos(enemy).y, -1);
        EXPECT_EQ(Spawned("Prefabs/Effects/enemy_fog"), fogs + 1);
        // One coin per death: the count is cumulative, so the second pass, the big hit, sees two.
        EXPECT_EQ(Spawned("Prefabs/coin"), big ? 2 : 1);
        // 0.15 s after landing the object must still exist, and at 0.25 s it must be gone, which
        // brackets the 0.2 s delay.
        Seconds(0.15f);
        EXPECT_TRUE(alive);
        Seconds(0.1f);
        EXPECT_FALSE(alive);
    }
}

TEST_F(EnemyFixture, CoinIsWorthTheRewardAndLandsBesideTheEnemy) {
    Enemy* enemy = Spawn({3, -1}, 10);
    DamageOf(enemy)->TakeDamage(10);
    ASSERT_TRUE(FramesUntil([&] { return enemy->islineGround; }));
    const float x = Pos(enemy).x;
    const Coin* coin = scene().Find("coin")->GetComponent<Coin>();
    // 5 is the addMoney of the record that Spawn hands to the enemy.
    EXPECT_EQ(coin->addValue, 5);
    // Measured from the x where the enemy came to lie. The coin may drop on that spot or one unit
    // to its left, and both are accepted.
    const float shift = coin->transform->position().x - x;
    EXPECT_TRUE(shift == 0 || shift == -1) << shift;
}

TEST_F(EnemyFixture, BossDeathSlowsTheGameForAFifthOfASecond) {
    struct Case {
        int32_t id;
        float slowed;
    };
    // Both cases use the same template and differ only in the record's id, so it is the id that
    // brings the slow motion.
    for (const Case c : {Case{1001, 1}, Case{2001, 0.2f}}) {
        SCOPED_TRACE(c.id);
        Enemy* enemy = Spawn({3, -1}, 10, c.id);
        DamageOf(enemy)->TakeDamage(10);
        ASSERT_TRUE(FramesUntil([&] { return enemy->islineGround; }));
        EXPECT_FLOAT_EQ(Time::timeScale, c.slowed);
        // 0.2 s of scaled time at 0.2 is one second of frames.
        Seconds(1.05f);
        EXPECT_FLOAT_EQ(Time::timeScale, 1);
    }
}

TEST_F(EnemyFixture, KnockedDownEnemyLiesBeforeGettingUp) {
    struct Case {
        int32_t id;
        float delay;
    };
    // A single point of damage out of 100 knocks the enemy down without killing it. The id alone
    // selects how long it lies: 0.5 s for 1001, 0.2 s for 2002.
    for (const Case c : {Case{1001, 0.5f}, Case{2002, 0.2f}}) {
        SCOPED_TRACE(c.id);
        Enemy* enemy = Spawn({3, -1}, 100, c.id);
        DamageOf(enemy)->TakeBigDamage(1);
        ASSERT_TRUE(FramesUntil([&] { return enemy->islineGround; }));
        EXPECT_EQ(enemy->fallCount, 2);
        EXPECT_EQ(AnimatorOf(enemy)->GetInteger("fallCount"), 2);
        float lying = 0;
        ASSERT_TRUE(FramesUntil([&] {
            lying += kFrame;
            return !enemy->islineGround;
        }));
        // FramesUntil asks the predicate before it runs a frame, so lying is one frame ahead. For
        // 0.5 s, 30 frames pass but the predicate is called 31 times, hence the subtraction.
        EXPECT_NEAR(lying - kFrame, c.delay, kFrame + 1e-4f);
        EXPECT_FALSE(enemy->isBigDamage);
        EXPECT_EQ(enemy->fallCount, 0);
        // The animator needs one more frame to act on the cleared parameters and enter its get-up
        // state.
        Frames(1);
        EXPECT_EQ(AnimatorOf(enemy)->GetCurrentAnimatorStateInfo(0).name, "getUp");
        scene().DestroyImmediate(enemy->gameObject);
    }
}

TEST_F(EnemyFixture, ThrowsBackwardFromItsFacingAndTheShadowStaysOnTheLine) {
    Enemy* enemy = Spawn({3, -1});
    // A positive x scale means facing right, so being thrown backward must give a negative x
    // velocity.
    enemy->transform->SetLocalScale({1, 1});
    enemy->Jump(2, 3, 2, 0.5f);
    EXPECT_FLOAT_EQ(enemy->_rigidbody2D->velocity().x, -2);
    Seconds(0.2f);
    EXPECT_GT(Pos(enemy).y, -1);
    // Placed before each physics step, the shadow rides one step of the rise with its parent.
    EXPECT_NEAR(enemy->myshadow->transform->position().y, -1, 3 * 0.02f);
    ASSERT_TRUE(FramesUntil([&] { return !enemy->isJump; }));
    EXPECT_FLOAT_EQ(Pos(enemy).y, -1);
    EXPECT_FLOAT_EQ(enemy->_rigidbody2D->gravityScale(), 0);
    // A jump without a knock-down does not bounce.
    Seconds(0.5f);
    EXPECT_FALSE(enemy->isJump);
}

// A knock-back's delayed stop that lands during the rise of a throw must not leave the enemy
// hanging in the air with gravity still off.
TEST_F(EnemyFixture, ThrowStoppedMidRiseStillComesDown) {
    Enemy* enemy = Spawn({3, -1});
    DamageOf(enemy)->TakeDamage(1);
    // Long enough for the throw to start while the stop from the first hit is still pending.
    Seconds(0.15f);
    DamageOf(enemy)->TakeBigDamage(1);
    // An enemy left hanging would never lie down, so the 4 s limit turns that into a failed
    // assertion instead of an endless loop.
    ASSERT_TRUE(FramesUntil([&] { return enemy->islineGround; }, 4));
    EXPECT_FLOAT_EQ(Pos(enemy).y, -1);
}

TEST_F(EnemyFixture, HitsWhileLyingAreDropped) {
    Enemy* enemy = Spawn({3, -1});
    DamageOf(enemy)->TakeBigDamage(5);
    ASSERT_TRUE(FramesUntil([&] { return enemy->islineGround; }));
    // Counted after the landing; both hits follow without a frame between, so no tip can disappear
    // and mask a new one.
    const size_t tips = Tips().size();
    DamageOf(enemy)->TakeDamage(10);
    DamageOf(enemy)->TakeBigDamage(10);
    // Only the 5 points of the knock-down are gone from 100; neither later hit of 10 counts.
    EXPECT_EQ(enemy->hp, 95);
    EXPECT_EQ(Tips().size(), tips);
}

TEST_F(EnemyFixture, HitsBeforeTheFirstFrameAreDropped) {
    // No frame runs before the hit, so start-up has not happened. No record is applied either: the
    // 100 hit points are the template's own.
    GameObject* go = scene().Instantiate(OrdinaryEnemyTemplates()[0], {3, -1});
    go->GetComponent<EnemyDamage>()->TakeDamage(10);
    EXPECT_EQ(go->GetComponent<Enemy>()->hp, 100);
}

TEST_F(EnemyFixture, RecordBeyondTheHerosReachIsPulledOntoTheBand) {
    struct Case {
        Vector2 at;
        Vector2 placed;
        int logLines;
    };
    // A point off in both axes still logs just one line. An x of 23 stays although 30 is pulled
    // back to 21, so the tolerated range is wider than the place an enemy is pulled to.
    for (const Case c :
         {Case{{30, 6}, {21, GameSetting::UpPosY}, 1}, Case{{5, -6}, {5, GameSetting::BottomPosY}, 1},
          Case{{5, 1}, {5, 1}, 0}, Case{{23, -1}, {23, -1}, 0}}) {
        SCOPED_TRACE(std::to_string(c.at.x) + ", " + std::to_string(c.at.y));
        GameObject* go = scene().Instantiate(OrdinaryEnemyTemplates()[0], c.at);
        EnemySpawnData record;
        record.enemyId = 1001;
        record.hp = 50;
        // No frame runs afterwards, so the corrected position must come from SetEnemyInfo itself.
        const std::string log = CaptureLog([&] { go->GetComponent<Enemy>()->SetEnemyInfo(record); });
        EXPECT_EQ(LineCount(log), c.logLines) << log;
        EXPECT_FLOAT_EQ(go->transform.position().x, c.placed.x);
        EXPECT_FLOAT_EQ(go->transform.position().y, c.placed.y);
        EXPECT_EQ(go->GetComponent<Enemy>()->mStartHP, 50);
        scene().DestroyImmediate(go);
    }
}

TEST_F(EnemyFixture, TellsItsDepthOrderWhenItIsInTheAir) {
    Enemy* enemy = Spawn({3, -1});
    const CheckOrder* order = enemy->gameObject->GetComponent<CheckOrder>();
    enemy->Jump(0, 5, 2, 0.5f);
    Frames(2);
    EXPECT_FALSE(order->isGround);
    ASSERT_TRUE(FramesUntil([&] { return !enemy->isJump; }));
    // The depth order is refreshed per frame, so it needs one more after the jump has ended.
    Frames(1);
    EXPECT_TRUE(order->isGround);
}

// Adds two half-second clips. As members of the derived class they are destroyed before anything
// the base fixture holds, and both tests destroy their enemy inside the loop.
class EnemySoundTest : public EnemyFixture {
protected:
    AudioClip first{"first", "first.wav", 0.5f};
    AudioClip second{"second", "second.wav", 0.5f};
};

TEST_F(EnemySoundTest, CryStartsNowOnlyWhenItMayStopTheLastOne) {
    struct Case {
        bool isStopPreSound;
        AudioClip* heard;
    };
    // No frame passes between the two calls, so the first clip is still playing. Without
    // permission to stop it, the second request is dropped and the source keeps its clip.
    for (const Case c : {Case{false, &first}, Case{true, &second}}) {
        Enemy* enemy = Spawn({3, -1});
        AudioSource* source = enemy->_audioSource.Get();
        enemy->PlaySound(&first, false);
        EXPECT_TRUE(source->isPlaying());
        enemy->PlaySound(&second, c.isStopPreSound);
        EXPECT_EQ(source->clip, c.heard);
        scene().DestroyImmediate(enemy->gameObject);
    }
}

TEST_F(EnemySoundTest, NothingPlaysWithSoundEffectsOff) {
    GameSetting::isSound = false;
    // Being allowed to stop the previous sound must not get round the setting, so both values are
    // tried.
    for (const bool stop : {false, true}) {
        Enemy* enemy = Spawn({3, -1});
        enemy->PlaySound(&first, stop);
        EXPECT_FALSE(enemy->_audioSource->isPlaying());
        scene().DestroyImmediate(enemy->gameObject);
    }
}

}  // namespace
