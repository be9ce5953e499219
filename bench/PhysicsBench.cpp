/*
 * Times a single physics step over a crowd built once, before the timed loop. Each iteration
 * carries on from the positions the last one left, so the overlap count drifts and is reported as
 * a mean.
 */
#include <benchmark/benchmark.h>

#include "engine/core/Engine.h"
#include "engine/core/Random.h"
#include "engine/physics/BoxCollider2D.h"
#include "engine/physics/PhysicsSystem.h"
#include "engine/physics/Rigidbody2D.h"

namespace {

class Counter : public Component {
public:
    int calls = 0;
    void OnTriggerEnter2D(Collider2D*) override { ++calls; }
    void OnTriggerStay2D(Collider2D*) override { ++calls; }
    void OnTriggerExit2D(Collider2D*) override { ++calls; }
};

// 500 moving trigger bodies crowded on a battle band, so many overlap at every step.
void BM_PhysicsStep500Triggers(benchmark::State& state) {
    Engine engine;
    PhysicsSystem physics;
    engine.AddSystem(&physics);
    // A fixed seed gives the same crowd on each run, so timings can be compared.
    Random::InitState(7);
    for (int i = 0; i < 500; ++i) {
        GameObject* go = engine.scene().CreateObject("actor");
        go->transform.SetPosition({Random::Range(-20.0f, 20.0f), Random::Range(-2.0f, 0.0f)});
        auto* rb = go->AddComponent<Rigidbody2D>();
        rb->SetGravityScale(0);
        rb->SetVelocity({Random::Range(-2.0f, 2.0f), Random::Range(-0.2f, 0.2f)});
        // Even bodies are triggers and odd ones solid, 250 of each.
        go->AddComponent<BoxCollider2D>()->isTrigger = (i % 2 == 0);
        go->AddComponent<Counter>();
    }
    size_t overlaps = 0;
    for (auto _ : state) {
        physics.PhysicsStep(0.02f);
        overlaps += physics.overlapCount();
    }
    // The time per iteration is the time per step (goal: under 1 ms).
    state.counters["overlapping_pairs"] =
        static_cast<double>(overlaps) / static_cast<double>(state.iterations());
}
// The count is pinned because the crowd spreads as it moves: 500 steps of 0.02 s simulate 10 s.
BENCHMARK(BM_PhysicsStep500Triggers)->Iterations(500)->Unit(benchmark::kMicrosecond);

}  // namespace
