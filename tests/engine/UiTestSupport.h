/*
 * Gives UI tests a running engine with one canvas and a 1280 by 720 output, plus helpers that
 * place elements and script the pointer. A test builds its elements, queues pointer actions at
 * canvas points, then calls Step so that a frame hands them on. Input and the output size are
 * global state, so both are reset before and after each test.
 */
#pragma once
#include <gtest/gtest.h>

#include "engine/core/Engine.h"
#include "engine/core/EngineSystem.h"
#include "engine/input/Input.h"
#include "engine/render/Screen.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"

// A canvas with an event system fed by scripted pointer input, at a chosen window size.
class UiFixture : public ::testing::Test {
protected:
    struct InputPump : EngineSystem {
        void BeginFrame() override { Input::BeginFrame(); }
    };

    void SetUp() override {
        Input::Reset();
        Screen::SetOutputSize(1280, 720);
        engine.AddSystem(&pump);
        engine.AddSystem(&events);
        canvasObject = engine.scene().CreateObject("Canvas");
        canvas = canvasObject->AddComponent<Canvas>();
    }
    void TearDown() override {
        Input::Reset();
        Screen::SetOutputSize(1280, 720);
    }

    RectTransform* Element(const std::string& name, Transform* parent, Vector2 position, Vector2 size,
                           Vector2 anchor = {0.5f, 0.5f}) {
        GameObject* go = engine.scene().CreateObject(name, parent ? parent : &canvasObject->transform);
        auto* rt = go->AddComponent<RectTransform>();
        // Both anchors get the same point, so the element keeps its own size instead of stretching
        // with its parent.
        rt->SetAnchors(anchor, anchor);
        rt->SetSizeDelta(size);
        rt->SetAnchoredPosition(position);
        return rt;
    }
    Image* ImageAt(const std::string& name, Vector2 position, Vector2 size, Transform* parent = nullptr) {
        return Element(name, parent, position, size)->gameObject->AddComponent<Image>();
    }

    // Pointer actions at canvas points, applied by the next frame.
    static Vector2 Window(Vector2 canvasPoint) {
        // Queued pointer input is in window coordinates, so a canvas point goes to the screen
        // first and then through the letterbox.
        return Screen::letterbox().ScreenToWindow(Canvas::CanvasToScreenPoint(canvasPoint));
    }
    void Down(Vector2 p) { Input::QueuePointer(Window(p), true); }
    void Up(Vector2 p) { Input::QueuePointer(Window(p), false); }
    void Move(Vector2 p) { Input::QueuePointerMove(Window(p)); }
    void Step() { engine.Frame(1.0f / 60); }

    Engine engine;
    InputPump pump;
    EventSystem events;
    GameObject* canvasObject = nullptr;
    Canvas* canvas = nullptr;
};

// Each axis is held to the tolerance on its own, and a failure shows which one is off.
inline void ExpectNear(Vector2 actual, Vector2 expected, float tolerance = 1e-3f) {
    EXPECT_NEAR(actual.x, expected.x, tolerance);
    EXPECT_NEAR(actual.y, expected.y, tolerance);
}
