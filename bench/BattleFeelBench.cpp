#include <benchmark/benchmark.h>

#include <algorithm>
#include <cstdlib>
#include <ctime>
#include <filesystem>
#include <initializer_list>

#include "app/GameApplication.h"
#include "campaign/battle/GameManager2D.h"
#include "campaign/hero/HeroMove.h"
#include "engine/anim/AnimationSystem.h"
#include "engine/audio/AudioSystem.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Random.h"
#include "engine/core/SceneManager.h"
#include "engine/input/Input.h"
#include "engine/input/InputSystem.h"
#include "engine/physics/PhysicsSystem.h"
#include "engine/render/Screen.h"
#include "engine/resources/DataFolder.h"
#include "engine/tween/TweenSystem.h"
#include "engine/ui/EventSystem.h"
#include "foundation/GameSetting.h"
#include "scenes/GameScenes.h"

namespace {

double ThreadSeconds() {
    timespec t{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &t);
    return static_cast<double>(t.tv_sec) + static_cast<double>(t.tv_nsec) * 1e-9;
}

// One whole battle of level 3, 7 or 8 (street crowds, level 8 with a boss) played by the bot at 60 frames a
// second, from loading to its end (or two minutes of game time), with the feel of a hit off (0) and on (1).
// The two battles are not the same battle (the feel changes how it goes: with it on, enemies wait aside
// instead of dying in a crowd), so besides the time of a frame the figures give the awake enemies per frame
// and the time per awake enemy and frame.
void BM_FullBattle(benchmark::State& state) {
    setenv("SDL_VIDEODRIVER", "dummy", 0);
    setenv("SDL_AUDIODRIVER", "dummy", 0);
    // The game's resource folders, as the program names them.
    Application::Describe(GameApplication::Info());
    const auto data = std::filesystem::temp_directory_path() / "brawl-feel-bench";
    int64_t frames = 0, enemyFrames = 0;
    double frameSeconds = 0;
    for (auto _ : state) {
        std::filesystem::remove_all(data);
        DataFolder::SetPath(data.string());
        GameSetting::ResetToDefaults();
        GameSetting::battleFeel = state.range(0) != 0;
        GameSetting::autoPlay = true;
        GameSetting::curLevelId = static_cast<int32_t>(state.range(1));
        Random::InitState(1);
        Screen::SetOutputSize(1280, 720);
        Input::Reset();
        InputSystem input;
        PhysicsSystem physics;
        AudioSystem audio{nullptr};
        EventSystem events;
        TweenSystem tweens;
        AnimationSystem animation;
        Engine engine;
        for (EngineSystem* s :
             std::initializer_list<EngineSystem*>{&input, &events, &physics, &tweens, &animation, &audio})
            engine.AddSystem(s);
        RegisterGameScenes(engine.sceneManager());
        engine.sceneManager().LoadNow(engine.scene(), 3);
        for (int i = 0; i < 120 * 60; ++i, ++frames) {
            // The thread's own processor time: the machine's other work does not count.
            const double begin = ThreadSeconds();
            engine.Frame(1.0f / 60);
            frameSeconds += ThreadSeconds() - begin;
            const GameManager2D* battle = GameManager2D::share.Get();
            const HeroMove* hero = GameManager2D::currentHeroMove.Get();
            if (!battle || battle->gameState != GameState::Gaming || !hero || hero->isDead) break;
            if (const GameObject* placed = battle->mEnemyParent.Get())
                for (const Transform* enemy : placed->transform.children())
                    enemyFrames += enemy->gameObject->activeSelf();
        }
        engine.scene().Clear();
    }
    GameSetting::ResetToDefaults();
    Input::Reset();
    const double n = static_cast<double>(std::max<int64_t>(frames, 1));
    state.counters["frames"] = n / static_cast<double>(state.iterations());
    state.counters["us_per_frame"] = frameSeconds * 1e6 / n;
    state.counters["awake_enemies"] = static_cast<double>(enemyFrames) / n;
    state.counters["us_per_enemy_frame"] =
        frameSeconds * 1e6 / static_cast<double>(std::max<int64_t>(enemyFrames, 1));
}
BENCHMARK(BM_FullBattle)
    ->ArgNames({"feel", "level"})
    ->ArgsProduct({{0, 1}, {3, 7, 8}})
    ->Iterations(3)
    ->Unit(benchmark::kMillisecond);

}  // namespace
