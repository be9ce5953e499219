#pragma once
#include <gtest/gtest.h>

#include "campaign/battle/CharacterManager.h"
#include "campaign/battle/MainCamera.h"
#include "engine/anim/AnimationSystem.h"
#include "engine/core/Engine.h"
#include "engine/core/Time.h"
#include "engine/render/Camera.h"
#include "engine/render/Screen.h"
#include "engine/tween/TweenSystem.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"
#include "foundation/GameSetting.h"
#include "foundation/Tags.h"
#include "tests/engine/FrameSteps.h"

/// The pieces of a battle scene the camera and the actors' helpers lean on: the camera ("Main
/// Camera", far size 2.4), the canvas with its layer "Canvas/UI", the registry and a hero. The
/// animation system is there for tests that add it.
class BattleScene : public testing::Test {
protected:
    void SetUp() override {
        GameSetting::ResetToDefaults();
        // The battle's own timings: the feel of a hit is switched off.
        GameSetting::battleFeel = false;
        Screen::SetOutputSize(1280, 720);
        engine.AddSystem(&tweens);
        Scene& s = engine.scene();

        GameObject* canvasObject = s.CreateObject("Canvas");
        canvas = canvasObject->AddComponent<Canvas>();
        ui = s.CreateObject("UI", &canvasObject->transform);
        ui->AddComponent<RectTransform>();

        registry = s.CreateObject("CharacterManager")->AddComponent<CharacterManager>();
        hero = s.CreateObject("hero");
        hero->tag = std::string(Tags::Hero);
        hero->transform.SetPosition({0, -1});
        registry->currentHero = hero;
        registry->AddCharacter(hero);

        cameraObject = s.CreateObject("Main Camera");
        cameraObject->tag = "MainCamera";
        cameraObject->transform.SetPosition({0, 0});
        camera = cameraObject->AddComponent<Camera>();
        camera->orthographicSize = 2.4f;
        mainCamera = cameraObject->AddComponent<MainCamera>();
        mainCamera->MainCanvas = canvas;
    }
    void TearDown() override {
        GameSetting::ResetToDefaults();
        Time::timeScale = 1;
    }

    void Frames(int n, float dt = 1.0f / 60) { RunFrames(engine, n, dt); }
    /// World x of the view's edges as the main camera shows them now.
    float LeftEdge() const { return camera->ScreenToWorldPoint({0, 0}).x; }
    float RightEdge() const { return camera->ScreenToWorldPoint({Screen::width(), 0}).x; }

    // Systems outlive the engine, which destroys the scene's components when it goes.
    TweenSystem tweens;
    AnimationSystem animation;
    Engine engine;
    Canvas* canvas = nullptr;
    GameObject* ui = nullptr;
    CharacterManager* registry = nullptr;
    GameObject* hero = nullptr;
    GameObject* cameraObject = nullptr;
    Camera* camera = nullptr;
    MainCamera* mainCamera = nullptr;
};
