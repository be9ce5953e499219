#pragma once
#include <gtest/gtest.h>

#include <string>

#include "campaign/battle/CharacterManager.h"
#include "campaign/enemies/EnemyBoss.h"
#include "campaign/enemies/mBossBar.h"
#include "engine/anim/AnimationSystem.h"
#include "engine/anim/Animator.h"
#include "engine/anim/AnimatorControllerLoader.h"
#include "engine/core/Engine.h"
#include "engine/core/Random.h"
#include "engine/core/Scene.h"
#include "engine/core/Time.h"
#include "engine/physics/PhysicsSystem.h"
#include "engine/tween/TweenSystem.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"
#include "foundation/GameSetting.h"
#include "foundation/Tags.h"
#include "scenes/campaign/BossBar.h"
#include "tests/engine/FrameSteps.h"

/// The least of a battle a boss leans on: the registry with a hero at (0, -1) and the boss bar
/// under "Canvas/UI". Bosses get a bare state machine with the boss's parameter names, an idle
/// state tagged "walk" and a skill state tagged "skill" that plays while "skill" > 0.
class BossTest : public testing::Test {
protected:
    void SetUp() override {
        GameSetting::ResetToDefaults();
        // The battle's own timings: the feel of a hit is switched off.
        GameSetting::battleFeel = false;
        Random::InitState(7);
        engine.AddSystem(&animation);
        engine.AddSystem(&tweens);
        Scene& s = engine.scene();
        GameObject* canvas = s.CreateObject("Canvas");
        canvas->AddComponent<Canvas>();
        canvas->AddComponent<RectTransform>();
        GameObject* ui = s.CreateObject("UI", &canvas->transform);
        ui->AddComponent<RectTransform>();
        bar = AddBossBar(s, &ui->transform);

        registry = s.CreateObject("CharacterManager")->AddComponent<CharacterManager>();
        hero = s.CreateObject("hero");
        hero->tag = std::string(Tags::Hero);
        hero->transform.SetPosition({0, -1});
        registry->currentHero = hero;
    }
    void TearDown() override {
        GameSetting::ResetToDefaults();
        Time::timeScale = 1;
    }

    /// A boss with `startHp` full hit points standing at `position`, its reach and depth
    /// tolerance fixed (they are re-drawn at its first frame).
    EnemyBoss* MakeBoss(Vector2 position = {3, -1}, int startHp = 1000) {
        GameObject* go = engine.scene().CreateObject("boss");
        go->tag = std::string(Tags::Enemy);
        go->transform.SetPosition(position);
        go->AddComponent<Animator>()->SetController(
            AnimatorControllerLoader::LoadFromText(kMachine, "boss test"));
        auto* boss = go->AddComponent<EnemyBoss>();
        boss->enemyId = 2002;
        boss->hp = boss->mStartHP = startHp;
        boss->dis_atk_min = 1.5f;
        return boss;
    }

    static int Skill(const EnemyBoss* boss) { return boss->_animator->GetInteger("skill"); }

    /// The first seed from 1 whose first draw from 0..4 is 1 (`one`) or is not.
    static uint64_t SeedWhoseFirstDrawIsOne(bool one) {
        for (uint64_t seed = 1;; ++seed) {
            Random::InitState(seed);
            if ((Random::Range(0, 5) == 1) == one) return seed;
        }
    }

    void Frames(int n) { RunFrames(engine, n); }

    static constexpr const char* kMachine = R"(<Animator default="idle">
  <Parameter name="walk" type="bool"/>
  <Parameter name="atk" type="int"/>
  <Parameter name="skill" type="int"/>
  <Parameter name="fallCount" type="int"/>
  <Parameter name="damge" type="trigger"/>
  <Parameter name="bigDamage" type="trigger"/>
  <Parameter name="getUp" type="trigger"/>
  <Clip name="idle"><Frame sprite="Sprites/test/idle"/></Clip>
  <Clip name="skill"><Frame sprite="Sprites/test/skill"/></Clip>
  <State name="idle" clip="idle" tag="walk"/>
  <State name="skill" clip="skill" tag="skill"/>
  <Transition from="idle" to="skill"><Greater parameter="skill" value="0"/></Transition>
  <Transition from="skill" to="idle"><Equals parameter="skill" value="0"/></Transition>
</Animator>)";

    // Systems outlive the engine, which destroys the scene's components when it goes.
    AnimationSystem animation;
    TweenSystem tweens;
    /// Added by the tests that need it.
    PhysicsSystem physics;
    Engine engine;
    mBossBar* bar = nullptr;
    CharacterManager* registry = nullptr;
    GameObject* hero = nullptr;
};
