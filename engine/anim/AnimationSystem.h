#pragma once
#include <cstddef>
#include <vector>

#include "engine/core/EngineSystem.h"
#include "engine/core/Object.h"

class Animator;

/// Steps every enabled Animator on an active object in the frame's animation phase, on scaled
/// time: at time scale 0 nothing moves, no event fires and no transition is taken. Add one to
/// the engine (`engine.AddSystem(&animation)`); animators register themselves when enabled.
class AnimationSystem : public EngineSystem {
public:
    /// Steps the animators in the order they were enabled. One enabled during the step waits
    /// for the next frame.
    void Animate(float dt) override;

private:
    friend class Animator;
    static void Add(Animator& animator);
    static void Remove(Animator& animator);
    static void Compact();

    static inline std::vector<Weak<Animator>> registry_;
    static inline size_t holes_ = 0;
};
