#include "app/Runner.h"

#include <SDL.h>

#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <memory>
#include <sstream>

#include "app/ScriptPlayer.h"
#include "engine/anim/AnimationSystem.h"
#include "engine/audio/AudioSystem.h"
#include "engine/audio/sdl/SdlAudioBackend.h"
#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/core/Time.h"
#include "engine/input/Input.h"
#include "engine/input/InputSystem.h"
#include "engine/input/sdl/SdlInput.h"
#include "engine/physics/PhysicsSystem.h"
#include "engine/render/RenderSystem.h"
#include "engine/render/sdl/OffscreenTarget.h"
#include "engine/render/sdl/SdlWindow.h"
#include "engine/resources/DataFolder.h"
#include "engine/showcase/Showcase.h"
#include "engine/tween/TweenSystem.h"
#include "engine/ui/CanvasRenderer.h"
#include "engine/ui/EventSystem.h"
#include "foundation/GameSetting.h"
#include "scenes/GameScenes.h"

namespace {

GameMode ModeOf(const std::string& name) {
    if (name == "championship") return GameMode::Championship;
    if (name == "classic") return GameMode::Classic;
    return GameMode::Campaign;
}

bool ReadFile(const std::string& path, std::string& out) {
    std::ifstream in(path, std::ios::binary);
    if (!in) return false;
    std::ostringstream s;
    s << in.rdbuf();
    out = s.str();
    return true;
}

// Whether the run has reached the limit the options set.
bool LimitReached(const Options& o, int frames) {
    if (o.frames >= 0 && frames >= o.frames) return true;
    if (o.seconds >= 0 && Time::unscaledTime + Time::epsilon >= o.seconds) return true;
    return false;
}

// A build number no mode uses, so the showcase never collides with a game scene.
constexpr int kShowcaseScene = 99;

// SDL quietly falls back to its off-screen driver when there is no display; a player asking for
// a window must hear that instead of staring at nothing.
bool DisplayAvailable() {
    if (SDL_Init(SDL_INIT_VIDEO) != 0) return false;
    const std::string driver = SDL_GetCurrentVideoDriver() ? SDL_GetCurrentVideoDriver() : "";
    const char* asked = std::getenv("SDL_VIDEODRIVER");
    if ((driver == "offscreen" || driver == "dummy") && !(asked && driver == asked)) {
        SDL_Quit();
        SDL_SetError("no window system found");
        return false;
    }
    return true;
}

}  // namespace

int RunGame(const Options& options) {
    if (options.headless) {
        // No window and no sound device, whatever the machine has.
        setenv("SDL_VIDEODRIVER", "dummy", 1);
        setenv("SDL_AUDIODRIVER", "dummy", 1);
    }

    std::vector<ScriptPlayer::Command> commands;
    if (!options.script.empty()) {
        std::string text, error;
        if (!ReadFile(options.script, text)) {
            std::fprintf(stderr, "brawl: cannot read the script %s\n", options.script.c_str());
            return 2;
        }
        auto parsed = ScriptPlayer::Parse(text, options.script, error);
        if (!parsed) {
            std::fprintf(stderr, "brawl: %s\n", error.c_str());
            return 2;
        }
        commands = std::move(*parsed);
    }

    if (!options.headless && !DisplayAvailable()) {
        std::fprintf(stderr,
                     "brawl: no display available (%s). To run without one: brawl --headless --frames 600\n",
                     SDL_GetError());
        return 1;
    }
    if (!options.screenshot.empty() && !options.headless) {
        std::fprintf(stderr, "brawl: --screenshot needs --headless (press F12 in the window instead)\n");
        return 2;
    }

    if (!options.dataDir.empty()) DataFolder::SetPath(options.dataDir);
    Random::InitState(options.seed.value_or(static_cast<uint64_t>(SDL_GetTicks64()) ^ 0x9e3779b97f4a7c15ULL));
    Input::Reset();
    GameSetting::autoPlay = options.autoplay;

    Engine engine;
    ScriptPlayer script(engine, std::move(commands));
    InputSystem input;
    PhysicsSystem physics;
    AudioSystem audio(options.headless ? nullptr : SdlAudioBackend::Open());
    EventSystem events;
    TweenSystem tweens;
    AnimationSystem animation;
    RenderSystem render;
    CanvasRenderer canvas(render);
    // Pointer events follow the input they read; drawing comes last.
    for (EngineSystem* system : std::initializer_list<EngineSystem*>{&script, &input, &events, &physics,
                                                                     &tweens, &animation, &audio, &render})
        engine.AddSystem(system);

    SceneManager& scenes = engine.sceneManager();
    RegisterGameScenes(scenes);
    const GameMode mode = ModeOf(options.mode);
    scenes.SetMode(mode);
    int first = StartScene(mode, options.scene, options.level);
    if (options.showcase) {
        // The engine's own showcase stands in for the mode's first scene.
        scenes.Register(mode, kShowcaseScene, "showcase", BuildShowcase);
        first = kShowcaseScene;
    }
    if (!scenes.LoadNow(engine.scene(), first)) {
        std::fprintf(stderr, "brawl: the %s mode has no scene %d\n", options.mode.c_str(), first);
        return 2;
    }

    int frames = 0;
    if (options.headless) {
        // Headless frames draw nothing; a screenshot draws the state as it stands, off screen.
        std::unique_ptr<OffscreenTarget> target;
        auto shoot = [&](const std::string& file) {
            if (!target) target = std::make_unique<OffscreenTarget>();
            if (!target->ok()) return false;
            render.SetBackend(&target->backend());
            render.Render();
            render.SetBackend(nullptr);
            return target->SavePng(file);
        };
        script.takeScreenshot = [&](const std::string& file) { shoot(file); };
        while (!engine.quitRequested && !LimitReached(options, frames)) {
            engine.Frame(options.frameTime);
            ++frames;
        }
        if (!options.screenshot.empty() && !shoot(options.screenshot)) {
            std::fprintf(stderr, "brawl: could not write the screenshot %s\n", options.screenshot.c_str());
            return 1;
        }
        return 0;
    }

    SdlWindow window;
    if (!window.Open()) {
        std::fprintf(stderr,
                     "brawl: cannot open a window (%s). To run without one: brawl --headless --frames 600\n",
                     window.error().c_str());
        return 1;
    }
    render.SetBackend(&window.backend());
    SdlInput sdlInput;
    int width = 0, height = 0;
    SDL_GetWindowSize(window.handle(), &width, &height);
    sdlInput.SetWindowSize(width > 0 ? width : 1280, height > 0 ? height : 720);
    if (SDL_InitSubSystem(SDL_INIT_GAMECONTROLLER) != 0)
        Log::Warn(std::string("no gamepads: ") + SDL_GetError());
    Uint64 last = SDL_GetPerformanceCounter();
    auto onEvent = [&engine, &sdlInput](const SDL_Event& e) {
        sdlInput.HandleEvent(e);
        if (e.type == SDL_KEYDOWN && e.key.keysym.sym == SDLK_ESCAPE) engine.quitRequested = true;
    };
    while (!engine.quitRequested && !LimitReached(options, frames) && window.PumpEvents(onEvent)) {
        const Uint64 now = SDL_GetPerformanceCounter();
        const float dt = static_cast<float>(now - last) / static_cast<float>(SDL_GetPerformanceFrequency());
        last = now;
        // A long stall (a dragged window) must not fling the game forward.
        engine.Frame(dt > 0.1f ? 0.1f : dt);
        ++frames;
    }
    return 0;
}
