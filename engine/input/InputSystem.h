#pragma once
#include "engine/core/EngineSystem.h"
#include "engine/input/Input.h"

/// Applies the input queued since the last frame at the start of each frame, before anything
/// reads it. Add it to the engine first: `engine.AddSystem(&input)`.
class InputSystem : public EngineSystem {
public:
    void BeginFrame() override { Input::BeginFrame(); }
};
