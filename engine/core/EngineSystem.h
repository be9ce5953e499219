#pragma once

/// A facility that takes part in the frame (input, physics, animation, sound, drawing). The
/// engine calls these in the frame's order; a system overrides only the hooks it needs.
class EngineSystem {
public:
    virtual ~EngineSystem() = default;
    /// First in the frame: gather input.
    virtual void BeginFrame() {}
    /// One physics step of `dt` seconds, after every fixed update of that step.
    virtual void PhysicsStep(float /*dt*/) {}
    /// After updates, delayed calls and timed sequences: animation playback.
    virtual void Animate(float /*dt*/) {}
    /// Last in the frame, after destruction and any scene switch.
    virtual void Render() {}
    /// The scene was emptied before the next one is built.
    virtual void SceneCleared() {}
};
