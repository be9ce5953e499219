/*
 * Draws random numbers from one shared 256-bit state that each draw advances, so the order of
 * calls decides the results. Seeding expands one number into the four state words, and restarting
 * derives them again from the last seed.
 */
#include "engine/core/Random.h"

namespace {
// xoshiro256** seeded through splitmix64: small, fast, and the same on every platform.
uint64_t state[4];
uint64_t lastSeed = 0;

uint64_t SplitMix(uint64_t& x) {
    uint64_t z = (x += 0x9e3779b97f4a7c15ULL);
    z = (z ^ (z >> 30)) * 0xbf58476d1ce4e5b9ULL;
    z = (z ^ (z >> 27)) * 0x94d049bb133111ebULL;
    return z ^ (z >> 31);
}

uint64_t Rotl(uint64_t x, int k) { return (x << k) | (x >> (64 - k)); }

uint64_t Next() {
    const uint64_t result = Rotl(state[1] * 5, 7) * 9;
    const uint64_t t = state[1] << 17;
    state[2] ^= state[0];
    state[3] ^= state[1];
    state[1] ^= state[2];
    state[0] ^= state[3];
    state[2] ^= t;
    state[3] = Rotl(state[3], 45);
    return result;
}

// Seeds during static initialization, because an all-zero state would yield zero forever.
struct Seeder {
    Seeder() { Random::InitState(0x5eed); }
} seeder;

void Fill(uint64_t seed) {
    for (auto& s : state) s = SplitMix(seed);
}
}  // namespace

void Random::InitState(uint64_t seed) {
    lastSeed = seed;
    Fill(seed);
}

void Random::Restart(uint64_t stream) {
    uint64_t mixer = stream;
    Fill(stream == 0 ? lastSeed : lastSeed ^ SplitMix(mixer));
}

int Random::Range(int minInclusive, int maxExclusive) {
    if (maxExclusive <= minInclusive) return minInclusive;
    // Widened before subtracting: the full int range spans 4294967295, more than an int holds.
    const uint64_t span = static_cast<uint64_t>(static_cast<int64_t>(maxExclusive) - minInclusive);
    // Rejection keeps every value equally likely.
    const uint64_t limit = UINT64_MAX - UINT64_MAX % span;
    uint64_t r;
    // For a span of 10 the limit is 18446744073709551610, a multiple of 10; the six values from
    // there up are drawn again.
    do r = Next();
    while (r >= limit);
    return static_cast<int>(minInclusive + static_cast<int64_t>(r % span));
}

float Random::value() {
    // 24 bits over 2^24 - 1 steps reach both 0 and 1 exactly.
    return static_cast<float>(Next() >> 40) / static_cast<float>((1u << 24) - 1);
}

float Random::Range(float minInclusive, float maxInclusive) {
    const float v = minInclusive + (maxInclusive - minInclusive) * value();
    // Rounding must not step past the upper end.
    return v > maxInclusive && maxInclusive >= minInclusive ? maxInclusive : v;
}
