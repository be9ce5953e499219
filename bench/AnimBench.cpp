#include <benchmark/benchmark.h>

#include <algorithm>
#include <string>
#include <vector>

#include "engine/anim/AnimationSystem.h"
#include "engine/anim/Animator.h"
#include "engine/anim/AnimatorControllerLoader.h"
#include "engine/core/Component.h"
#include "engine/core/Engine.h"

namespace {

/// Answers the example character's events the way a fighter would, so combos keep running.
class Fighter : public Component {
public:
    Animator* animator = nullptr;
    int steps = 0;
    Fighter() {
        Register("CanNextAtk", &Fighter::CanNextAtk);
        Register("ResetAtk", &Fighter::ResetAtk);
        Register("Event_Atk0", &Fighter::Count);
        Register("PlayStepSound", &Fighter::Count);
    }
    void CanNextAtk() { animator->SetInteger("atk", std::min(animator->GetInteger("atk") + 1, 3)); }
    void ResetAtk() { animator->SetInteger("atk", 0); }
    void Count() { ++steps; }
};

// 1,000 characters sharing one machine, in a mix of running, attacking and flinching; each
// iteration is one frame of the animation phase at 60 frames per second.
void BM_Animate1000Characters(benchmark::State& state) {
    auto controller = AnimatorControllerLoader::Load("Anim/example");
    if (!controller) {
        state.SkipWithError("Anim/example did not load");
        return;
    }
    Engine engine;
    AnimationSystem animation;
    engine.AddSystem(&animation);
    std::vector<Animator*> animators;
    for (int i = 0; i < 1000; ++i) {
        GameObject* go = engine.scene().CreateObject("fighter" + std::to_string(i));
        auto* fighter = go->AddComponent<Fighter>();
        auto* animator = go->AddComponent<Animator>();
        fighter->animator = animator;
        animator->SetController(controller);
        animators.push_back(animator);
    }
    int frame = 0;
    for (auto _ : state) {
        // Every character gets new input now and then, as the game would give it.
        for (size_t i = static_cast<size_t>(frame % 30); i < animators.size(); i += 30) {
            Animator* a = animators[i];
            a->SetBool("run", (i + frame / 30) % 2 == 0);
            if (i % 3 == 0) a->SetInteger("atk", 1);
            if (i % 7 == 0) a->SetTrigger("hurt");
        }
        animation.Animate(1.0f / 60);
        ++frame;
    }
    state.counters["characters"] = static_cast<double>(animators.size());
}
BENCHMARK(BM_Animate1000Characters)->Unit(benchmark::kMicrosecond)->MinTime(0.5);

}  // namespace
