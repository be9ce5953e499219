#pragma once
#include "engine/core/Engine.h"

/// The one way tests step the engine: `count` frames of `dt` seconds each (1/60 unless told).
inline void RunFrames(Engine& engine, int count, float dt = 1.0f / 60) {
    for (int i = 0; i < count; ++i) engine.Frame(dt);
}

/// Frames of 1/60 s making `seconds` of game time, to the nearest frame.
inline void RunSeconds(Engine& engine, float seconds) {
    RunFrames(engine, static_cast<int>(seconds * 60 + 0.5f));
}
