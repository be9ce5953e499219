#include <SDL.h>
#include <SDL_image.h>
#include <benchmark/benchmark.h>

#include <filesystem>
#include <string>
#include <vector>

#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/render/Camera.h"
#include "engine/render/RenderSystem.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/render/sdl/OffscreenTarget.h"

namespace {

constexpr int spriteCount = 2000;

// Pictures of `size` x `size` pixels: an opaque disc on a transparent square, like an actor's frame.
std::vector<std::string> MakePictures(int size, int count) {
    std::filesystem::path dir = std::filesystem::temp_directory_path() / "brawl-render-bench";
    std::filesystem::create_directories(dir);
    std::vector<std::string> files;
    for (int i = 0; i < count; ++i) {
        std::string file =
            (dir / ("actor" + std::to_string(size) + "_" + std::to_string(i) + ".png")).string();
        SDL_Surface* s = SDL_CreateRGBSurfaceWithFormat(0, size, size, 32, SDL_PIXELFORMAT_RGBA32);
        auto* px = static_cast<Uint32*>(s->pixels);
        float r = size / 2.0f;
        for (int y = 0; y < size; ++y)
            for (int x = 0; x < size; ++x) {
                float dx = x - r, dy = y - r;
                px[y * size + x] =
                    dx * dx + dy * dy < r * r ? SDL_MapRGBA(s->format, 40 * i, 200, 255 - 30 * i, 255) : 0;
            }
        IMG_SavePNG(s, file.c_str());
        SDL_FreeSurface(s);
        files.push_back(file);
    }
    return files;
}

// Takes every call and draws nothing: what the render system itself costs (sorting, transforms,
// culling), apart from SDL's pixel work.
class NullBackend : public RenderBackend {
public:
    TextureId LoadTexture(std::string_view) override { return 0; }
    Vector2 TextureSize(TextureId) const override { return {120, 120}; }
    void BeginFrame(Color) override {}
    void EndFrame() override {}
    void DrawTriangles(TextureId, std::span<const Vertex>, std::span<const int>) override {}
    void DrawTexture(TextureId, const Rect&, const Rect& dest, Color, bool, bool) override {
        benchmark::DoNotOptimize(dest);
    }
    void FillRect(const Rect&, Color) override {}
    void DrawText(std::string_view, const Rect&, const TextStyle&) override {}
    Vector2 MeasureText(std::string_view, const TextStyle&) override { return {}; }
    void PushClip(const Rect&) override {}
    void PopClip() override {}
    const Letterbox& letterbox() const override { return box_; }
    bool SaveScreenshot(const std::string&) override { return false; }

private:
    Letterbox box_;
};

// 2,000 sprites spread over the view (100 design pixels per unit, so a picture's pixels are the
// screen's), in three layers with mixed orders, half of them mirrored.
void BuildWorld(Engine& engine, int pictureSize) {
    std::vector<std::string> pictures = MakePictures(pictureSize, 8);
    Random::InitState(7);
    GameObject* cam = engine.scene().CreateObject("Main Camera");
    cam->tag = "MainCamera";
    auto* camera = cam->AddComponent<Camera>();
    camera->orthographicSize = 3.6f;
    const char* layers[] = {"BackGround", "Default", "ForeGround"};
    for (int i = 0; i < spriteCount; ++i) {
        GameObject* go = engine.scene().CreateObject("s");
        go->transform.SetPosition({Random::Range(-6.4f, 6.4f), Random::Range(-3.6f, 3.6f)});
        if (i % 2) go->transform.SetLocalScale({-1, 1});
        auto* sr = go->AddComponent<SpriteRenderer>();
        sr->sprite = Sprite::Create(pictures[static_cast<size_t>(i % 8)], {0.5f, 0});
        sr->SetSortingLayerName(layers[i % 3]);
        sr->sortingOrder = Random::Range(-20, 20);
    }
}

// The whole Render() of a frame into a 1280 x 720 software surface; the argument is the
// pictures' size in pixels. The time per iteration is the time per frame.
void WorldFrame(benchmark::State& state) {
    Log::SetQuiet(true);
    Engine engine;
    BuildWorld(engine, static_cast<int>(state.range(0)));
    OffscreenTarget target;
    RenderSystem system(&target.backend());
    // The UI's canvas (200 elements) is added here with system.AddOverlay once it exists.
    for (auto _ : state) system.Render();
    state.counters["sprites"] = spriteCount;
    Log::SetQuiet(false);
}
BENCHMARK(WorldFrame)->Arg(120)->Arg(32)->Unit(benchmark::kMillisecond)->Iterations(20);

void WorldFrameWithoutPixels(benchmark::State& state) {
    Engine engine;
    BuildWorld(engine, 120);
    NullBackend backend;
    RenderSystem system(&backend);
    for (auto _ : state) system.Render();
    state.counters["sprites"] = spriteCount;
}
BENCHMARK(WorldFrameWithoutPixels)->Unit(benchmark::kMillisecond)->Iterations(200);

}  // namespace
