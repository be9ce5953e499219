/*
 * Builds the small world in which skill buttons are tested: a temporary resource folder with a
 * skill list, the skill manager, a hero and an engine stepped by hand. The list is written and the
 * resource root set before the manager that reads it is created. Button then adds one button at a
 * time to that scene, and Mask reads how far its icon is covered.
 */
#pragma once
#include <gtest/gtest.h>

#include <string>

#include "campaign/hero/HeroDate.h"
#include "campaign/hero/HeroMove.h"
#include "campaign/menus/SkillManager2D.h"
#include "campaign/menus/SkillShortcut2D.h"
#include "engine/core/Engine.h"
#include "engine/core/EngineSystem.h"
#include "engine/input/Input.h"
#include "engine/resources/Resources.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "tests/engine/FrameSteps.h"
#include "tests/foundation/FoundationTestSupport.h"

/// Skill records 2001 (cost 20, 3 s), 2002 (30, 5 s) and 2003 (45, 10 s), the skill manager, and a
/// hero with data and movement, stepped at 60 frames a second.
class SkillShortcutTest : public FreshDataFolder {
protected:
    void SetUp() override {
        FreshDataFolder::SetUp();
        // Input is shared by the whole program, so keys are cleared before and after a test to
        // keep them from leaking into another.
        Input::Reset();
        engine.AddSystem(&pump);
        resources.Put("xml/SkillInfo.xml",
                      "<Infos>"
                      "<skill id=\"2001\" BS=\"1\" LS=\"1\" name=\"a\" CMV=\"20\" CT=\"3\" BM=\"0\"/>"
                      "<skill id=\"2002\" BS=\"1\" LS=\"1\" name=\"b\" CMV=\"30\" CT=\"5\" BM=\"300\"/>"
                      "<skill id=\"2003\" BS=\"0\" LS=\"0\" name=\"c\" CMV=\"45\" CT=\"10\" BM=\"600\"/>"
                      "</Infos>");
        Resources::SetRoot(resources.path());
        engine.scene().CreateObject("SkillManager")->AddComponent<SkillManager2D>();
        GameObject* hero = engine.scene().CreateObject("Hero");
        // The captured text is dropped, which keeps the hero's start-up messages out of the test
        // output.
        CaptureLog([&] {
            date = hero->AddComponent<HeroDate>();
            move = hero->AddComponent<HeroMove>();
            Frames(1);
        });
        // Set after the hero's first frame, so start-up cannot replace it.
        date->_mp = 100;
    }
    void TearDown() override {
        Input::Reset();
        FreshDataFolder::TearDown();
    }

    void Frames(int n) { RunFrames(engine, n); }
    void Seconds(float s) { RunSeconds(engine, s); }

    /// A shortcut button carrying `id`, loaded unless `empty`, with its child "mask".
    SkillShortcut2D* Button(int id, bool empty = false) {
        GameObject* go = engine.scene().CreateObject("skill" + std::to_string(id));
        go->AddComponent<RectTransform>();
        go->AddComponent<Image>();
        GameObject* cover = engine.scene().CreateObject("mask", &go->transform);
        cover->AddComponent<RectTransform>();
        cover->AddComponent<Image>();
        auto* button = go->AddComponent<SkillShortcut2D>();
        // The id and the empty flag must be set, and the mask child must exist, before the frame
        // below, in which the button loads its skill.
        button->id = id;
        button->isEmpty = empty;
        Frames(1);
        return button;
    }
    static float Mask(const SkillShortcut2D* button) { return button->mask->fillAmount; }

    // Moves queued keys on at the start of a frame; without it the hot key would never reach a
    // button.
    struct InputPump : EngineSystem {
        void BeginFrame() override { Input::BeginFrame(); }
    };

    TempFolder resources;
    // Declared before the engine and so destroyed after it, because the engine holds a pointer to
    // it.
    InputPump pump;
    Engine engine;
    HeroDate* date = nullptr;
    HeroMove* move = nullptr;
};
