#pragma once
#include <gtest/gtest.h>

#include <fstream>
#include <string>

#include "engine/anim/AnimationSystem.h"
#include "engine/audio/AudioSystem.h"
#include "engine/core/Engine.h"
#include "engine/core/Scene.h"
#include "engine/core/SceneManager.h"
#include "engine/core/Time.h"
#include "engine/input/Input.h"
#include "engine/input/InputSystem.h"
#include "engine/physics/PhysicsSystem.h"
#include "engine/render/Screen.h"
#include "engine/tween/TweenSystem.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/PointerEventData.h"
#include "foundation/GameSetting.h"
#include "scenes/GameScenes.h"
#include "tests/foundation/FoundationTestSupport.h"

/// The game's own battle scene of one level, loaded the way the program loads it, with a fresh
/// data folder that a test may fill first (Save). Objects are found by path.
class ProgressionScene : public FreshDataFolder {
protected:
    void SetUp() override {
        FreshDataFolder::SetUp();
        Screen::SetOutputSize(1280, 720);
        Input::Reset();
        for (EngineSystem* system :
             std::initializer_list<EngineSystem*>{&input, &events, &physics, &tweens, &animation, &audio})
            engine.AddSystem(system);
        RegisterGameScenes(engine.sceneManager());
    }
    void TearDown() override {
        engine.scene().Clear();
        Time::timeScale = 1;
        FreshDataFolder::TearDown();
    }

    /// Writes `xml` as the player's copy of `name` before the battle reads it.
    void Save(const std::string& name, const std::string& xml) {
        std::filesystem::create_directories(saveFolder());
        std::ofstream(SaveFile(name))
            << "<?xml version=\"1.0\" encoding=\"utf-8\"?>\n<Infos>" << xml << "</Infos>\n";
    }
    std::string Saved(const std::string& name) const {
        std::ifstream in(SaveFile(name));
        return std::string(std::istreambuf_iterator<char>(in), {});
    }
    /// The battle of `level`, one frame on.
    void Battle(int level) {
        GameSetting::curLevelId = level;
        ASSERT_TRUE(engine.sceneManager().LoadNow(engine.scene(), 3));
        Frames(1);
    }
    void Frames(int n) {
        for (int i = 0; i < n; ++i) engine.Frame(1.0f / 60);
    }
    template <class T>
    T* Find(const std::string& path) {
        GameObject* go = engine.scene().Find(path);
        return go ? go->GetComponent<T>() : nullptr;
    }

    // Systems outlive the engine, which destroys the scene's components when it goes.
    InputSystem input;
    EventSystem events;
    PhysicsSystem physics;
    TweenSystem tweens;
    AnimationSystem animation;
    AudioSystem audio{nullptr};
    Engine engine;
    PointerEventData pointer;
};
