#include <benchmark/benchmark.h>

#include <vector>

#include "engine/core/Engine.h"
#include "engine/tween/Tween.h"
#include "engine/tween/TweenSystem.h"

namespace {
// One frame's tween step with 2,000 tweens running, a mix of the kinds the game uses; the goal is
// well under 1 ms.
void BM_TweenStep2000(benchmark::State& state) {
    Engine engine;
    TweenSystem tweens;
    std::vector<GameObject*> objects;
    float alphas[500] = {};
    for (int i = 0; i < 2000; ++i) {
        GameObject* go = engine.scene().CreateObject("t");
        Transform* t = &go->transform;
        switch (i % 4) {
            case 0:
                Tween::LocalMove(t, {5, 3}, 2).SetLoops(-1, LoopType::Yoyo);
                break;
            case 1:
                Tween::Scale(t, 2, 1.5f).SetLoops(-1, LoopType::Yoyo).SetEase(Ease::OutBack);
                break;
            case 2:
                Tween::LocalJump(t, {0, -1}, 1, 2, 1).SetLoops(-1).SetSnapping();
                break;
            case 3: {
                float* a = &alphas[i / 4];
                Tween::To(
                    go, [a] { return *a; }, [a](float v) { *a = v; }, 1.0f, 1)
                    .SetLoops(-1, LoopType::Yoyo);
                break;
            }
        }
    }
    tweens.Animate(1.0f / 60);  // start them all
    for (auto _ : state) tweens.Animate(1.0f / 60);
    // Time per iteration is the time of one frame's step.
    state.counters["tweens"] = static_cast<double>(tweens.activeCount());
}
BENCHMARK(BM_TweenStep2000)->Unit(benchmark::kMicrosecond)->MinTime(0.2);
}  // namespace
