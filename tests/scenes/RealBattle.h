#pragma once
#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <string>

#include "campaign/battle/GameManager2D.h"
#include "engine/anim/AnimationSystem.h"
#include "engine/audio/AudioSystem.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Random.h"
#include "engine/core/Scene.h"
#include "engine/core/SceneManager.h"
#include "engine/core/Time.h"
#include "engine/input/Input.h"
#include "engine/input/InputSystem.h"
#include "engine/physics/PhysicsSystem.h"
#include "engine/render/Screen.h"
#include "engine/resources/DataFolder.h"
#include "engine/tween/TweenSystem.h"
#include "engine/ui/EventSystem.h"
#include "foundation/GameSetting.h"
#include "scenes/BattleTries.h"
#include "scenes/GameScenes.h"

/// The campaign battle the player gets: the game's own scene builders load scene 3 of level `level`
/// into an engine with the program's systems, over a fresh data folder, on seed 1.
class RealBattle : public testing::Test {
protected:
    void SetUp() override {
        GameSetting::ResetToDefaults();
        Input::Reset();
        Time::timeScale = 1;
        Random::InitState(1);
        BattleTries::Forget();
        Screen::SetOutputSize(1280, 720);
        data = std::filesystem::temp_directory_path() /
               ("brawl-real-battle-" + std::to_string(::getpid()) + "-" +
                testing::UnitTest::GetInstance()->current_test_info()->name());
        std::filesystem::remove_all(data);
        DataFolder::SetPath(data.string());
        for (EngineSystem* system :
             std::initializer_list<EngineSystem*>{&input, &events, &physics, &tweens, &animation, &audio})
            engine.AddSystem(system);
        RegisterGameScenes(engine.sceneManager());
    }
    void TearDown() override {
        engine.scene().Clear();
        GameSetting::ResetToDefaults();
        Input::Reset();
        Time::timeScale = 1;
        std::filesystem::remove_all(data);
    }

    /// Loads the battle of `level` and runs its first frame.
    void Load(int level) {
        GameSetting::curLevelId = level;
        ASSERT_TRUE(engine.sceneManager().LoadNow(engine.scene(), 3));
        Frames(1);
    }
    void Frames(int n, float dt = 1.0f / 60) {
        for (int i = 0; i < n; ++i) engine.Frame(dt);
    }
    void Seconds(float seconds, float dt = 1.0f / 60) { Frames(static_cast<int>(seconds / dt + 0.5f), dt); }
    GameObject* Find(const std::string& path) { return engine.scene().Find(path); }
    Scene& scene() { return engine.scene(); }

    std::filesystem::path data;
    // Systems outlive the engine, which destroys the scene's components when it goes.
    InputSystem input;
    EventSystem events;
    PhysicsSystem physics;
    TweenSystem tweens;
    AnimationSystem animation;
    AudioSystem audio{nullptr};
    Engine engine;
};
