#pragma once
#include <string>
#include <vector>

#include "tools/music/Score.h"

/// Plays a score on FluidSynth with a General MIDI soundfont into interleaved stereo samples.
/// A looping piece is as long as its bars, with what rings on past its end (releases, reverb)
/// laid over its start, so the loop joins as the music would go on, and its file starts just
/// before the first downbeat at a quiet point; a one-shot piece ends after its tail, faded to
/// silence.
class ScoreRenderer {
public:
    static constexpr int sampleRate = 44100;  // Hz

    /// On failure (the soundfont cannot be read) returns false with `error` set to one line.
    static bool Render(const Score& score, const std::string& soundfont, std::vector<float>& stereo,
                       std::string& error);
};
