#pragma once
#include <gtest/gtest.h>

#include <initializer_list>
#include <string>

#include "campaign/battle/ChatWindow.h"
#include "campaign/battle/GameManager2D.h"
#include "engine/anim/AnimationSystem.h"
#include "engine/audio/AudioSystem.h"
#include "engine/core/Engine.h"
#include "engine/core/SceneManager.h"
#include "engine/core/Time.h"
#include "engine/input/Input.h"
#include "engine/input/InputSystem.h"
#include "engine/physics/PhysicsSystem.h"
#include "engine/render/Screen.h"
#include "engine/resources/Resources.h"
#include "engine/tween/TweenSystem.h"
#include "engine/ui/EventSystem.h"
#include "foundation/GameSetting.h"
#include "scenes/GameScenes.h"
#include "tests/engine/FrameSteps.h"
#include "tests/foundation/FoundationTestSupport.h"

/// The battle scene the player gets, loaded as scene 3 for one of the game's own levels in a fresh
/// data folder, with the systems the program runs (input and pointer events, physics, tweens,
/// animation, sound without a device; nothing drawn), so taps reach the screen as a player's do.
class StoryBattle : public FreshDataFolder {
protected:
    static constexpr float kFrame = 1.0f / 60.0f;

    void SetUp() override {
        FreshDataFolder::SetUp();
        Screen::SetOutputSize(1280, 720);
        Input::Reset();
        for (EngineSystem* system :
             std::initializer_list<EngineSystem*>{&input, &events, &physics, &tweens, &animation, &audio})
            engine.AddSystem(system);
        RegisterGameScenes(engine.sceneManager());
        engine.sceneManager().SetMode(GameMode::Campaign);
    }
    void TearDown() override {
        Input::Reset();
        Time::timeScale = 1;
        Resources::ClearTemplates();
        FreshDataFolder::TearDown();
    }

    void Load(int level) {
        GameSetting::curLevelId = level;
        ASSERT_TRUE(engine.sceneManager().LoadNow(engine.scene(), 3));
    }
    void Frames(int n) { RunFrames(engine, n); }
    void Seconds(float s) { RunSeconds(engine, s); }
    /// A finger down and up again in the middle of the screen, as a player taps on.
    void Tap() {
        Input::QueuePointer({640, 400}, true);
        Frames(1);
        Input::QueuePointer({640, 400}, false);
        Frames(1);
    }
    template <class T>
    T* Find(const std::string& path) {
        GameObject* go = engine.scene().Find(path);
        return go ? go->GetComponent<T>() : nullptr;
    }
    float Clock() const { return GameManager2D::share ? GameManager2D::share.Get()->timerTime : -1; }

    // Systems outlive the engine, which destroys the scene's components when it goes.
    InputSystem input;
    EventSystem events;
    PhysicsSystem physics;
    TweenSystem tweens;
    AnimationSystem animation;
    AudioSystem audio;
    Engine engine;
};
