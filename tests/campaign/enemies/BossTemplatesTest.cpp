#include <gtest/gtest.h>

#include <set>
#include <string>

#include "campaign/battle/SpawnManager.h"
#include "campaign/enemies/BossEffect.h"
#include "engine/anim/AnimatorController.h"
#include "scenes/campaign/BossTemplates.h"
#include "tests/campaign/enemies/BossTestSupport.h"

namespace {

// Every event of every boss clip must reach a method of the boss's object, and every boss must
// end its skills and attacks and call reinforcements from its clips.
TEST_F(BossTest, EveryBossClipEventHasAReceiver) {
    for (const Template& recipe : BossTemplates()) {
        SCOPED_TRACE(recipe.path);
        GameObject* go = engine.scene().Instantiate(recipe, {6, -1});
        ASSERT_NE(go, nullptr);
        auto* boss = go->GetComponent<EnemyBoss>();
        ASSERT_NE(boss, nullptr);
        EXPECT_EQ(recipe.path, "Prefabs/Enemy/" + std::to_string(boss->enemyId));
        EXPECT_GT(boss->dis_atk_min, 1.5f) << "bosses reach further than ordinary enemies";
        const AnimatorController* machine = boss->_animator->controller();
        ASSERT_NE(machine, nullptr);

        std::set<std::string> events;
        for (const AnimationClip& clip : machine->clips)
            for (const AnimationEvent& e : clip.events()) events.insert(e.function);
        for (const char* needed : {"ResetSkill", "ResetAttack", "CallEnemy", "Event_Attack_0"})
            EXPECT_TRUE(events.count(needed)) << needed;
        for (const std::string& name : events) {
            bool received = false;
            // The receiver may be any component of the object, not just EnemyBoss, so an event
            // passes as soon as one of them knows the name.
            for (Component* c : go->GetComponents<Component>()) received = received || c->HasMethod(name);
            EXPECT_TRUE(received) << name;
        }

        int skills = 0;
        // The comparison adds 0 or 1, so this counts the states tagged "skill". It must match
        // skillCount, the upper end of the skill numbers a boss starts.
        for (const AnimatorState& state : machine->states) skills += state.tag == "skill";
        EXPECT_EQ(skills, boss->skillCount);
        engine.scene().DestroyImmediate(go);
    }
}

TEST_F(BossTest, TheSpawningFrontGetsTheBossEffects) {
    SpawnManager* spawner = engine.scene().CreateObject("SpawnManager")->AddComponent<SpawnManager>();
    SetBossEffects(*spawner);
    // Both sizes are asserted, not just expected, because the list below takes the addresses of
    // elements 0 and 1.
    ASSERT_EQ(spawner->boss_2001_Effects.size(), 1u);
    ASSERT_EQ(spawner->boss_2002_Effects.size(), 2u);
    for (const Template* recipe : {&spawner->boss_2001_Effects[0], &spawner->boss_2002_Effects[0],
                                   &spawner->boss_2002_Effects[1], &spawner->boss_2002_Effects_skill1}) {
        GameObject* go = spawner->SpawnOne(*recipe, {0, 0});
        ASSERT_NE(go, nullptr) << recipe->path;
        EXPECT_NE(go->GetComponent<BossEffect>(), nullptr) << recipe->path;
    }
}

}  // namespace

namespace {

// Each real boss, beside a hero that stands still, plays its state machine for 20 s: it keeps
// starting skills and ending them (the clips' ResetSkill), and stays on the floor line.
TEST_F(BossTest, EveryBossCyclesThroughItsSkills) {
    // SetUp adds only animation and tweens; the floor-line check needs bodies that really move.
    engine.AddSystem(&physics);
    GameSetting::isGame = true;
    for (const Template& recipe : BossTemplates()) {
        SCOPED_TRACE(recipe.path);
        // Seeding inside the loop keeps a boss's draws independent of how many the boss before it
        // used.
        Random::InitState(3);
        GameObject* go = engine.scene().Instantiate(recipe, {1, -1});
        auto* boss = go->GetComponent<EnemyBoss>();
        int started = 0, ended = 0, last = 0;
        for (int frame = 0; frame < 20 * 60; ++frame) {
            Frames(1);
            const int skill = Skill(boss);
            // Only the edges count: the sequence 0, 2, 2, 0 is one start and one end. A jump from
            // one skill straight to another would count as neither.
            started += last == 0 && skill > 0;
            ended += last > 0 && skill == 0;
            last = skill;
        }
        EXPECT_GE(started, 3);
        // One fewer end than starts is enough, because the last skill may still be playing when
        // the frames run out.
        EXPECT_GE(ended, 2);
        EXPECT_NEAR(go->transform.position().y, -1, 0.6f);
        engine.scene().DestroyImmediate(go);
    }
}

}  // namespace
