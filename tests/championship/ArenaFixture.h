/*
 * Prepares the championship arena for the fixtures derived from it and steps it at sixty frames a
 * second. SetUp registers layers, templates and systems but leaves the scene empty; a derived
 * fixture then calls Build, which needs those templates. Lookups return null when an object or
 * component is absent, so callers assert on the result before using it.
 */
#pragma once
#include <gtest/gtest.h>

#include "championship/SP_BossAI.h"
#include "championship/SP_GameManager.h"
#include "engine/anim/AnimationSystem.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/core/Time.h"
#include "engine/physics/PhysicsSystem.h"
#include "engine/render/Screen.h"
#include "engine/tween/TweenSystem.h"
#include "foundation/SP_GameSetting.h"
#include "scenes/Layers.h"
#include "scenes/campaign/BattleTemplates.h"
#include "scenes/championship/ArenaBossTemplates.h"
#include "scenes/championship/ArenaScene.h"
#include "scenes/championship/FighterTemplates.h"

/// The arena the player gets, built by the game's own builder, with the systems its actors need.
class ArenaFixture : public testing::Test {
protected:
    void SetUp() override {
        // The settings are static and outlive a test, so they are reset on both sides of it.
        SP_GameSetting::ResetToDefaults();
        Screen::SetOutputSize(1280, 720);
        DefineGameLayers();
        RegisterFighterTemplates();
        RegisterArenaBossTemplates();
        RegisterArenaTemplates();
        RegisterBattleTemplates();  // the floating tips
        engine.AddSystem(&physics);
        engine.AddSystem(&tweens);
        engine.AddSystem(&animation);
    }
    void TearDown() override {
        SP_GameSetting::ResetToDefaults();
        // The boss's fall slows the game; a test that stops during it would otherwise pass the
        // slow time on to the next.
        Time::timeScale = 1;
    }

    /// Builds the arena and runs its first frame.
    void Build() {
        Scene& s = engine.scene();
        s.BeginBuild();
        BuildArenaScene(s);
        s.EndBuild();
        Frames(1);
    }
    void Frames(int n, float dt = 1.0f / 60) {
        for (int i = 0; i < n; ++i) engine.Frame(dt);
    }
    // Adding 0.5 rounds to the nearest frame, so 1.1 s gives 66 frames even if the product falls
    // just below 66. These are unscaled seconds: slowed game time advances less.
    void Seconds(float s) { Frames(static_cast<int>(s * 60 + 0.5f)); }
    GameObject* Find(const char* path) { return engine.scene().Find(path); }
    template <class T>
    T* Get(const char* path) {
        GameObject* go = Find(path);
        return go ? go->GetComponent<T>() : nullptr;
    }
    SP_GameManager* manager() { return SP_GameManager::share.Get(); }
    SP_BossAI* boss() {
        // Goes by tag rather than path, so it does not depend on the boss's name.
        GameObject* go = engine.scene().FindWithTag("Enemy");
        return go ? go->GetComponent<SP_BossAI>() : nullptr;
    }

    // Systems outlive the engine, which destroys the scene's components when it goes.
    PhysicsSystem physics;
    TweenSystem tweens;
    AnimationSystem animation;
    Engine engine;
};
