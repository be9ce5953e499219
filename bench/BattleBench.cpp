#include <benchmark/benchmark.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdlib>
#include <ctime>
#include <filesystem>
#include <initializer_list>
#include <string>
#include <vector>

#include "app/GameApplication.h"
#include "campaign/battle/GameManager2D.h"
#include "campaign/enemies/Enemy.h"
#include "campaign/hero/HeroDate.h"
#include "engine/anim/AnimationSystem.h"
#include "engine/audio/AudioSystem.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Random.h"
#include "engine/core/SceneManager.h"
#include "engine/input/Input.h"
#include "engine/input/InputSystem.h"
#include "engine/physics/PhysicsSystem.h"
#include "engine/render/RenderSystem.h"
#include "engine/render/Screen.h"
#include "engine/render/sdl/OffscreenTarget.h"
#include "engine/resources/DataFolder.h"
#include "engine/resources/Resources.h"
#include "engine/tween/TweenSystem.h"
#include "engine/ui/CanvasRenderer.h"
#include "engine/ui/EventSystem.h"
#include "foundation/GameSetting.h"
#include "scenes/BattleTries.h"
#include "scenes/GameScenes.h"

namespace {

// A campaign battle with the game's systems wired as the program wires them, headless. With a crowd
// of `n`, that many street enemies stand awake around the hero, every one of them thinking, walking
// and striking; with the bot, it plays the level as a player would.
struct Battle {
    Engine engine;
    InputSystem input;
    PhysicsSystem physics;
    AudioSystem audio{nullptr};
    EventSystem events;
    TweenSystem tweens;
    AnimationSystem animation;
    RenderSystem render;
    CanvasRenderer canvas{render};

    // Saved progress of its own: benches others run at the same time must not change this one's game.
    const std::filesystem::path data =
        std::filesystem::temp_directory_path() / ("brawl-crowd-bench-" + std::to_string(::getpid()));

    // The level's own enemies are placed and the fight has begun after this many frames.
    static constexpr int kSettleFrames = 120;

    Battle(int level, int n, bool bot, int settleFrames = kSettleFrames) {
        setenv("SDL_VIDEODRIVER", "dummy", 0);
        setenv("SDL_AUDIODRIVER", "dummy", 0);
        // The game's resource folders, as the program names them.
        Application::Describe(GameApplication::Info());
        std::filesystem::remove_all(data);
        DataFolder::SetPath(data.string());
        GameSetting::ResetToDefaults();
        Random::InitState(3);
        // Every battle here is the first of a run, as a new `brawl` process plays it: within one
        // run the game deals each retry of a level other random numbers.
        BattleTries::Forget();
        Input::Reset();
        // The bot's finger finds what it taps (the story chat's box) in a window of this size.
        Screen::SetOutputSize(1280, 720);
        for (EngineSystem* s :
             std::initializer_list<EngineSystem*>{&input, &events, &physics, &tweens, &animation, &audio})
            engine.AddSystem(s);
        SceneManager& scenes = engine.sceneManager();
        RegisterGameScenes(scenes);
        scenes.SetMode(GameMode::Campaign);
        GameSetting::curLevelId = level;
        GameSetting::autoPlay = bot;
        scenes.LoadNow(engine.scene(), 3);
        for (int i = 0; i < settleFrames; ++i) Frame();
        if (n > 0) AddCrowd(n);
    }
    ~Battle() { GameSetting::autoPlay = false; }

    void AddCrowd(int n) {
        // The hero must outlast the crowd, so the measured frames are all fight.
        if (HeroDate* hero = GameManager2D::currentHeroDate.Get()) hero->startHp = hero->_hp = 1e9f;
        const Template* recipe = Resources::LoadTemplate("Prefabs/Enemy/1001");
        GameObject* parent =
            GameManager2D::share.Get() ? GameManager2D::share.Get()->mEnemyParent.Get() : nullptr;
        for (int i = 0; i < n && recipe && parent; ++i) {
            GameObject* enemy = engine.scene().Instantiate(*recipe, &parent->transform);
            enemy->transform.SetPosition({Random::Range(-3.0f, 9.0f), Random::Range(-2.0f, -0.5f)});
            EnemySpawnData info;
            info.enemyId = 1001;
            info.hp = 1000000;
            info.atk = 1;
            info.thinkTime = 0.5f;
            if (Enemy* actor = enemy->GetComponent<Enemy>()) actor->SetEnemyInfo(info);
        }
        for (int i = 0; i < 60; ++i) Frame();
    }

    void Frame() { engine.Frame(1.0f / 60); }
};

double ThreadSeconds() {
    timespec t{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &t);
    return static_cast<double>(t.tv_sec) + static_cast<double>(t.tv_nsec) * 1e-9;
}

template <class Work>
void TimeFrames(benchmark::State& state, Work work) {
    std::vector<double> ms;
    for (auto _ : state) {
        const auto begin = std::chrono::steady_clock::now();
        work();
        ms.push_back(
            std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - begin).count());
    }
    std::sort(ms.begin(), ms.end());
    state.counters["p50_ms"] = ms[ms.size() / 2];
    state.counters["p95_ms"] = ms[ms.size() * 95 / 100];
}

// Per-frame time of a battle crowd; p95 is the figure that matters (goal: at most 2 ms at 500, and
// growing no faster than n log n).
void BM_CrowdBattleFrame(benchmark::State& state) {
    Battle battle(1, static_cast<int>(state.range(0)), false);
    TimeFrames(state, [&] { battle.Frame(); });
    state.counters["overlapping_pairs"] = static_cast<double>(battle.physics.overlapCount());
}
BENCHMARK(BM_CrowdBattleFrame)->Arg(100)->Arg(200)->Arg(500)->Iterations(300)->Unit(benchmark::kMillisecond);

// One frame of level 11, the bot playing, nothing drawn. The machine is noisy, so the firm figure is
// the instruction count of MeasuredFrame under callgrind (bench/count-frame-instructions.sh; goal: at
// most 60 thousand per frame).
[[gnu::noinline]] void MeasuredFrame(Battle& battle) { battle.Frame(); }

void BM_CampaignBattleFrame(benchmark::State& state) {
    Battle battle(11, 0, true);
    TimeFrames(state, [&] { MeasuredFrame(battle); });
}
BENCHMARK(BM_CampaignBattleFrame)->Iterations(600)->Unit(benchmark::kMillisecond);

// A whole level headless, as `brawl --headless` plays it: level 11 from its load to the result
// panel, the bot playing at 60 frames a second. The figure is seconds of play per second of this
// thread's processor time, the median of the runs: on a shared machine one run in a few is slowed
// by its neighbours (goal: at least 3000 times real time).
void BM_HeadlessLevel(benchmark::State& state) {
    constexpr int kMaxFrames = 5 * 60 * 60;
    std::vector<double> ratios;
    double played = 0;
    for (auto _ : state) {
        const double begin = ThreadSeconds();
        Battle battle(11, 0, true, 0);
        int frames = 0;
        for (const GameManager2D* manager = GameManager2D::share.Get();
             frames < kMaxFrames && manager && manager->gameState == GameState::Gaming; ++frames)
            battle.Frame();
        const double seconds = frames / 60.0;
        ratios.push_back(seconds / (ThreadSeconds() - begin));
        played += seconds;
    }
    std::sort(ratios.begin(), ratios.end());
    state.counters["times_real_time"] = ratios[ratios.size() / 2];
    state.counters["slowest_times_real_time"] = ratios.front();
    state.counters["level_seconds"] = played / static_cast<double>(state.iterations());
}
BENCHMARK(BM_HeadlessLevel)->Iterations(5)->Unit(benchmark::kMillisecond);

// One frame of level 11 drawn by the software renderer at 1280 x 720, the bot playing (goal: at
// most 6 ms p95).
void BM_SoftwareDrawnBattleFrame(benchmark::State& state) {
    Battle battle(11, 0, true);
    OffscreenTarget target;
    battle.render.SetBackend(&target.backend());
    TimeFrames(state, [&] {
        battle.Frame();
        battle.render.Render();
    });
    battle.render.SetBackend(nullptr);
}
BENCHMARK(BM_SoftwareDrawnBattleFrame)->Iterations(300)->Unit(benchmark::kMillisecond);

}  // namespace
