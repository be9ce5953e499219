#pragma once
#include <cstddef>
#include <cstdint>

/// One step of a sprite sequence, shared by the world and UI players: adds `step` seconds to
/// `timer`, moves `index` on by one frame once a frame's time (1 / fps) has passed, and wraps it
/// to the first frame past the last of `count`.
inline void AdvanceFrame(float& timer, int32_t& index, size_t count, float step, float fps) {
    timer += step;
    if (timer > 1 / fps) {
        timer -= 1 / fps;
        index += 1;
    }
    if (index < 0 || index >= static_cast<int32_t>(count)) index = 0;
}
