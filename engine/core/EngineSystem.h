#pragma once

/// A facility that takes part in the frame (input, physics, animation, sound, drawing). The
/// engine calls these in the frame's order; a system overrides only the hooks it needs.
class EngineSystem {
public:
    virtual ~EngineSystem() = default;
    /// First in the frame: gather input.
    virtual void BeginFrame() { lacks_ |= kBeginFrame; }
    /// One physics step of `dt` seconds, after every fixed update of that step.
    virtual void PhysicsStep(float /*dt*/) { lacks_ |= kPhysicsStep; }
    /// After updates, delayed calls and timed sequences: animation playback.
    virtual void Animate(float /*dt*/) { lacks_ |= kAnimate; }
    /// Last in the frame, after destruction and any scene switch.
    virtual void Render() { lacks_ |= kRender; }
    /// The scene was emptied before the next one is built.
    virtual void SceneCleared() {}

private:
    friend class Engine;
    // The frame's hooks. Most systems need one or two of them: the first call that reaches an
    // empty default tells the engine to pass this system over for that hook from then on.
    static constexpr int kBeginFrame = 1, kPhysicsStep = 2, kAnimate = 4, kRender = 8, kHooks = 4;
    int lacks_ = 0;
};
