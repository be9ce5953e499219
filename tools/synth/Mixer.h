#pragma once
#include <cstddef>
#include <cstdint>
#include <vector>

#include "tools/synth/Filter.h"
#include "tools/synth/Rng.h"

/// The oscillator shapes of a tone.
enum class Wave { Sine, Square, Saw, Triangle };

/// When a layer sounds and how loud: a linear rise over `attack`, then a fall that reaches
/// silence exactly at the end, shaped (1 - x)^curve (1 falls evenly, higher falls fast at first,
/// below 1 holds and drops late).
struct Envelope {
    float start = 0.0f;     ///< seconds from the clip's start
    float length = 0.2f;    ///< seconds
    float attack = 0.005f;  ///< seconds
    float curve = 2.0f;
    float gain = 1.0f;
    float tremoloRate = 0.0f;   ///< Hz of an amplitude wobble (a laugh's "ha ha")
    float tremoloDepth = 0.0f;  ///< 0 none, 1 down to silence
};

/// A filter over a layer, its cutoff sweeping exponentially from `cutoff` to `cutoffTo` (Hz).
struct FilterDef {
    FilterMode mode = FilterMode::None;
    float cutoff = 1000.0f;
    float cutoffTo = 1000.0f;
    float resonance = 0.7f;
};

/// An oscillator whose pitch sweeps exponentially from `pitch` to `pitchTo` (Hz).
struct ToneDef {
    Envelope envelope;
    FilterDef filter;
    Wave wave = Wave::Sine;
    float pitch = 440.0f;
    float pitchTo = 440.0f;
    float vibratoRate = 0.0f;   ///< Hz
    float vibratoDepth = 0.0f;  ///< semitones either way
};

/// White noise through a filter: hits, whooshes, explosions, drums.
struct NoiseDef {
    Envelope envelope;
    FilterDef filter;
};

/// A mono clip being mixed from layers, then levelled into 16-bit samples.
class Mixer {
public:
    static constexpr int sampleRate = 22050;

    /// A clip of `seconds`; what would sound past its end is dropped.
    Mixer(float seconds, uint64_t seed);

    void AddTone(const ToneDef& tone);
    void AddNoise(const NoiseDef& noise);

    /// The loudest sample's size before levelling (0 for a silent clip).
    float peak() const;

    /// The clip scaled so its peak is `level` (0..1 of full scale), after an optional soft
    /// saturation of strength `drive` (0 for none) that thickens explosions and hits.
    std::vector<int16_t> Finish(float level, float drive) const;

private:
    float Amplitude(const Envelope& envelope, float t) const;
    void Add(size_t index, float value);

    std::vector<float> samples_;
    Rng rng_;
};
