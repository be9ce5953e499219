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
#include "engine/platform/RecordingHostTransport.h"
#include "engine/render/Screen.h"
#include "engine/tween/TweenSystem.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/RectTransformUtility.h"
#include "foundation/HostCallbackPump.h"
#include "foundation/MessageToJava.h"
#include "scenes/GameScenes.h"
#include "tests/foundation/FoundationTestSupport.h"

/// The campaign's real scenes in a running engine with every system the program has but drawing,
/// a fresh data folder, and the host calls recorded (the game believes it runs on a phone).
class CampaignSceneTest : public FreshDataFolder {
protected:
    void SetUp() override {
        FreshDataFolder::SetUp();
        Screen::SetOutputSize(1280, 720);
        Input::Reset();
        Time::timeScale = 1;
        for (EngineSystem* s : std::initializer_list<EngineSystem*>{&hostAnswers, &input, &events, &physics,
                                                                    &tweens, &animation, &audio})
            engine.AddSystem(s);
        RegisterGameScenes(engine.sceneManager());
        engine.sceneManager().SetMode(GameMode::Campaign);
        MessageToJava::SetTransport(&host);
        MessageToJava::SetPlatformCheck([] { return true; });
    }
    void TearDown() override {
        MessageToJava::SetTransport(nullptr);
        MessageToJava::SetPlatformCheck({});
        Input::Reset();
        Time::timeScale = 1;
        FreshDataFolder::TearDown();
    }

    void Load(int scene) { ASSERT_TRUE(engine.sceneManager().LoadNow(engine.scene(), scene)); }
    void Frames(int n) {
        for (int i = 0; i < n; ++i) engine.Frame(1.0f / 60);
    }
    void Seconds(float s) { Frames(static_cast<int>(s * 60 + 0.5f)); }
    int SceneNow() { return engine.sceneManager().activeBuildIndex(); }

    GameObject* Find(const std::string& path) { return engine.scene().Find(path); }
    template <class T>
    T* Get(const std::string& path) {
        GameObject* go = Find(path);
        return go ? go->GetComponent<T>() : nullptr;
    }
    /// A finger pressing and lifting on the centre of the shown UI object at `path`.
    void Click(const std::string& path) {
        const RectTransform* rect = RectTransform::Of(Find(path));
        Vector2 at;
        ASSERT_TRUE(rect && RectTransformUtility::CentreToWindowPoint(*rect, at)) << "no shown " << path;
        Input::QueuePointer(at, true);
        Frames(1);
        Input::QueuePointer(at, false);
        Frames(1);
    }
    /// Writes the player's copy of the campaign file `name`.
    void WriteSave(const std::string& name, const std::string& xml) {
        std::filesystem::create_directories(saveFolder());
        std::ofstream(SaveFile(name)) << xml;
    }
    bool HostWasCalled(const std::string& method) const {
        for (const auto& c : host.calls)
            if (c.method == method) return true;
        return false;
    }

    // Systems outlive the engine, which destroys the scene's components when it goes.
    HostCallbackPump hostAnswers;
    InputSystem input;
    EventSystem events;
    PhysicsSystem physics;
    TweenSystem tweens;
    AnimationSystem animation;
    AudioSystem audio{nullptr};
    RecordingHostTransport host;
    Engine engine;
};
