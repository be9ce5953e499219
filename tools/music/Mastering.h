#pragma once
#include <vector>

/// Brings a rendered piece to the loudness every piece of the game shares, so no level or menu
/// sounds louder than another, with its peaks kept under full scale.
class Mastering {
public:
    static constexpr double targetLoudness = -16.0;  // LUFS, integrated
    static constexpr float peakCeiling = 0.89f;      // 0..1 of full scale (-1 dBFS): room for the encoder

    /// Scales interleaved stereo `samples` at `sampleRate` to the target loudness; a peak that
    /// would pass the ceiling is held under it by a smooth gain dip around it, which wraps around
    /// the ends of a `loop` so the join stays smooth. A silent piece is left as it is.
    static void Master(std::vector<float>& samples, int sampleRate, bool loop);
};
