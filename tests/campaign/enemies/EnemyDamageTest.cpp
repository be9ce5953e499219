/*
 * Follows blows in both directions between an enemy and the hero, and what a hit does to the
 * enemy's body. Attack events are called directly on EnemyAttack, and hits go through TakeDamage
 * and TakeBigDamage on EnemyDamage. These change hit points, velocity and flags at once, while
 * pushes, throws and deaths need frames to play out. Tests that wait for a dead enemy to vanish
 * hold it through a Weak reference, since the object is destroyed during those frames.
 * EnemySkillTest adds a state machine with a skill of known length, so a hit can be timed within
 * it.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "engine/anim/AnimatorControllerLoader.h"
#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSource.h"
#include "tests/campaign/enemies/EnemyTestSupport.h"

namespace {

// The hero stands exactly at the reach and the depth tolerance (values exact in binary), or
// just beyond one of them.
TEST_F(EnemyTest, AttackEventReachesTheHeroUpToBothBoundsInclusive) {
    struct Case {
        const char* name;
        Vector2 hero;
        bool hit;
    };
    // The enemy stands at (2, -1.25) with a reach of 1.25 and a depth tolerance of 0.75. For the
    // first hero dx is 1 and dy 0.75, a distance of exactly 1.25, so the reach is measured in a
    // straight line and not along x. The second is about 1.27 away. The third is only about 0.92
    // away but 0.77 in depth, so either bound alone can refuse the hit.
    const Case cases[] = {
        {"both bounds exactly", {1, -0.5f}, true},
        {"just beyond the reach", {0.98f, -0.5f}, false},
        {"just beyond the depth", {1.5f, -0.48f}, false},
        {"close and level", {1.5f, -1.25f}, true},
    };
    for (const bool big : {false, true}) {
        for (const Case& c : cases) {
            SCOPED_TRACE(std::string(c.name) + (big ? ", big" : ", small"));
            Enemy* enemy = Spawn({2, -1.25f});
            enemy->dis_atk_min = 1.25f;
            enemy->dis_atk_min_y = 0.75f;
            enemy->isRight = false;
            hero->transform.SetPosition(c.hero);
            // Full health and a cleared flag for each case, so the loss and the throw read below
            // belong to this blow alone.
            heroDate->_hp = kHeroHP;
            heroMove->isBigDamage = false;
            // Compared as a difference, so sparks from earlier cases do not count.
            const int sparks = Spawned("Prefabs/Effects/enemy_hit");
            if (big)
                AttackOf(enemy)->Event_BigAttack_0();
            else
                AttackOf(enemy)->Event_Attack_0();
            EXPECT_EQ(HeroLost(), c.hit ? 8 : 0);
            EXPECT_EQ(heroMove->isBigDamage, c.hit && big);
            EXPECT_EQ(Spawned("Prefabs/Effects/enemy_hit"), sparks + (c.hit ? 1 : 0));
            scene().DestroyImmediate(enemy->gameObject);
            heroMove->StopMove();
        }
    }
}

TEST_F(EnemyTest, SparkOnTheHeroIsMirroredWhenTheEnemyFacesRight) {
    for (const bool right : {false, true}) {
        Enemy* enemy = Spawn({1, -1});
        enemy->isRight = right;
        AttackOf(enemy)->Event_Attack_0();
        GameObject* spark = scene().Find("enemy_hit");
        ASSERT_NE(spark, nullptr);
        EXPECT_FLOAT_EQ(spark->transform.localScale().x, right ? -1 : 1);
        EXPECT_FLOAT_EQ(spark->transform.position().y, 0);
        // Removed before the second pass, because Find goes by name and could return this spark
        // again.
        scene().DestroyImmediate(spark);
        scene().DestroyImmediate(enemy->gameObject);
    }
}

TEST_F(EnemyTest, SmallHitPushesTheEnemyAwayForAFifthOfASecond) {
    Enemy* enemy = Spawn({3, -1});
    DamageOf(enemy)->TakeDamage(10);
    EXPECT_EQ(enemy->hp, 90);
    EXPECT_TRUE(enemy->isDamage);
    EXPECT_FALSE(enemy->isDead);
    EXPECT_FLOAT_EQ(enemy->_rigidbody2D->velocity().x, 5);
    Seconds(0.25f);
    EXPECT_FLOAT_EQ(enemy->_rigidbody2D->velocity().x, 0);
    // A speed of 5 for 0.2 s carries the enemy 1 unit, from x 3 to 4. The tolerance allows for the
    // push ending on a whole frame.
    EXPECT_NEAR(enemy->transform->position().x, 4, 0.15f);
    EXPECT_EQ(Spawned("Prefabs/Effects/heroHit"), 1);
}

// A throw's length and fall depend on who is thrown and whether it is already in the air; a
// juggle keeps the line from which the first hit threw the enemy.
TEST_F(EnemyTest, BigHitThrowsByKindAndAJuggleKeepsTheFirstStartLine) {
    struct Case {
        int32_t id;
        bool juggle;
        float h;
        float gravity;
    };
    // Kind 1001 is thrown less far when juggled, 0.8 instead of 1, under the same gravity. Kind
    // 2001 drops from 3 to 1 and its gravity from 2 to 1.8. The upward speed is 5 in all four
    // cases.
    for (const Case c : {Case{1001, false, 1, 1.5f}, Case{1001, true, 0.8f, 1.5f}, Case{2001, false, 3, 2},
                         Case{2001, true, 1, 1.8f}}) {
        SCOPED_TRACE(std::to_string(c.id) + (c.juggle ? " juggled" : ""));
        Enemy* enemy = Spawn({3, -1}, 100, c.id);
        enemy->transform->SetLocalScale({-1, 1});
        if (c.juggle) {
            DamageOf(enemy)->TakeBigDamage(1);
            Seconds(0.2f);
            // Proves that the enemy is in the air; from the ground the second hit would be an
            // ordinary throw.
            ASSERT_GT(enemy->transform->position().y, -0.9f);
        }
        DamageOf(enemy)->TakeBigDamage(1);
        EXPECT_TRUE(enemy->isBigDamage);
        EXPECT_FLOAT_EQ(enemy->_rigidbody2D->velocity().x, c.h);
        EXPECT_FLOAT_EQ(enemy->_rigidbody2D->velocity().y, 5);
        EXPECT_FLOAT_EQ(enemy->gravityScale, c.gravity);
        // The second hit lands above y -0.9, yet the start line stays at -1, and that is where the
        // enemy comes down. Taking the line anew from each hit would leave a juggled enemy lying
        // above the floor.
        EXPECT_FLOAT_EQ(enemy->orgPosOnJump.y, -1);
        ASSERT_TRUE(FramesUntil([&] { return enemy->islineGround; }));
        EXPECT_FLOAT_EQ(enemy->transform->position().y, -1);
        scene().DestroyImmediate(enemy->gameObject);
    }
}

// The full-screen skill's three waves, 0.3 s apart, on an enemy the first wave kills: each wave
// shows its number, counts as a hit and throws the dying body up again.
TEST_F(EnemyTest, ADyingEnemyInTheAirIsJuggledUntilItLies) {
    // Ten hit points against blows of 10: the first wave already kills, and the other two strike a
    // body that is dead but still falling.
    Enemy* enemy = Spawn({3, -1}, 10);
    Weak<GameObject> body = enemy->gameObject;
    for (int wave = 0; wave < 3; ++wave) {
        const size_t numbers = Tips().size();
        DamageOf(enemy)->TakeDamage(10);
        EXPECT_EQ(Tips().size(), numbers + 1) << "wave " << wave << " shows its number";
        EXPECT_TRUE(enemy->isDead);
        EXPECT_EQ(enemy->fallCount, 0) << "wave " << wave << " restarts the death fall";
        EXPECT_GT(enemy->_rigidbody2D->velocity().y, 0) << "wave " << wave;
        Seconds(0.3f);
        // The body must still be in the air when the next wave comes, or that wave would not be a
        // juggle.
        ASSERT_FALSE(enemy->islineGround);
    }
    EXPECT_TRUE(FramesUntil([&] { return !body; })) << "it still lands, dies and goes";
}

// Blows every tenth of a second, whatever they are, cannot hold a dying body in the air: it
// lies and goes within a bounded time.
TEST_F(EnemyTest, AJuggledDyingBodyLandsWithinABoundedTime) {
    for (const bool big : {false, true}) {
        SCOPED_TRACE(big ? "big blows" : "small blows");
        Enemy* enemy = Spawn({3, -1}, 10);
        Weak<GameObject> body = enemy->gameObject;
        DamageOf(enemy)->TakeBigDamage(10);
        float seconds = 0;
        // The body is tested before the raw enemy pointer is used, since the object may have been
        // destroyed during the last tenth of a second. The limit of 10 s ends the loop if the body
        // never lands.
        for (; body && seconds < 10; seconds += 0.1f) {
            if (!enemy->islineGround) {
                if (big)
                    DamageOf(enemy)->TakeBigDamage(1);
                else
                    DamageOf(enemy)->TakeDamage(1);
            }
            Seconds(0.1f);
        }
        EXPECT_FALSE(body) << "still in the air after " << seconds << " s";
        // The time during which blows can hold the body up, plus 3 s for it to fall, lie and go.
        EXPECT_LT(seconds, Enemy::dyingJuggleTime + 3);
    }
}

// Lined up with the hero, an enemy strikes every think time of game time, whatever the frame rate
// (the time past each strike counts toward the next).
TEST_F(EnemyTest, ALinedUpEnemyStrikesAsOftenAtAnyFrameRate) {
    std::vector<int32_t> strikes;
    for (const float dt : {1.0f / 30, 1.0f / 120}) {
        Enemy* enemy = Spawn({1, -1});
        // 1.01 s is not a whole number of frames at either rate. If the time past each strike were
        // dropped, a strike would come every 31 frames at 30 a second, about 58 in a minute, but
        // every 122 frames at 120 a second, about 59, and the counts would differ.
        enemy->thinkTime = 1.01f;
        heroDate->_hp = kHeroHP;
        for (int i = 0; i < static_cast<int>(60 / dt); ++i) engine.Frame(dt);
        // Each blow costs the hero 8, so the loss divided by 8 is the number of strikes.
        strikes.push_back(HeroLost() / 8);
        scene().DestroyImmediate(enemy->gameObject);
    }
    EXPECT_GE(strikes[0], 57);
    EXPECT_EQ(strikes[0], strikes[1]) << "at 30 and at 120 frames a second";
}

/// An enemy whose state machine has a one-second skill, entered by "skill" = 1.
class EnemySkillTest : public EnemyTest {
protected:
    // Returns an enemy that is the given fraction of the way through its skill. The only frame of
    // the clip lasts one second, so seconds and normalized time are the same number. No transition
    // leads out of the skill state, so the enemy stays in it whatever the parameter does later.
    Enemy* InSkill(float normalizedTime) {
        Enemy* enemy = Spawn({3, -1}, 100, 2003);
        Animator* animator = AnimatorOf(enemy);
        animator->SetController(AnimatorControllerLoader::LoadFromText(R"(<Animator default="idle">
  <Parameter name="walk" type="bool"/>
  <Parameter name="atk" type="int"/>
  <Parameter name="fallCount" type="int"/>
  <Parameter name="skill" type="int"/>
  <Parameter name="getUp" type="trigger"/>
  <Parameter name="damge" type="trigger"/>
  <Parameter name="bigDamage" type="trigger"/>
  <Clip name="still"><Frame sprite="Sprites/enemy/still"/></Clip>
  <Clip name="skill" loop="false"><Frame sprite="Sprites/enemy/skill" duration="1"/></Clip>
  <State name="idle" clip="still" tag="walk"/>
  <State name="skill1" clip="skill" tag="skill"/>
  <Transition from="idle" to="skill1"><Equals parameter="skill" value="1"/></Transition>
</Animator>)",
                                                                       "skill test"));
        animator->SetInteger("skill", 1);
        GameSetting::isGame = false;  // it stands still and thinks nothing meanwhile
        Seconds(normalizedTime);
        const AnimatorStateInfo state = animator->GetCurrentAnimatorStateInfo(0);
        EXPECT_EQ(state.tag, "skill");
        EXPECT_NEAR(state.normalizedTime, normalizedTime, 0.02f);
        return enemy;
    }
};

TEST_F(EnemySkillTest, SmallHitsCountFromHalfWayThroughASkillBigHitsNever) {
    struct Case {
        float at;
        bool big;
        bool lands;
    };
    // 0.45 and 0.55 lie on either side of the half with more room than the 0.02 by which InSkill
    // may miss its time. The big hit at 0.9 shows that no later moment lets one through.
    for (const Case c : {Case{0.25f, false, false}, Case{0.45f, false, false}, Case{0.55f, false, true},
                         Case{0.25f, true, false}, Case{0.9f, true, false}}) {
        SCOPED_TRACE(std::to_string(c.at) + (c.big ? " big" : " small"));
        Enemy* enemy = InSkill(c.at);
        if (c.big)
            DamageOf(enemy)->TakeBigDamage(10);
        else
            DamageOf(enemy)->TakeDamage(10);
        EXPECT_EQ(enemy->hp, c.lands ? 90 : 100);
        EXPECT_EQ(enemy->isBigDamage, false);
        scene().DestroyImmediate(enemy->gameObject);
    }
}

TEST_F(EnemySkillTest, FacingIsFrozenDuringASkill) {
    Enemy* enemy = InSkill(0.3f);
    enemy->transform->SetLocalScale({-1, 1});
    // The hero now stands to the right of the enemy at x 3. SetDrict would have to turn the enemy
    // if the skill did not hold its facing.
    hero->transform.SetPosition({6, -1});
    enemy->SetDrict();
    EXPECT_FLOAT_EQ(enemy->transform->localScale().x, -1);
}

TEST_F(EnemyTest, EachEnemyKeepsOneCryOfItsVoiceSet) {
    for (int kind : {1001, 1002}) {
        Enemy* enemy = Spawn({3, -1}, 100, kind, kind);
        const EnemyDamage* damage = DamageOf(enemy);
        ASSERT_FALSE(enemy->sound_damages.empty());
        ASSERT_FALSE(enemy->sound_deads.empty());
        // The index is used to pick from the list below, so it must stay under the size of this
        // enemy's own set.
        EXPECT_LT(damage->index_enemyDamageSound, static_cast<int32_t>(enemy->sound_damages.size()));
        EXPECT_LT(damage->index_enemyDeadSound, static_cast<int32_t>(enemy->sound_deads.size()));
        // The slashes keep the sets apart: "man/" alone would also be found inside "woman/".
        const std::string folder = kind == 1001 ? "/man/" : "/woman/";
        EXPECT_NE(enemy->sound_damages[0]->file().find("damage" + folder), std::string::npos);
        EXPECT_NE(enemy->sound_deads[0]->file().find("dead" + folder), std::string::npos);
        // The death cry starts at once.
        DamageOf(enemy)->TakeDamage(100);
        EXPECT_EQ(enemy->_audioSource->clip,
                  enemy->sound_deads[static_cast<size_t>(damage->index_enemyDeadSound)]);
        scene().DestroyImmediate(enemy->gameObject);
    }
}

TEST_F(EnemyTest, StopsWhenTheHeroIsDead) {
    Enemy* enemy = Spawn({1, -1});
    // Set first, so that the false read below shows that the enemy itself stopped walking.
    AnimatorOf(enemy)->SetBool("walk", true);
    heroMove->isDead = true;
    // From this same spot an enemy strikes a living hero; three seconds without a strike or a
    // running timer show that it has stopped attacking.
    Seconds(3);
    EXPECT_FALSE(AnimatorOf(enemy)->GetBool("walk"));
    EXPECT_FLOAT_EQ(enemy->timer_atk, 0);
    EXPECT_EQ(HeroLost(), 0);
}

}  // namespace
