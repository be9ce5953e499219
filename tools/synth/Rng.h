#pragma once
#include <cstdint>

/// A small seeded generator (SplitMix64), so a recipe sounds the same on every machine and
/// compiler, which the standard library's distributions do not promise.
class Rng {
public:
    explicit Rng(uint64_t seed) : state_(seed) {}

    /// The next value, uniform in [-1, 1).
    float Signed() {
        state_ += 0x9E3779B97F4A7C15ull;
        uint64_t z = state_;
        z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ull;
        z = (z ^ (z >> 27)) * 0x94D049BB133111EBull;
        z ^= z >> 31;
        return static_cast<float>(z >> 40) / static_cast<float>(1 << 23) - 1.0f;
    }

private:
    uint64_t state_;
};
