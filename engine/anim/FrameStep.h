#pragma once
#include <cstddef>
#include <cstdint>
#include <string>

#include "engine/core/Log.h"

/// The sprite-sequence stepper, for players that show a list of frames without a state machine.
/// One step adds `step` seconds to `timer`, moves `index` on by one frame once a frame's time
/// (1 / fps) has passed (at most one frame per step), and wraps it to the first frame past the
/// last of `count`.
inline void AdvanceFrame(float& timer, int32_t& index, size_t count, float step, float fps) {
    timer += step;
    if (timer > 1 / fps) {
        timer -= 1 / fps;
        index += 1;
    }
    if (index < 0 || index >= static_cast<int32_t>(count)) index = 0;
}

/// Whether a sequence of `count` frames at `fps` can play. The first time it cannot, one line
/// names `who`; `warned` remembers that it was said.
inline bool SequencePlayable(size_t count, float fps, bool& warned, const std::string& who) {
    if (count > 0 && fps > 0) return true;
    if (!warned) Log::Warn(who + ": no frames or a speed of " + std::to_string(fps) + "; nothing plays");
    warned = true;
    return false;
}
