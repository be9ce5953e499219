/*
 * Pins down how a boss decides and acts: anger at half health, the choice between skill, attack
 * and walk, the wait between skills, getting up, the 2002 volley and calling reinforcements. Most
 * tests set the boss's public fields and call one method directly, so no frame runs and nothing
 * overwrites those fields. The tests of the skill rate and the volley run frames, because their
 * results take time. Random choices are steered through the seed, either to force one draw or to
 * make a count repeatable. Tables of cases destroy each boss before the next, except for the
 * reinforcements, where one boss must keep its count of calls.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <vector>

#include "campaign/battle/SpawnManager.h"
#include "campaign/enemies/BossEffect.h"
#include "campaign/enemies/EnemyBossAttack.h"
#include "engine/core/Json.h"
#include "engine/ui/Image.h"
#include "tests/campaign/battle/BattleTestSupport.h"
#include "tests/campaign/enemies/BossTestSupport.h"

namespace {

using AIState = EnemyBoss::AIState;

// Anger: the behaviour turns at hp <= half (500 of 1000), the flames only below it.
struct AngerCase {
    int hp;
    bool angry;
    bool flames;
};

TEST_F(BossTest, AngerAndFlamesAroundHalfHealth) {
    for (const AngerCase c :
         {AngerCase{501, false, false}, AngerCase{500, true, false}, AngerCase{499, true, true}}) {
        SCOPED_TRACE(c.hp);
        EnemyBoss* boss = MakeBoss();
        // The bar is shared by the three cases, so the flames are put out first; flames seen
        // afterwards come from this hit.
        bar->fireObject->SetActive(false);
        // The boss starts at 1000, so the case of 499 takes a hit of 501 and leaves the bar filled
        // to 0.499.
        boss->CostHP(1000 - c.hp);
        EXPECT_EQ(boss->hp, c.hp);
        EXPECT_EQ(boss->IsAngry(), c.angry);
        EXPECT_EQ(bar->fireObject->activeSelf(), c.flames);
        EXPECT_FLOAT_EQ(bar->hp1->fillAmount, c.hp / 1000.0f);
        // The probe reports the same anger as IsAngry(), and it is matched as text in the dumped
        // Json.
        Json probe;
        boss->OnProbe(probe);
        EXPECT_NE(probe.Dump().find(c.angry ? "\"angry\":true" : "\"angry\":false"), std::string::npos)
            << probe.Dump();
        engine.scene().DestroyImmediate(boss->gameObject);
    }
}

// One think step of an uncommitted boss: which behaviour it picks. `reach` is the distance in
// units of dis_atk_min; exactly 1 counts as far.
struct ChoiceCase {
    const char* what;
    float reach;
    int hp;
    bool drawIsOne;
    AIState chosen;
};

TEST_F(BossTest, ChoiceByDistanceAndAnger) {
    const ChoiceCase cases[] = {
        {"near, calm, 4 in 5", 0.5f, 501, false, AIState::Skill},
        {"near, calm, 1 in 5", 0.5f, 501, true, AIState::Atk},
        {"near, angry, 4 in 5", 0.5f, 500, false, AIState::Atk},
        {"near, angry, 1 in 5", 0.5f, 500, true, AIState::Skill},
        {"exactly at reach is far", 1.0f, 501, false, AIState::Walk},
        {"far, 4 in 5", 2.0f, 501, false, AIState::Walk},
        {"far, 1 in 5", 2.0f, 500, true, AIState::Skill},
    };
    for (const ChoiceCase& c : cases) {
        SCOPED_TRACE(c.what);
        EnemyBoss* boss = MakeBoss();
        boss->hp = c.hp;
        // MakeBoss fixes the reach at 1.5, so the cases stand at 0.75, 1.5 and 3. The distance is
        // written straight into the field; the boss's position plays no part.
        boss->distance_target = boss->dis_atk_min * c.reach;
        // The helper has already used up the draw it tested. Seeding again with its result rewinds
        // the generator, so the first draw inside EnemyAI is the wanted one: 1, or one of 0, 2, 3
        // and 4.
        Random::InitState(SeedWhoseFirstDrawIsOne(c.drawIsOne));
        boss->EnemyAI();
        EXPECT_EQ(boss->state, c.chosen);
        EXPECT_TRUE(boss->isRandSkillOrAtked);
        engine.scene().DestroyImmediate(boss->gameObject);
    }
}

// A committed boss normally keeps its choice, but a walk ends on arrival. Here 0.5 is within the
// reach of 1.5, and a calm boss whose draw is not 1 picks the skill.
TEST_F(BossTest, AWalkingBossThatArrivesChoosesAgain) {
    EnemyBoss* boss = MakeBoss();
    boss->state = AIState::Walk;
    boss->isRandSkillOrAtked = true;
    boss->distance_target = 0.5f;
    Random::InitState(SeedWhoseFirstDrawIsOne(false));
    boss->EnemyAI();
    EXPECT_EQ(boss->state, AIState::Skill);
}

// The hero is near enough for a choice, yet the challenge flag stops EnemyAI before it changes the
// state or commits to anything.
TEST_F(BossTest, AChallengerNeverThinks) {
    EnemyBoss* boss = MakeBoss();
    boss->isChallenge = true;
    boss->distance_target = 0.5f;
    boss->EnemyAI();
    EXPECT_EQ(boss->state, AIState::Idle);
    EXPECT_FALSE(boss->isRandSkillOrAtked);
}

TEST_F(BossTest, OpensWithASkillAndTheNextWaitsForSkillRate) {
    GameSetting::isGame = true;
    // Half a unit from the hero at x 0, so the boss has no need to walk before its first skill.
    EnemyBoss* boss = MakeBoss({0.5f, -1});
    boss->skillCount = 3;
    Frames(1);
    EXPECT_GE(Skill(boss), 1) << "the opening skill";
    EXPECT_LE(Skill(boss), 3);
    EXPECT_FALSE(boss->canSkill);

    // Called by hand in place of the clip's event. It clears the parameter but does not make the
    // next skill ready; canSkill stays false until skillRate has passed.
    boss->ResetSkill();
    EXPECT_EQ(Skill(boss), 0);
    // It chose a skill right away and stands waiting for it.
    boss->canControl = true;
    // Fixing both the state and the committed flag keeps the random choice out of the timing
    // measured next.
    boss->state = AIState::Skill;
    boss->isRandSkillOrAtked = true;
    Frames(54);  // 0.9 s of the 1 s skillRate
    EXPECT_EQ(Skill(boss), 0);
    EXPECT_FALSE(boss->canSkill);
    EXPECT_EQ(boss->state, AIState::Skill);
    // Now 66 frames, or 1.1 s, have passed, which is beyond the 1 s wait. Starting the skill uses
    // up the readiness at once, so canSkill reads false again.
    Frames(12);
    EXPECT_GE(Skill(boss), 1);
    EXPECT_FALSE(boss->canSkill);
    EXPECT_TRUE(boss->_animator->GetCurrentAnimatorStateInfo(0).IsTag("skill"));
}

TEST_F(BossTest, EndOfAnAttackLetsItChooseAgain) {
    EnemyBoss* boss = MakeBoss();
    boss->state = AIState::Atk;
    boss->isRandSkillOrAtked = true;
    // A non-zero value first, so that the 0 read below shows that ResetAttack cleared it.
    boss->_animator->SetInteger("atk", 1);
    boss->ResetAttack();
    EXPECT_EQ(boss->_animator->GetInteger("atk"), 0);
    EXPECT_FALSE(boss->isRandSkillOrAtked);
}

// Getting up, 1000 times: how often the boss readies a skill.
struct GetUpCase {
    const char* what;
    int hp;
    bool inAJump;
    // Both bounds are inclusive. One in five of 1000 is 200 with a standard deviation of about
    // 12.6, so 150 to 250 leaves roughly four deviations on either side.
    int least, most;
};

TEST_F(BossTest, GettingUpReadiesASkill) {
    const GetUpCase cases[] = {
        {"calm: always", 800, false, 1000, 1000},
        {"angry: one time in five", 300, false, 150, 250},
        {"still in a jump: never", 800, true, 0, 0},
    };
    for (const GetUpCase& c : cases) {
        SCOPED_TRACE(c.what);
        Random::InitState(11);
        EnemyBoss* boss = MakeBoss();
        boss->hp = c.hp;
        boss->isJump = c.inAJump;
        int readied = 0;
        for (int i = 0; i < 1000; ++i) {
            // Both are put back every round; otherwise one success would be counted again in all
            // the rounds after it.
            boss->canSkill = false;
            boss->state = AIState::Atk;
            boss->isBigDamage = true;
            boss->islineGround = true;
            // GetUp must clear this and the flag above in every case, even in a jump, where it
            // readies no skill.
            boss->GetUp();
            EXPECT_FALSE(boss->isBigDamage);
            EXPECT_FALSE(boss->islineGround);
            if (boss->canSkill && boss->state == AIState::Skill) ++readied;
        }
        EXPECT_GE(readied, c.least);
        EXPECT_LE(readied, c.most);
        engine.scene().DestroyImmediate(boss->gameObject);
    }
}

// Boss 2002's volley: one bolt worth half the boss's attack, from "atkPos", the way it faces.
struct VolleyCase {
    int atk;
    float facing;
    float bolt;
};

TEST_F(BossTest, Boss2002VolleyReleasesOneBoltOfHalfTheAttack) {
    // The recipe holds the shared pointer by value, because the spawner keeps its copy of the
    // recipe until the engine goes, after this function's locals. The weak references turn empty
    // when a bolt is destroyed.
    auto made = std::make_shared<std::vector<Weak<BossEffect>>>();
    SpawnManager* spawner = engine.scene().CreateObject("SpawnManager")->AddComponent<SpawnManager>();
    spawner->boss_2002_Effects = {Template{"Prefabs/Boss/testBolt", [made](Scene& scene) {
                                               GameObject* go = scene.CreateObject("bolt");
                                               made->push_back(go->AddComponent<BossEffect>());
                                               return go;
                                           }}};
    // Half is taken in whole numbers: 15 gives 7 and 1 gives 0. A bolt worth 0 is still released.
    for (const VolleyCase c : {VolleyCase{15, 1, 7}, VolleyCase{15, -1, 7}, VolleyCase{1, 1, 0}}) {
        SCOPED_TRACE(c.atk * c.facing);
        EnemyBoss* boss = MakeBoss({4, -1});
        boss->atkPoint = c.atk;
        GameObject* atkPos = engine.scene().CreateObject("atkPos", boss->transform);
        atkPos->transform.SetLocalPosition({1, 1});
        auto* attack = boss->gameObject->AddComponent<EnemyBossAttack>();
        Frames(1);
        boss->transform->SetLocalScale({c.facing, 1});
        // Read after the boss is turned, because mirroring the parent moves the child: local x 1
        // lies to the right of the boss at scale 1 and to the left at -1.
        const Vector2 from = atkPos->transform.position();

        attack->Boss_2002_Skill2();
        Frames(60);
        std::vector<BossEffect*> released;
        // Bolts destroyed by earlier cases and inactive ones are skipped, leaving those this
        // volley put into play.
        for (const Weak<BossEffect>& e : *made)
            if (e && e->gameObject->activeSelf()) released.push_back(e.Get());
        ASSERT_EQ(released.size(), 1u);
        BossEffect* bolt = released[0];
        EXPECT_FLOAT_EQ(bolt->atkPoint, c.bolt);
        EXPECT_FLOAT_EQ(bolt->transform->position().x, from.x);
        // The height may stray by up to 0.1 from the release point; the small extra only absorbs
        // float rounding.
        EXPECT_LE(std::fabs(bolt->transform->position().y - from.y), 0.1f + 1e-5f);
        EXPECT_EQ(bolt->transform->localScale().x > 0, c.facing > 0) << "turned when the boss faces left";

        engine.scene().DestroyImmediate(bolt->gameObject);
        engine.scene().DestroyImmediate(boss->gameObject);
    }
}

// Reinforcements come from the battle's queue, never its last record, at most twice.
struct CallCase {
    size_t queued;
    int count;
    int placed;
    int callsLeft;
};

TEST_F(BattleTest, CallEnemyPlacesQueuedEnemiesTwiceAtMost) {
    Build(0);
    EnemyBoss* boss = engine.scene().CreateObject("boss")->AddComponent<EnemyBoss>();
    const CallCase steps[] = {
        {2, 3, 1, 1},  // two records: one is placed, the last stays queued
        {3, 1, 1, 0},
        {3, 3, 0, 0},  // both calls used up
    };
    // The same boss takes all three steps, so its calls run down from one to the next, while the
    // queue is refilled each time. In the first step 3 are asked for but only 2 - 1 = 1 may leave
    // the queue. In the last, three records wait and none is placed, because no call is left.
    for (const CallCase& c : steps) {
        SCOPED_TRACE(c.count);
        s.battle->mSpawnDataList.assign(c.queued, EnemySpawnData{1001, 60, 8, 1.5f, 5, 4, -1});
        const int before = s.battle->_enemyCount;
        boss->CallEnemy(c.count);
        EXPECT_EQ(s.battle->_enemyCount - before, c.placed);
        EXPECT_EQ(s.battle->mSpawnDataList.size(), c.queued - static_cast<size_t>(c.placed));
        EXPECT_EQ(boss->callEnemyWavesCount, c.callsLeft);
    }
}

}  // namespace
