#include <SDL.h>
#include <benchmark/benchmark.h>

#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSource.h"
#include "engine/audio/AudioSystem.h"
#include "engine/core/Engine.h"
#include "engine/input/Input.h"
#include "engine/input/sdl/SdlInput.h"

namespace {

// The per-frame cost of keeping sources in step: 500 sources, each with a looped clip and a
// one-shot, headless.
void BM_AudioSyncOf500Sources(benchmark::State& state) {
    AudioSystem audio;
    Engine engine;
    AudioClip clip("c", "", 3600.0f);
    for (int i = 0; i < 500; ++i) {
        auto* source = engine.scene().CreateObject("s")->AddComponent<AudioSource>();
        source->clip = &clip;
        source->loop = true;
        source->Play();
        source->PlayOneShot(&clip);
    }
    for (auto _ : state) audio.Animate(1.0f / 60);
    state.counters["per_source"] =
        benchmark::Counter(500, benchmark::Counter::kIsIterationInvariantRate | benchmark::Counter::kInvert);
}
BENCHMARK(BM_AudioSyncOf500Sources)->Unit(benchmark::kMicrosecond);

// Turning SDL events into queued input, then applying them: a burst of 64 events per frame.
void BM_SdlInputBurstOf64Events(benchmark::State& state) {
    SdlInput sdl;
    SDL_Event events[64] = {};
    for (int i = 0; i < 64; ++i) {
        events[i].type = i % 2 ? SDL_KEYUP : SDL_KEYDOWN;
        events[i].key.keysym.sym = SDLK_a + (i / 2) % 26;
    }
    for (auto _ : state) {
        for (const SDL_Event& e : events) sdl.HandleEvent(e);
        Input::BeginFrame();
    }
    Input::Reset();
    state.counters["per_event"] =
        benchmark::Counter(64, benchmark::Counter::kIsIterationInvariantRate | benchmark::Counter::kInvert);
}
BENCHMARK(BM_SdlInputBurstOf64Events)->Unit(benchmark::kMicrosecond);

}  // namespace
