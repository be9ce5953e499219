#pragma once
#include <vector>

#include "engine/core/EngineSystem.h"
#include "engine/core/FrameStats.h"
#include "engine/core/Scene.h"
#include "engine/core/SceneManager.h"

/// Owns the scene and the scene manager and runs frames. One engine runs at a time; creating one
/// makes it current, so static look-ups (GameObject::Find, SceneManager::LoadScene) reach it.
/// Every scene it loads starts afresh, whatever the last one left: time scale 1, the scene's clock
/// at 0, the random numbers restarted from the seed, and each system told (SceneCleared).
class Engine {
public:
    Engine();
    ~Engine();
    Engine(const Engine&) = delete;
    Engine& operator=(const Engine&) = delete;

    static Engine* current();

    Scene& scene() { return scene_; }
    SceneManager& sceneManager() { return scenes_; }

    /// Adds a facility to the frame; not owned. Systems run in the order they were added.
    void AddSystem(EngineSystem* system);
    void RemoveSystem(EngineSystem* system);

    /// Runs one frame of `realDeltaTime` seconds: input; the physics steps that scaled time has
    /// accumulated (each: fixed updates, then the world step); updates; delayed calls and timed
    /// sequences; animation; end-of-frame destruction; a pending scene switch; drawing.
    void Frame(float realDeltaTime);

    /// Physics steps run in the last frame.
    int lastPhysicsSteps() const { return lastSteps_; }
    /// Real time the last frames took, by the part of the frame that spent it.
    const FrameStats& frameStats() const { return stats_; }
    /// Steps at most this many times per frame, so a stall cannot snowball.
    int maxStepsPerFrame = 8;

    /// Set by Application::Quit; the main loop ends after the frame.
    bool quitRequested = false;

private:
    /// Calls one frame hook (EngineSystem::kBeginFrame...) through `call` on the systems that may
    /// have it, in the order added, and drops those found to lack it.
    template <class Call>
    void RunHook(int hook, Call call);
    static int HookIndex(int hook);

    Scene scene_;
    SceneManager scenes_;
    std::vector<EngineSystem*> systems_;
    std::vector<EngineSystem*> hooked_[EngineSystem::kHooks];  // by HookIndex
    double accumulator_ = 0;
    int lastSteps_ = 0;
    FrameStats stats_;
    Engine* previous_;
};
