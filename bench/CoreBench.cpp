#include <benchmark/benchmark.h>

#include "engine/core/Component.h"
#include "engine/core/Engine.h"

namespace {

// A component with a little real work, so the figure is the engine's dispatch, not an empty call
// the compiler could fold away.
class Spinner : public Component {
public:
    float angle = 0;
    void Update() override { angle += 1.0f; }
};

void Populate(Engine& engine) {
    for (int i = 0; i < 10000; ++i) {
        GameObject* o = engine.scene().CreateObject("o");
        o->AddComponent<Spinner>();
        o->AddComponent<Spinner>();
        o->AddComponent<Spinner>();
    }
}

void BM_FrameOf10kObjectsWith3Components(benchmark::State& state) {
    Engine engine;
    Populate(engine);
    engine.Frame(1.0f / 60);
    for (auto _ : state) engine.scene().RunUpdates();
    // Seconds per update call; Google Benchmark prints it with an SI prefix (n for nanoseconds).
    state.counters["per_update_call"] = benchmark::Counter(
        30000, benchmark::Counter::kIsIterationInvariantRate | benchmark::Counter::kInvert);
}
BENCHMARK(BM_FrameOf10kObjectsWith3Components)->Unit(benchmark::kMillisecond);

void BM_WholeFrameOf10kObjects(benchmark::State& state) {
    Engine engine;
    Populate(engine);
    for (auto _ : state) engine.Frame(1.0f / 60);
}
BENCHMARK(BM_WholeFrameOf10kObjects)->Unit(benchmark::kMillisecond);

void BM_InstantiateAndDestroy10kPerFrame(benchmark::State& state) {
    Engine engine;
    const Template recipe{"spark", [](Scene& s) {
                              GameObject* o = s.CreateObject("spark");
                              o->AddComponent<Spinner>();
                              return o;
                          }};
    std::vector<GameObject*> made(10000);
    for (auto _ : state) {
        for (auto& m : made) m = engine.scene().Instantiate(recipe, Vector2{1, 2});
        for (GameObject* m : made) engine.scene().Destroy(m);
        engine.Frame(1.0f / 60);
    }
}
BENCHMARK(BM_InstantiateAndDestroy10kPerFrame)->Unit(benchmark::kMillisecond);

}  // namespace
