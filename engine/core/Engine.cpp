/*
 * Drives the game one frame at a time: it sets the shared clock, calls the systems' hooks and the
 * scene's passes in a fixed order, and times each part. Systems sit in one list in the order added
 * and in one list per hook, which shrinks as systems turn out not to implement that hook. Each
 * engine remembers the one that was current before it and puts it back when destroyed, so nested
 * engines have to end in reverse order.
 */
#include "engine/core/Engine.h"

#include <algorithm>
#include <array>
#include <bit>
#include <chrono>

#include "engine/core/Random.h"
#include "engine/core/Time.h"

namespace {
Engine* running = nullptr;
}

Engine::Engine() : previous_(running) {
    running = this;
    Time::Reset();
    // Nothing of the last scene's play reaches the next: its clock, its time scale (a pause or a
    // slow motion it ended in), the random numbers it drew, its physics remainder.
    scenes_.onSceneCleared = [this] {
        accumulator_ = 0;
        Time::SceneLoaded();
        Random::Restart();
        for (EngineSystem* s : systems_) s->SceneCleared();
    };
}

Engine::~Engine() {
    // Cleared while this engine is still current, so a static look-up made during the teardown
    // reaches this one.
    scene_.Clear();
    running = previous_;
}

Engine* Engine::current() { return running; }

void Engine::AddSystem(EngineSystem* system) {
    systems_.push_back(system);
    // Bits learnt in lacks_ stay with the system, so one removed and added again skips the hooks
    // it is known to lack.
    for (int i = 0; i < EngineSystem::kHooks; ++i)
        if (!(system->lacks_ & (1 << i))) hooked_[i].push_back(system);
}

void Engine::RemoveSystem(EngineSystem* system) {
    std::erase(systems_, system);
    for (auto& list : hooked_) std::erase(list, system);
}

// Each hook is a single bit and its position is the list index: kAnimate is 4, binary 100, which
// gives 2.
int Engine::HookIndex(int hook) { return std::countr_zero(static_cast<unsigned>(hook)); }

template <class Call>
void Engine::RunHook(int hook, Call call) {
    std::vector<EngineSystem*>& list = hooked_[HookIndex(hook)];
    bool lacking = false;
    // Index loop: a hook may add systems, which can reallocate the list. Erasing waits until after
    // it, so no index shifts midway.
    for (size_t i = 0; i < list.size(); ++i) {
        EngineSystem* s = list[i];
        call(*s);
        lacking |= (s->lacks_ & hook) != 0;
    }
    if (lacking) std::erase_if(list, [hook](const EngineSystem* s) { return (s->lacks_ & hook) != 0; });
}

void Engine::Frame(float realDeltaTime) {
    Time::unscaledDeltaTime = realDeltaTime;
    Time::deltaTime = realDeltaTime * Time::timeScale;
    Time::time += Time::deltaTime;
    Time::timeSinceLevelLoad += Time::deltaTime;
    Time::unscaledTime += realDeltaTime;
    ++Time::frameCount;

    using Clock = std::chrono::steady_clock;
    std::array<double, FrameStats::kPhases> spent{};
    Clock::time_point mark = Clock::now();
    auto done = [&](FrameStats::Phase phase) {
        const Clock::time_point now = Clock::now();
        spent[static_cast<size_t>(phase)] += std::chrono::duration<double, std::milli>(now - mark).count();
        mark = now;
    };

    RunHook(EngineSystem::kBeginFrame, [](EngineSystem& s) { s.BeginFrame(); });
    done(FrameStats::Phase::Input);

    // Physics runs on scaled time in fixed steps: none at time scale 0.
    const float frameDelta = Time::deltaTime;
    accumulator_ += frameDelta;
    lastSteps_ = 0;
    const double step = Time::fixedDeltaTime;
    // With a step of 0.02 and 0.05 accumulated, two steps run and 0.01 waits for the next frame.
    // The epsilon lets a step through that rounding left a hair short; the tiny negative remainder
    // is then reset to 0.
    while (accumulator_ + Time::epsilon >= step) {
        accumulator_ -= step;
        // Past the cap, time is still taken out but no step runs, so a stall is dropped, not owed
        // to later frames.
        if (lastSteps_ >= maxStepsPerFrame) continue;
        ++lastSteps_;
        // Fixed updates read the step length from deltaTime; the frame's own value is put back
        // after the loop.
        Time::deltaTime = Time::fixedDeltaTime;
        scene_.RunStarts();
        scene_.RunFixedUpdates();
        RunHook(EngineSystem::kPhysicsStep, [](EngineSystem& s) { s.PhysicsStep(Time::fixedDeltaTime); });
    }
    if (accumulator_ < 0) accumulator_ = 0;
    Time::deltaTime = frameDelta;
    done(FrameStats::Phase::Physics);

    scene_.RunStarts();
    scene_.RunUpdates();
    scene_.RunTimers();
    done(FrameStats::Phase::Updates);
    RunHook(EngineSystem::kAnimate, [](EngineSystem& s) { s.Animate(Time::deltaTime); });
    done(FrameStats::Phase::Animation);
    scene_.RunDestroys();
    scenes_.EndOfFrame(scene_);
    done(FrameStats::Phase::Scene);
    RunHook(EngineSystem::kRender, [](EngineSystem& s) { s.Render(); });
    done(FrameStats::Phase::Render);
    stats_.Record(spent);
}
