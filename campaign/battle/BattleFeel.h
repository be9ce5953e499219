#pragma once
#include <cstdint>

#include "foundation/GameSetting.h"

/// The feel of a hit: what the best games of the genre add on top of the battle's own timings.
/// Every part is on by default; GameSetting::battleFeel switches them all off together, and the
/// battle then runs exactly by its own timings. The tuning values of every part, in one place.
struct BattleFeel {
    static bool on() { return GameSetting::battleFeel; }

    /// Hit stop: the striker and the struck hold still on a landed blow, seconds of game time;
    /// longer on a heavy blow.
    static constexpr float hitStop = 0.05f;
    static constexpr float heavyHitStop = 0.1f;

    /// Screen shake of heavy blows and knock-downs: the largest offset (world units), the seconds
    /// it takes to die away (it shrinks smoothly to nothing) and its shakes per second.
    static constexpr float shakeStrength = 0.1f;
    static constexpr float shakeDuration = 0.35f;
    static constexpr float shakeRate = 12;

    /// Input buffer: an attack pressed this many seconds before the combo window opens is kept and
    /// taken when it opens.
    static constexpr float inputBuffer = 0.25f;

    /// Seconds the hero cannot be hurt after getting up from a knock-down.
    static constexpr float getUpGuard = 1.2f;
    /// The guarded hero blinks: seconds per blink, and its transparency meanwhile (0 to 1).
    static constexpr float guardBlink = 0.1f;
    static constexpr float guardAlpha = 0.5f;

    /// Enemies attacking the hero at the same moment (a boss near the hero takes a place too); the
    /// others wait this
    /// far from the hero along x (world units), drifting up and down the band at `waitDrift`
    /// world units a second.
    static constexpr int32_t maxAttackers = 1;
    static constexpr float waitDistance = 2.4f;
    static constexpr float waitDrift = 0.6f;
};
