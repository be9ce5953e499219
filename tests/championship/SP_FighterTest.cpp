/*
 * Checks the player's fighter in a running match: skill buttons against mana, damage, knock-downs,
 * and mana earned by hitting the boss. Data, damage, movement and attack are components of one
 * object and work on shared state: a test sets health or mana in the data, acts through another
 * component, and reads the effect in the data, movement, animator or match manager. Knock-downs
 * play out over time, so their end is judged after three seconds of frames.
 */
#include <gtest/gtest.h>

#include "championship/SP_BossAI.h"
#include "championship/SP_PlayerAttack.h"
#include "championship/SP_PlayerDamage.h"
#include "championship/SP_PlayerData.h"
#include "championship/SP_PlayerMove.h"
#include "championship/SP_SkillButton.h"
#include "engine/anim/Animator.h"
#include "engine/ui/Image.h"
#include "tests/championship/ArenaFixture.h"

namespace {

class SP_FighterTest : public ArenaFixture {
protected:
    void SetUp() override {
        ArenaFixture::SetUp();
        Build();
        Seconds(1.1f);  // the opening is over: the match runs
        data = Get<SP_PlayerData>("Player");
        damage = Get<SP_PlayerDamage>("Player");
        move = Get<SP_PlayerMove>("Player");
        attack = Get<SP_PlayerAttack>("Player");
        animator = Get<Animator>("Player");
        // The match must be running, or blows and presses would be tested under the opening's
        // conditions.
        ASSERT_TRUE(data && damage && move && attack && animator && manager()->isGame);
    }
    std::string State() const { return animator->GetCurrentAnimatorStateInfo(0).name; }

    SP_PlayerData* data = nullptr;
    SP_PlayerDamage* damage = nullptr;
    SP_PlayerMove* move = nullptr;
    SP_PlayerAttack* attack = nullptr;
    Animator* animator = nullptr;
};

TEST_F(SP_FighterTest, ASkillButtonTurnsOffWhenTheManaIsShortAndOnAgainWhenItSuffices) {
    SP_SkillButton* button = Get<SP_SkillButton>("Canvas/HeroControl/btn_skill3");
    ASSERT_NE(button, nullptr);
    EXPECT_EQ(button->costMP, 60) << "the fighter's data sets the price";
    // Skill 3 with 50 mana: the cool-down starts, no skill plays, the refresh turns it off.
    data->mp = 50;
    attack->BtnPressSkill3();
    EXPECT_EQ(data->mp, 50);
    EXPECT_FALSE(button->canClick);
    EXPECT_FALSE(button->isOn);
    const Image* mask = Get<Image>("Canvas/HeroControl/btn_skill3/mask");
    ASSERT_NE(mask, nullptr);
    // The full mask here means a lack of mana and not a cool-down, as isOn is false.
    EXPECT_TRUE(mask->gameObject->activeSelf());
    EXPECT_EQ(mask->fillAmount, 1);
    // Enough mana again: ready; a running cool-down on another button goes on through refreshes.
    button->Resfresh(60);
    // 60 against a price of 60: exactly the cost is enough.
    EXPECT_TRUE(button->canClick);
    SP_SkillButton* first = Get<SP_SkillButton>("Canvas/HeroControl/btn_skill1");
    // Pressed on the button itself and not through the attack component, so the test picks the
    // argument.
    ASSERT_TRUE(first->OnClick(2));
    EXPECT_FALSE(first->OnClick(2)) << "a cooling button refuses";
    first->Resfresh(100);
    EXPECT_TRUE(first->isOn);
    // No mana at all: every button off, whatever its price.
    data->AddMP(-data->mp);
    for (const char* path :
         {"Canvas/HeroControl/btn_skill1", "Canvas/HeroControl/btn_skill2", "Canvas/HeroControl/btn_skill3"})
        EXPECT_FALSE(Get<SP_SkillButton>(path)->canClick) << path;
}

TEST_F(SP_FighterTest, NothingHurtsTheFighterDuringASkill) {
    attack->BtnPressSkill1();
    Frames(2);
    // The two frames let the animator enter the skill. Without this check, unchanged health could
    // also mean that no skill was playing.
    ASSERT_EQ(State(), "skill1");
    const int hp = data->hp;
    damage->TakeDamage(30);
    damage->TakeBigDamage(30);
    EXPECT_EQ(data->hp, hp);
    EXPECT_FALSE(move->isBigDamage);
}

TEST_F(SP_FighterTest, ABlowThatEmptiesTheHealthKnocksDownAndTheSecondLandingEndsTheMatch) {
    // An ordinary blow, not a big one: it is the health reaching 0 that turns it into a
    // knock-down.
    damage->TakeDamage(data->hp);
    EXPECT_EQ(data->hp, 0);
    EXPECT_TRUE(move->isBigDamage);
    EXPECT_FALSE(move->canControl);
    Seconds(3);
    // The fighter comes down twice, and the second landing ends the match, which is why the result
    // is read this late.
    EXPECT_EQ(move->_fallCount, 2);
    EXPECT_FALSE(manager()->isGame);
    EXPECT_EQ(manager()->result, SP_GameManager::Result::Lose);
}

TEST_F(SP_FighterTest, AKnockDownWithHealthLeftEndsOnTheFeet) {
    // Same fall and same three seconds as in the lost match, but with health left the fighter gets
    // up and regains control.
    damage->TakeBigDamage(10);
    EXPECT_TRUE(move->isBigDamage);
    Seconds(3);
    EXPECT_FALSE(move->isBigDamage);
    EXPECT_TRUE(move->canControl);
    EXPECT_FALSE(move->isJump);
    EXPECT_EQ(State(), "idle");
    EXPECT_TRUE(manager()->isGame);
}

TEST_F(SP_FighterTest, EveryBlowThatCostsTheBossHealthGivesTheFighterTwoMana) {
    // A known starting value, so the gain reads plainly as 100 + 2.
    data->mp = 100;
    SP_BossAI* b = boss();
    ASSERT_NE(b, nullptr);
    const int hp = b->hp;
    b->TakeDamage(10);
    EXPECT_EQ(b->hp, hp - 10);
    EXPECT_EQ(data->mp, 102);
}

}  // namespace
