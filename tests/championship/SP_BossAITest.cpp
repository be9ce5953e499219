/*
 * Watches the boss once the match is running: its mood, its flight or search for supplies, its
 * movement in depth, its blows and its mana. Some tests place the actors and let frames pass so
 * that the boss decides for itself; others call one of its methods directly and check the result
 * without a frame in between. The item manager's list of supplies links boss and fighter, as
 * either of them can take an entry from it.
 */
#include <gtest/gtest.h>

#include "championship/SP_ItemManager.h"
#include "championship/SP_PlayerData.h"
#include "championship/SP_Supplies.h"
#include "engine/anim/Animator.h"
#include "engine/render/SpriteRenderer.h"
#include "tests/championship/ArenaFixture.h"

namespace {

class SP_BossAITest : public ArenaFixture {
protected:
    void SetUp() override {
        ArenaFixture::SetUp();
        Build();
        Seconds(1.1f);  // the match runs
        b = boss();
        fighter = Find("Player");
        items = SP_ItemManager::share.Get();
        ASSERT_TRUE(b && fighter && items && manager()->isGame);
    }
    // Puts the boss at `at` (on the floor) and the fighter at `fighterAt`.
    void Place(Vector2 at, Vector2 fighterAt) {
        // Keep both points on the floor: the next frame pulls an actor outside the floor band back
        // into it, which would spoil the distances.
        b->transform->SetPosition(at);
        fighter->transform.SetPosition(fighterAt);
    }
    SP_BossAI* b = nullptr;
    GameObject* fighter = nullptr;
    SP_ItemManager* items = nullptr;
};

TEST_F(SP_BossAITest, TheMoodFollowsTheHealthThresholdsOfTheRecord) {
    // Boss 3001: angry below half its health, anxious at a fifth or less.
    struct Case {
        int hp;
        bool angry, anxious;
    };
    // With 500 as full health, 250 is not yet angry, as the half itself is excluded, while 100 is
    // already anxious, as the fifth is included. Anxious implies angry in these rows.
    for (const Case c : {Case{500, false, false}, Case{250, false, false}, Case{249, true, false},
                         Case{101, true, false}, Case{100, true, true}}) {
        b->hp = c.hp;
        EXPECT_EQ(b->isAngly(), c.angry) << c.hp;
        EXPECT_EQ(b->isAnxious(), c.anxious) << c.hp;
    }
}

TEST_F(SP_BossAITest, AnAnxiousBossGoesForTheOldestSupplyAndOtherwiseFlees) {
    // A tenth of full health is well below the fifth that makes it anxious. There are no supplies
    // yet, so it has to flee.
    b->hp = b->startHP / 10;
    Place({8, -1.2f}, {7, -1.2f});
    Frames(1);
    ASSERT_TRUE(b->isRandRunAwayTarget);
    const float x = b->runAway_targetPos.x;
    EXPECT_TRUE(x == 0 || x == 10) << "8 + 3 or 4, clamped to 10, or negated and clamped to 0: " << x;
    // The depth is random, so only its limits can be checked.
    EXPECT_GE(b->runAway_targetPos.y, SP_GameSetting::BottomPosY);
    EXPECT_LE(b->runAway_targetPos.y, SP_GameSetting::UpPosY);

    items->SpawnRand(2);
    ASSERT_EQ(items->GetSuppliesList().size(), 2u);
    GameObject* first = items->GetFirstSupplies();
    // Moved to the left of the boss, so that the expected direction is known.
    first->transform.SetPosition({5, -1.2f});
    const float before = Vector2::Distance(b->transform->position(), first->transform.position());
    Seconds(0.5f);
    EXPECT_LT(Vector2::Distance(b->transform->position(), first->transform.position()), before);
    EXPECT_EQ(b->transform->localScale().x, -1) << "it faces the supply";
}

TEST_F(SP_BossAITest, ABossInReachButOutOfLineSlidesInDepthOnly) {
    Place({5, -0.5f}, {4.5f, -2});  // 1.6 apart in the plane, 1.5 deeper with a tolerance of 0.6
    const float x = b->transform->position().x;
    Seconds(0.3f);
    // The boss is near enough already, so x stays put while y falls from -0.5 towards the
    // fighter's -2.
    EXPECT_NEAR(b->transform->position().x, x, 1e-4);
    EXPECT_LT(b->transform->position().y, -0.5f);
}

TEST_F(SP_BossAITest, ABlowBehindTheBossesBackMissesAndOneInFrontLands) {
    SP_PlayerData* data = fighter->GetComponent<SP_PlayerData>();
    const int hp = data->hp;
    Place({5, -1.2f}, {4, -1.2f});
    b->transform->SetLocalScale({1, 1});  // facing right, the fighter at its back
    // No frame runs before the blow to measure the distance, so it is given by hand: 5 - 4 = 1.
    b->distance = 1;
    b->MakeAtk(0);
    EXPECT_EQ(data->hp, hp);
    // Nothing but the facing changes between the two blows, so the facing alone decides whether
    // one lands.
    b->transform->SetLocalScale({-1, 1});
    b->MakeAtk(0);
    EXPECT_EQ(data->hp, hp - b->atkPoint);
}

TEST_F(SP_BossAITest, AHardBossChainsEveryBlowAndAnEasyOneSometimes) {
    b->EnemyLevel = BossType::Hard;
    b->canNextAtk = false;
    b->RandAttackAgain();
    EXPECT_TRUE(b->canNextAtk);
    b->EnemyLevel = BossType::Easy;
    int granted = 0;
    for (int i = 0; i < 300; ++i) {
        // Cleared before each roll, so that an earlier grant is not counted again.
        b->canNextAtk = false;
        b->RandAttackAgain();
        granted += b->canNextAtk;
    }
    // One in three of 300 gives 100 on average with a spread of about 8, so limits 40 away on
    // either side leave chance almost no room to fail the test.
    EXPECT_GT(granted, 60);
    EXPECT_LT(granted, 140) << "about one in three";
}

TEST_F(SP_BossAITest, ASkillTooDearForTheBossesManaIsRefused) {
    b->SkillCount = 1;
    // Equal prices make the cost 30 whichever entry is used: 25 is refused and stays 25, while 40
    // leaves 10.
    b->skillCostMPList = {30, 30, 30};
    b->mp = 25;
    b->OnSkill();
    EXPECT_EQ(b->mp, 25);
    EXPECT_EQ(b->_animator->GetInteger("skill"), 0);
    b->mp = 40;
    b->OnSkill();
    EXPECT_EQ(b->mp, 10);
    EXPECT_EQ(b->_animator->GetInteger("skill"), 1);
}

TEST_F(SP_BossAITest, SuppliesLieOnTheirRowAndHealWhoeverStepsOnThemFirst) {
    // Asking for none must leave the list empty.
    items->SpawnRand(0);
    EXPECT_TRUE(items->isSuppliesNull());
    items->SpawnRand(6);
    for (const Weak<GameObject>& s : items->GetSuppliesList()) {
        const GameObject* supply = s.Get();
        const SpriteRenderer* sr =
            supply->transform.Find("supplies")->gameObject->GetComponent<SpriteRenderer>();
        // The row decides the drawing layer: supplies at posY[0] go to the background and the
        // others to the foreground.
        const bool back = supply->transform.position().y == items->posY[0];
        EXPECT_EQ(sr->sortingLayerName(), back ? "BackGround" : "ForeGround");
    }
    // The fighter, hurt, steps on the oldest one.
    SP_PlayerData* data = fighter->GetComponent<SP_PlayerData>();
    // Leaves room for the whole gift, which the maximum could otherwise cut short.
    data->hp = 100;
    GameObject* first = items->GetFirstSupplies();
    // The numeric value of the supply's type is the health it gives.
    const int gives = static_cast<int>(first->GetComponent<SP_Supplies>()->type);
    // The boss is sent away to x = 12, so that it cannot reach the supply first.
    Place({12, -1.2f}, first->transform.position());
    Frames(3);
    EXPECT_EQ(data->hp, 100 + gives);
    EXPECT_EQ(items->GetSuppliesList().size(), 5u);
    // A boss at full health takes one and stays at its maximum.
    GameObject* next = items->GetFirstSupplies();
    // Now the fighter is the one moved away, leaving the next supply to the boss.
    fighter->transform.SetPosition({-3, -1.2f});
    b->transform->SetPosition(next->transform.position());
    Frames(3);
    EXPECT_EQ(b->hp, b->startHP);
    // The supply is used up even though the boss gained nothing from it.
    EXPECT_EQ(items->GetSuppliesList().size(), 4u);
}

}  // namespace
