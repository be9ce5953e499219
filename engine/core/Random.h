#pragma once
#include <cstdint>

/// The game's one generator. The same seed gives the same game.
class Random {
public:
    static void InitState(uint64_t seed);
    /// An integer from [minInclusive, maxExclusive); minInclusive when the range is empty.
    static int Range(int minInclusive, int maxExclusive);
    /// A decimal from [min, max], both ends included.
    static float Range(float minInclusive, float maxInclusive);
    /// A decimal from [0, 1].
    static float value();
};
