/*
 * Sends blows to the hero and follows them through health, sound, animation and movement up to
 * death. A blow enters through TakeDamage, TakeBigDamage, a message by name, a bomb or the R key.
 * The damage component takes the health from the hero's record and starts the reaction, and the
 * movement component carries out the throw. Death slows the clock, ends the battle and offers a
 * revival. Several checks look right after the call and others after a frame, because the animator
 * changes state only when frames run.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <string>

#include "campaign/battle/Explosion.h"
#include "engine/core/Json.h"
#include "engine/input/Input.h"
#include "tests/campaign/hero/HeroTestSupport.h"

namespace {

class HeroDamageTest : public HeroTest {
protected:
    void SetUp() override {
        HeroTest::SetUp();
        BuildHero();
    }
    // The second frame delivers the release, so that the next PressR is a new press.
    void PressR() {
        Input::QueueKey(KeyCode::R, true);
        Frames(1);
        Input::QueueKey(KeyCode::R, false);
        Frames(1);
    }
    // Death is reported to the battle manager, which answers by opening this window. An active
    // window therefore means that the report arrived.
    bool ReviveOffered() const { return s.battle->showVedioWindow->activeSelf(); }
};

TEST_F(HeroDamageTest, AnOrdinaryBlowHurtsAndPlaysTheHurtReaction) {
    EXPECT_EQ(GameManager2D::currentHeroDamage.Get(), damage);
    damage->TakeDamage(20);
    EXPECT_EQ(date->_hp, 130);
    EXPECT_EQ(source->clip, date->sound_damage);
    Frames(1);
    EXPECT_EQ(State(), "hurt");
    EXPECT_TRUE(move->canControll);
    EXPECT_FALSE(move->isBigDamage);
}

struct GuardCase {
    const char* name;
    const char* state;
    bool big;
};
// Each case pairs a guarded state with a light or a heavy blow, so both entry points are held to
// the same guard.
class HeroGuard : public HeroDamageTest, public ::testing::WithParamInterface<GuardCase> {};

TEST_P(HeroGuard, NoBlowLandsInASkillOrTheThirdComboStep) {
    animator->Play(GetParam().state);
    // Lets the animator settle in the state before the guard reads it.
    Frames(1);
    EXPECT_FALSE(damage->CanBigDamage());
    if (GetParam().big) {
        damage->TakeBigDamage(30);
    } else {
        damage->TakeDamage(30);
    }
    Frames(2);
    EXPECT_EQ(date->_hp, 150);
    EXPECT_FALSE(source->isPlaying());
    EXPECT_EQ(State(), GetParam().state);
    EXPECT_FALSE(move->isBigDamage);
    EXPECT_TRUE(move->canControll);
    // No floating number either: the blow is dropped before it reaches the health, rather than
    // counted as a miss.
    EXPECT_EQ(TipCount(), 0);
}

INSTANTIATE_TEST_SUITE_P(HeroDamage, HeroGuard,
                         ::testing::Values(GuardCase{"ThirdStep", "atk2", false},
                                           GuardCase{"ThirdStepHeavy", "atk2", true},
                                           GuardCase{"SkillOne", "skill1", false},
                                           GuardCase{"SkillThreeHeavy", "skill3", true}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(HeroDamageTest, AHeavyBlowThrowsTheHeroBackwardsOutOfControl) {
    const float startX = hero->transform.position().x;
    damage->TakeBigDamage(20);
    EXPECT_EQ(date->_hp, 130);
    EXPECT_EQ(source->clip, date->sound_bigDamage);
    EXPECT_TRUE(move->isBigDamage);
    EXPECT_FALSE(move->canControll);
    EXPECT_TRUE(move->isJump);
    // The arc of a heavy blow that the hero survives. A deadly one uses 6 instead.
    EXPECT_FLOAT_EQ(move->gravityScale, 3);
    Frames(1);
    EXPECT_EQ(State(), "down");
    Seconds(0.3f);
    EXPECT_LT(hero->transform.position().x, startX) << "thrown backwards";
    EXPECT_FALSE(move->canControll);
    EXPECT_FALSE(move->isDead);
    EXPECT_FALSE(ReviveOffered());
}

TEST_F(HeroDamageTest, TheBlowThatTakesTheLastHealthKillsOnce) {
    // R deals 20, more than the 15 left, so the health must stop at 0 and not reach -5.
    date->_hp = 15;
    PressR();
    EXPECT_EQ(date->_hp, 0);
    EXPECT_EQ(State(), "down") << "\"bigDamage\", not \"damage\"";
    EXPECT_TRUE(animator->GetBool("dead"));
    EXPECT_TRUE(move->isDead);
    EXPECT_TRUE(move->isBigDamage);
    EXPECT_FALSE(move->canControll);
    EXPECT_FALSE(hero->GetComponent<BoxCollider2D>()->enabled());
    EXPECT_FLOAT_EQ(Time::timeScale, 0.2f);
    EXPECT_FALSE(GameSetting::isGame);
    EXPECT_TRUE(ReviveOffered());
    EXPECT_EQ(source->clip, date->sound_dead);

    // 0.2 s of game time at 0.2 is one second of frames.
    Frames(62);
    EXPECT_FLOAT_EQ(Time::timeScale, 1);

    // Hidden by hand, so that a second report of the death would show by opening it again.
    s.battle->showVedioWindow->SetActive(false);
    damage->TakeDamage(10);
    damage->TakeBigDamage(10);
    PressR();
    // Long enough for a pending "GetUp" to have been scheduled or to have run.
    Seconds(3);
    EXPECT_FALSE(ReviveOffered()) << "the battle manager is told only once";
    EXPECT_EQ(s.battle->gameState, GameState::Gaming);
    EXPECT_FALSE(move->IsInvoking("GetUp")) << "a dead hero never gets up";
    EXPECT_FALSE(move->canControll);
}

TEST_F(HeroDamageTest, AHeavyBlowThatKillsThrowsOnceAndStaysDown) {
    date->_hp = 10;
    // The heavy blow would start its own throw. Death takes over, which is why the gravity is 6
    // and not the 3 of a survivor.
    damage->TakeBigDamage(25);
    EXPECT_TRUE(move->isDead);
    EXPECT_FLOAT_EQ(move->gravityScale, 6) << "the death throw's arc";
    EXPECT_TRUE(ReviveOffered());
    s.battle->showVedioWindow->SetActive(false);
    Seconds(5);
    EXPECT_FALSE(move->IsInvoking("GetUp")) << "a dead hero never gets up";
    EXPECT_FALSE(move->canControll);
    EXPECT_FALSE(ReviveOffered());
}

TEST_F(HeroDamageTest, TheDeathThrowFollowsItsArcWithTheColliderOff) {
    const float floor = hero->transform.position().y;
    // 200 against a full health of 150 kills in one ordinary blow.
    damage->TakeDamage(200);
    ASSERT_TRUE(move->isDead);
    float peak = floor;
    // Death slows the clock to 0.2 for the first 60 frames or so, which gives 0.2 s of game time.
    // The remaining frames add about 1 s, enough for the hero to land.
    for (int i = 0; i < 120; ++i) {
        Frames(1);
        peak = std::max(peak, hero->transform.position().y);
    }
    // Rising 0.5 at 8 units per second, then falling at six times gravity: about 0.55 above the floor.
    EXPECT_LT(peak - floor, 0.7f) << "a body without mass would rise to the ceiling";
    EXPECT_NEAR(hero->transform.position().y, floor, 1e-4f) << "it lands back on its floor point";
    EXPECT_EQ(move->fallCount, 2);
}

TEST_F(HeroDamageTest, KeyRIsABlowOfTwenty) {
    PressR();
    EXPECT_EQ(date->_hp, 130);
}

TEST_F(HeroDamageTest, BlowsByNameAndBombsReachIt) {
    // The message finds the method by its name, so renaming TakeDamage would break this call
    // without a compile error.
    hero->SendMessage("TakeDamage", 10);
    EXPECT_EQ(date->_hp, 140);

    Template blast{"Prefabs/explosion", [](Scene& sc) {
                       GameObject* go = sc.CreateObject("explosion");
                       auto* box = go->AddComponent<BoxCollider2D>();
                       box->isTrigger = true;
                       box->SetSize({2, 2});
                       go->AddComponent<Explosion>()->atkPoint = 20;
                       return go;
                   }};
    engine.scene().Instantiate(blast, hero->transform.position());
    // The overlap is reported by the physics steps, so the trigger needs a few frames to reach the
    // hero. The earlier 10 left 140, and the bomb's 20 leaves 120.
    Frames(3);
    EXPECT_EQ(date->_hp, 120) << "the bomb's big hit reaches the damage above the pick-up area";
    EXPECT_TRUE(move->isBigDamage);
}

TEST_F(HeroDamageTest, ProbesShowTheDeath) {
    Json alive;
    damage->OnProbe(alive);
    EXPECT_NE(alive.Dump().find(R"("isDead":false)"), std::string::npos) << alive.Dump();
    date->_hp = 5;
    damage->TakeDamage(50);
    Json dead;
    damage->OnProbe(dead);
    // Both components write into the same object, so the flag and the health can be read from one
    // dump.
    date->OnProbe(dead);
    EXPECT_NE(dead.Dump().find(R"("isDead":true)"), std::string::npos) << dead.Dump();
    EXPECT_NE(dead.Dump().find(R"("hp":0)"), std::string::npos) << dead.Dump();
}

}  // namespace
