#include <benchmark/benchmark.h>

#include <string>

#include "engine/core/Engine.h"
#include "engine/core/EngineSystem.h"
#include "engine/core/Log.h"
#include "engine/input/Input.h"
#include "engine/render/RenderSystem.h"
#include "engine/render/Screen.h"
#include "engine/render/sdl/OffscreenTarget.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasRenderer.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"

namespace {

constexpr int elementCount = 200;

// 200 elements as a battle screen might hold them: 40 panels of a button (flat image), a label
// (text), an icon (placeholder picture), a radial cool-down mask and a bar (horizontal fill).
void BuildCanvas(Engine& engine) {
    Scene& scene = engine.scene();
    GameObject* canvasObject = scene.CreateObject("Canvas");
    canvasObject->AddComponent<Canvas>();
    for (int i = 0; i < elementCount / 5; ++i) {
        GameObject* panel = scene.CreateObject("panel", &canvasObject->transform);
        auto* rt = panel->AddComponent<RectTransform>();
        rt->SetSizeDelta({120, 88});
        rt->SetAnchoredPosition({-560.0f + (i % 8) * 160, -300.0f + (i / 8) * 140});
        auto* image = panel->AddComponent<Image>();
        image->color = {0.2f, 0.4f, 0.8f, 1};
        panel->AddComponent<Button>();

        auto child = [&](const char* name, Vector2 pos, Vector2 size) {
            GameObject* go = scene.CreateObject(name, &panel->transform);
            auto* r = go->AddComponent<RectTransform>();
            r->SetSizeDelta(size);
            r->SetAnchoredPosition(pos);
            return go;
        };
        auto* text = child("label", {0, -30}, {120, 28})->AddComponent<Text>();
        text->text = "Item " + std::to_string(i);
        text->alignment = TextAlign::Center;
        text->raycastTarget = false;
        auto* icon = child("icon", {-20, 10}, {48, 48})->AddComponent<Image>();
        icon->sprite = Sprite::Create("Bench/missing_icon");
        auto* mask = child("mask", {-20, 10}, {48, 48})->AddComponent<Image>();
        mask->color = {0, 0, 0, 0.6f};
        mask->type = Image::Type::Filled;
        mask->fillMethod = Image::FillMethod::Radial360;
        mask->fillAmount = 0.1f + 0.02f * static_cast<float>(i);
        mask->raycastTarget = false;
        auto* bar = child("bar", {30, 10}, {40, 10})->AddComponent<Image>();
        bar->type = Image::Type::Filled;
        bar->fillAmount = 0.5f;
    }
}

// Drawing the canvas of 200 elements into a 1280 x 720 software surface (no world); the time
// per iteration is the time per frame.
void CanvasFrame(benchmark::State& state) {
    Log::SetQuiet(true);
    Screen::SetOutputSize(1280, 720);
    Engine engine;
    BuildCanvas(engine);
    OffscreenTarget target;
    RenderSystem system(&target.backend());
    CanvasRenderer canvas(system);
    for (auto _ : state) system.Render();
    state.counters["elements"] = elementCount;
    Log::SetQuiet(false);
}
BENCHMARK(CanvasFrame)->Unit(benchmark::kMillisecond)->Iterations(50);

// The event system's work per frame with the pointer held and moving over the 200 elements:
// a ray cast, hover changes and drag handling.
void PointerFrame(benchmark::State& state) {
    struct InputPump : EngineSystem {
        void BeginFrame() override { Input::BeginFrame(); }
    } pump;
    Input::Reset();
    Screen::SetOutputSize(1280, 720);
    Engine engine;
    BuildCanvas(engine);
    EventSystem events;
    engine.AddSystem(&pump);
    engine.AddSystem(&events);
    Input::QueuePointer({100, 100}, true);
    int frame = 0;
    for (auto _ : state) {
        Input::QueuePointerMove(
            {static_cast<float>(100 + (frame * 7) % 1000), static_cast<float>(100 + (frame * 3) % 500)});
        ++frame;
        engine.Frame(1.0f / 60);
    }
    state.counters["elements"] = elementCount;
    Input::Reset();
}
BENCHMARK(PointerFrame)->Unit(benchmark::kMicrosecond)->Iterations(2000);

}  // namespace
