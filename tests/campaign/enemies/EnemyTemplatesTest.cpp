/*
 * Checks that the enemy recipes registered by RegisterEnemyTemplates yield complete enemies, that
 * both voice sets have sounds and that the health bar has its fill. Recipes are looked up by path
 * through Resources, so registration must come before any lookup. The main test instantiates each
 * of the four kinds, inspects its components and state machine, and compares the kinds with one
 * another at the end.
 */
#include <gtest/gtest.h>

#include <set>
#include <string>

#include "campaign/battle/BarFollow.h"
#include "campaign/battle/CheckOrder.h"
#include "campaign/enemies/Enemy.h"
#include "campaign/enemies/EnemyAttack.h"
#include "campaign/enemies/EnemyDamage.h"
#include "engine/anim/Animator.h"
#include "engine/anim/AnimatorController.h"
#include "engine/audio/AudioClip.h"
#include "engine/core/Engine.h"
#include "engine/physics/Rigidbody2D.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/resources/Resources.h"
#include "foundation/MyShadow.h"
#include "scenes/campaign/EnemyTemplates.h"
#include "tests/engine/ResourceTestSupport.h"

namespace {

class EnemyTemplatesTest : public testing::Test {
protected:
    // The templates are held by Resources and not by the engine, so without this they would carry
    // over into the next test.
    void TearDown() override { Resources::ClearTemplates(); }
    Engine engine;
};

// Every kind is a whole enemy: the parts the actor takes, a state machine with the names the
// code sets and tests, and an attack whose clip lands a blow.
TEST_F(EnemyTemplatesTest, EveryKindCarriesTheWholeActorAndItsStateMachine) {
    RegisterEnemyTemplates();
    // Sets keep distinct values only, so their sizes after the loop tell whether two kinds share a
    // value.
    std::set<float> reaches, speeds;
    std::set<Enemy::Sex> voices;
    for (const char* path :
         {"Prefabs/Enemy/1001", "Prefabs/Enemy/1002", "Prefabs/Enemy/1003", "Prefabs/Enemy/1004"}) {
        SCOPED_TRACE(path);
        const Template* recipe = Resources::LoadTemplate(path);
        ASSERT_NE(recipe, nullptr);
        std::string log;
        GameObject* go = nullptr;
        // The log is captured while the object is built, so that a message about its animation can
        // fail the test below and be shown with it.
        log = CaptureLog([&] { go = engine.scene().Instantiate(*recipe, {3, -1}); });
        // The part after the last slash, "1001" for the first path, must be the object's name and
        // also its enemyId.
        EXPECT_EQ(go->name, std::string(path).substr(std::string(path).rfind('/') + 1));
        EXPECT_EQ(go->tag, "Enemy");
        const Enemy* enemy = go->GetComponent<Enemy>();
        ASSERT_NE(enemy, nullptr);
        EXPECT_EQ(std::to_string(enemy->enemyId), go->name);
        // A failure here names the kind through the trace above, but not which of the parts is
        // absent.
        for (bool present :
             {go->GetComponent<EnemyAttack>() != nullptr, go->GetComponent<EnemyDamage>() != nullptr,
              go->GetComponent<BarFollow>() != nullptr, go->GetComponent<CheckOrder>() != nullptr,
              go->GetComponent<SpriteRenderer>() != nullptr, enemy->myshadow.Get() != nullptr,
              go->transform.Find("atkPos") != nullptr})
            EXPECT_TRUE(present);
        // The body itself is weightless, so a standing enemy is not pulled down from its floor
        // line.
        EXPECT_FLOAT_EQ(enemy->_rigidbody2D->gravityScale(), 0);
        reaches.insert(enemy->dis_atk_min);
        speeds.insert(enemy->walkSpeed);
        voices.insert(enemy->_sex);

        const AnimatorController* controller = go->GetComponent<Animator>()->controller();
        ASSERT_NE(controller, nullptr) << log;
        EXPECT_EQ(log.find("Anim"), std::string::npos) << log;
        for (const char* parameter : {"walk", "atk", "fallCount", "getUp", "damge", "bigDamage", "skill"})
            EXPECT_GE(controller->FindParameter(parameter), 0) << parameter;
        bool walks = false, blows = false;
        for (const AnimatorState& state : controller->states) walks = walks || state.tag == "walk";
        // One blow event of either sort in any clip is enough; without one the attack would play
        // and never reach the hero.
        for (const AnimationClip& clip : controller->clips)
            for (const AnimationEvent& e : clip.events())
                blows = blows || e.function == "Event_Attack_0" || e.function == "Event_BigAttack_0";
        EXPECT_TRUE(walks);
        EXPECT_TRUE(blows);
    }
    // Four different reaches and speeds mean that no two kinds share either, while the voices must
    // cover both sets.
    EXPECT_EQ(reaches.size(), 4u);
    EXPECT_EQ(speeds.size(), 4u);
    EXPECT_EQ(voices.size(), 2u);
}

// An enemy picks its cries by index from these folders, so an empty one would leave nothing to
// pick.
TEST_F(EnemyTemplatesTest, BothVoiceSetsHaveClips) {
    for (const char* folder : {"Sound/enemy/damage/man", "Sound/enemy/damage/woman", "Sound/enemy/dead/man",
                               "Sound/enemy/dead/woman"}) {
        SCOPED_TRACE(folder);
        EXPECT_FALSE(AudioClip::LoadFolder(folder).empty());
    }
}

TEST_F(EnemyTemplatesTest, HealthBarHasItsFill) {
    RegisterEnemyTemplates();
    GameObject* bar = engine.scene().Instantiate(*Resources::LoadTemplate("Prefabs/Enemy/enemyBar"));
    // The fill is a child with the same name as the prefab, so it is looked for below the bar's
    // own transform.
    ASSERT_NE(bar->transform.Find("enemyBar"), nullptr);
}

}  // namespace
