#pragma once
#include <cstdint>

/// The game's one generator. The same seed gives the same game.
class Random {
public:
    static void InitState(uint64_t seed);
    /// Starts again from the last seed given: stream 0 is that seed's own sequence, every other
    /// stream another sequence of the same seed. Each scene load restarts stream 0, so a scene
    /// draws the same numbers whatever ran before it.
    static void Restart(uint64_t stream = 0);
    /// An integer from [minInclusive, maxExclusive); minInclusive when the range is empty.
    static int Range(int minInclusive, int maxExclusive);
    /// A decimal from [min, max], both ends included.
    static float Range(float minInclusive, float maxInclusive);
    /// A decimal from [0, 1].
    static float value();
};
