#include "app/Runner.h"

#include <SDL.h>

#include <cstdio>
#include <cstdlib>
#include <memory>

#include "app/DesktopHost.h"
#include "app/GameApplication.h"
#include "app/ScriptPlayer.h"
#include "app/WindowMemory.h"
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
#include "engine/platform/AppLifecycle.h"
#include "engine/platform/sdl/SdlAppEvents.h"
#include "engine/render/FrameTimeOverlay.h"
#include "engine/render/RenderSystem.h"
#include "engine/render/sdl/OffscreenTarget.h"
#include "engine/render/sdl/SdlWindow.h"
#include "engine/resources/DataFolder.h"
#include "engine/resources/FileUtil.h"
#include "engine/showcase/Showcase.h"
#include "engine/tween/TweenSystem.h"
#include "engine/ui/CanvasRenderer.h"
#include "engine/ui/EventSystem.h"
#include "foundation/GameSetting.h"
#include "foundation/HostCallbackPump.h"
#include "foundation/MessageToJava.h"
#include "foundation/PlayerSettings.h"
#include "foundation/SP_GameSetting.h"
#include "foundation/SaveMoment.h"
#include "scenes/GameScenes.h"

namespace {

GameMode ModeOf(const std::string& name) {
    if (name == "championship") return GameMode::Championship;
    if (name == "classic") return GameMode::Classic;
    return GameMode::Campaign;
}

// Whether the run has reached the limit the options set.
bool LimitReached(const Options& o, int frames) {
    if (o.frames >= 0 && frames >= o.frames) return true;
    if (o.seconds >= 0 && Time::unscaledTime + Time::epsilon >= o.seconds) return true;
    return false;
}

// The longest wait for an event while the application is asleep, milliseconds; the loop still
// notices a quit request in that time.
constexpr int kAsleepWaitMs = 250;
// Mappings for pads SDL does not know, which a player may put in the data folder.
constexpr const char* kPadMappingsFile = "gamecontrollerdb.txt";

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

// The engine and its systems, in the order a frame runs them: pointer events follow the input
// they read; drawing comes last.
struct Game {
    Game(const Options& options, std::vector<ScriptPlayer::Command> commands)
        : script(engine, std::move(commands)),
          audio(options.headless ? nullptr : SdlAudioBackend::Open()),
          canvas(render),
          frameTimes(engine, render),
          hostStandIn(DesktopHost::Wanted(options.hostStandIn)) {
        for (EngineSystem* system :
             std::initializer_list<EngineSystem*>{&hostAnswers, &script, &input, &lifecycle, &frameTimes,
                                                  &events, &physics, &tweens, &animation, &audio, &render})
            engine.AddSystem(system);
        // Whatever the scene saved when the application left, the player's settings go too.
        lifecycle.onApplicationPause = [](bool paused) {
            if (paused) PlayerSettings::Save();
        };
        // Off the phone the stand-in answers the host's calls as the phone would.
        if (hostStandIn) {
            engine.AddSystem(&host);
            MessageToJava::SetTransport(&host);
            MessageToJava::SetPlatformCheck([] { return true; });
        }
    }
    ~Game() {
        if (!hostStandIn) return;
        MessageToJava::SetTransport(nullptr);
        MessageToJava::SetPlatformCheck({});
    }

    Engine engine;
    HostCallbackPump hostAnswers;
    ScriptPlayer script;
    InputSystem input;
    AppLifecycle lifecycle;
    PhysicsSystem physics;
    AudioSystem audio;
    EventSystem events;
    TweenSystem tweens;
    AnimationSystem animation;
    RenderSystem render;
    CanvasRenderer canvas;
    // Made after the canvas, so its panel is drawn over the UI.
    FrameTimeOverlay frameTimes;
    DesktopHost host;
    bool hostStandIn;
};

// The script's timed commands, or false (said on one line) when it cannot be read or parsed.
bool LoadScript(const std::string& path, std::vector<ScriptPlayer::Command>& commands) {
    if (path.empty()) return true;
    std::string error;
    const std::optional<std::string> text =
        FileUtil::IsRegularFile(path) ? FileUtil::Read(path) : std::nullopt;
    if (!text) {
        std::fprintf(stderr, "brawl: cannot read the script %s (it must be a readable regular file)\n",
                     path.c_str());
        return false;
    }
    auto parsed = ScriptPlayer::Parse(*text, path, error);
    if (!parsed) {
        std::fprintf(stderr, "brawl: %s\n", error.c_str());
        return false;
    }
    commands = std::move(*parsed);
    return true;
}

// Whether the run can show what it was asked to: a window needs a display, a screenshot a
// headless run. Returns the exit code of a refusal, or kExitOk.
int CheckOutput(const Options& options) {
    SdlAppEvents::Prepare();
    if (!options.headless && !DisplayAvailable()) {
        std::fprintf(stderr,
                     "brawl: no display available (%s). To run without one: brawl --headless --frames 600\n",
                     SDL_GetError());
        return kExitFailed;
    }
    if (!options.screenshot.empty() && !options.headless) {
        std::fprintf(stderr, "brawl: --screenshot needs --headless (press F12 in the window instead)\n");
        return kExitBadInput;
    }
    return kExitOk;
}

// The process-wide state a run starts from: the game's description, its data folder (which must
// take files; a save interrupted last time is completed), the random seed, clear input and the
// bot's switch. False, said on one line, when the data folder cannot be written.
bool PrepareRun(const Options& options) {
    Application::Describe(GameApplication::Info());
    DataFolder::SetPath(GameApplication::ChosenDataFolder(options.dataDir));
    if (std::string reason; !DataFolder::IsWritable(reason)) {
        std::fprintf(stderr, "brawl: %s\n", reason.c_str());
        return false;
    }
    SaveMoment::Recover();
    PlayerSettings::Load();
    Random::InitState(options.seed.value_or(static_cast<uint64_t>(SDL_GetTicks64()) ^ 0x9e3779b97f4a7c15ULL));
    Input::Reset();
    GameSetting::autoPlay = options.autoplay || options.autoplayFights;
    GameSetting::autoPlayMenus = options.autoplay;
    return true;
}

// Registers the scenes and loads the one the options start in (or the engine's showcase).
bool LoadFirstScene(Game& game, const Options& options) {
    SceneManager& scenes = game.engine.sceneManager();
    RegisterGameScenes(scenes);
    const GameMode mode = ModeOf(options.mode);
    scenes.SetMode(mode);
    int first = OpeningScene(mode, options.scene, options.level);
    if (!options.fighter.empty())
        SP_GameSetting::curPlayer = options.fighter == "B" ? PlayerType::PlayerB : PlayerType::PlayerA;
    if (options.showcase) {
        // The engine's own showcase stands in for the mode's first scene.
        scenes.Register(mode, kShowcaseScene, "showcase", BuildShowcase);
        first = kShowcaseScene;
    }
    if (!scenes.LoadNow(game.engine.scene(), first)) {
        std::fprintf(stderr, "brawl: the %s mode has no scene %d\n", options.mode.c_str(), first);
        return false;
    }
    return true;
}

// Fixed frames as fast as the machine goes, drawing nothing; a screenshot draws the state as it
// stands, off screen.
int RunHeadless(Game& game, const Options& options) {
    std::unique_ptr<OffscreenTarget> target;
    auto shoot = [&](const std::string& file) {
        if (!target) target = std::make_unique<OffscreenTarget>();
        if (!target->ok()) return false;
        game.render.SetBackend(&target->backend());
        game.render.Render();
        game.render.SetBackend(nullptr);
        return target->SavePng(file);
    };
    game.script.takeScreenshot = [&](const std::string& file) { shoot(file); };
    int frames = 0;
    while (!game.engine.quitRequested && !LimitReached(options, frames)) {
        game.engine.Frame(options.frameTime);
        ++frames;
    }
    if (!options.screenshot.empty() && !shoot(options.screenshot)) {
        std::fprintf(stderr, "brawl: could not write the screenshot %s\n", options.screenshot.c_str());
        return kExitFailed;
    }
    return kExitOk;
}

// Frames of real time in a window, with the keyboard, the mouse, touch and gamepads.
int RunWindowed(Game& game, const Options& options) {
    SdlWindow window;
    if (!WindowMemory::Open(window)) {
        std::fprintf(stderr,
                     "brawl: cannot open a window (%s). To run without one: brawl --headless --frames 600\n",
                     window.error().c_str());
        return kExitFailed;
    }
    game.render.SetBackend(&window.backend());
    SdlInput sdlInput;
    int width = 0, height = 0;
    SDL_GetWindowSize(window.handle(), &width, &height);
    sdlInput.SetWindowSize(width > 0 ? width : 1280, height > 0 ? height : 720);
    if (SDL_InitSubSystem(SDL_INIT_GAMECONTROLLER) != 0)
        Log::Warn(std::string("no gamepads: ") + SDL_GetError());
    else
        SdlInput::AddPadMappings(DataFolder::persistentDataPath() + "/" + kPadMappingsFile);
    Engine& engine = game.engine;
    auto onEvent = [&sdlInput](const SDL_Event& e) {
        sdlInput.HandleEvent(e);
        SdlAppEvents::HandleEvent(e);
    };
    WindowMemory memory;
    Uint64 last = SDL_GetPerformanceCounter();
    int frames = 0;
    while (!engine.quitRequested && !LimitReached(options, frames) && window.PumpEvents(onEvent)) {
        memory.Remember(window, static_cast<double>(SDL_GetTicks64()) / 1000);
        // Minimised or in the background the game has paused and saved; it draws nothing for
        // nobody (on a phone there is no surface to draw on) and waits for the system's next word.
        // A script plays in frames, so a scripted run keeps them going to reach its next line.
        if (AppLifecycle::asleep() && options.script.empty()) {
            SDL_WaitEventTimeout(nullptr, kAsleepWaitMs);
            last = SDL_GetPerformanceCounter();
            continue;
        }
        const Uint64 now = SDL_GetPerformanceCounter();
        const float dt = static_cast<float>(now - last) / static_cast<float>(SDL_GetPerformanceFrequency());
        last = now;
        // A long stall (a dragged window) must not fling the game forward.
        engine.Frame(dt > 0.1f ? 0.1f : dt);
        ++frames;
    }
    memory.Flush();
    return kExitOk;
}

}  // namespace

int RunGame(const Options& options) {
    if (options.headless) {
        // No window and no sound device, whatever the machine has.
        setenv("SDL_VIDEODRIVER", "dummy", 1);
        setenv("SDL_AUDIODRIVER", "dummy", 1);
    }
    std::vector<ScriptPlayer::Command> commands;
    if (!LoadScript(options.script, commands)) return kExitBadInput;
    if (const int refused = CheckOutput(options); refused != kExitOk) return refused;
    if (!PrepareRun(options)) return kExitBadInput;

    Game game(options, std::move(commands));
    if (!LoadFirstScene(game, options)) return kExitBadInput;
    return options.headless ? RunHeadless(game, options) : RunWindowed(game, options);
}
