/*
 * Builds a mono clip by summing layers into one float buffer, then turns the sum into 16-bit
 * samples. Each layer starts with a fresh filter, is shaped by its envelope and added from its
 * start time on. Noise layers draw on one shared random stream, so their order changes the result.
 * Finish divides by the loudest sample, so gains only count relative to each other.
 */
#include "tools/synth/Mixer.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace {
constexpr float twoPi = 2.0f * std::numbers::pi_v<float>;

// Smooths the jump of a saw or square wave over one sample, which keeps high notes from
// sounding harsh at this low sample rate.
float PolyBlep(float phase, float step) {
    if (phase < step) {
        const float t = phase / step;
        // Runs from -1 at the wrap to 0 one step later; the other branch climbs from 0 to 1 just
        // before it. A saw therefore passes through 0 at the wrap: -1 - (-1) = 0.
        return t + t - t * t - 1.0f;
    }
    if (phase > 1.0f - step) {
        const float t = (phase - 1.0f) / step;
        return t * t + t + t + 1.0f;
    }
    return 0.0f;
}

float Oscillator(Wave wave, float phase, float step) {
    switch (wave) {
        case Wave::Sine:
            return std::sin(twoPi * phase);
        case Wave::Square: {
            // Shifts the falling edge at phase 0.5 onto the wrap, where PolyBlep can smooth it;
            // subtracted because this edge goes down.
            const float half = std::fmod(phase + 0.5f, 1.0f);
            return (phase < 0.5f ? 1.0f : -1.0f) + PolyBlep(phase, step) - PolyBlep(half, step);
        }
        case Wave::Saw:
            return 2.0f * phase - 1.0f - PolyBlep(phase, step);
        case Wave::Triangle:
            return 1.0f - 4.0f * std::fabs(phase - 0.5f);
    }
    return 0.0f;
}

// Moves by equal ratios, as pitch is heard: halfway from 100 to 400 is 200. Both ends must be
// above zero.
float Sweep(float from, float to, float x) { return from * std::pow(to / from, x); }

size_t ToSamples(float seconds) {
    return static_cast<size_t>(std::lround(std::max(0.0f, seconds) * Mixer::sampleRate));
}
}  // namespace

Mixer::Mixer(float seconds, uint64_t seed) : samples_(ToSamples(seconds), 0.0f), rng_(seed) {}

float Mixer::Amplitude(const Envelope& envelope, float t) const {
    const float rise = envelope.attack > 0.0f ? std::min(1.0f, t / envelope.attack) : 1.0f;
    // The clamp keeps a negative base out of the power. With length 0.2 and curve 2, t = 0.1 gives
    // 0.25.
    const float fall = std::pow(std::max(0.0f, 1.0f - t / envelope.length), envelope.curve);
    const float wobble =
        1.0f - envelope.tremoloDepth * (0.5f - 0.5f * std::cos(twoPi * envelope.tremoloRate * t));
    return envelope.gain * rise * fall * wobble;
}

void Mixer::Add(size_t index, float value) {
    if (index < samples_.size()) samples_[index] += value;
}

void Mixer::AddTone(const ToneDef& tone) {
    const Envelope& env = tone.envelope;
    Filter filter(tone.filter.mode, tone.filter.resonance);
    const size_t first = ToSamples(env.start), count = ToSamples(env.length);
    float phase = 0.0f;
    for (size_t i = 0; i < count; ++i) {
        const float t = static_cast<float>(i) / sampleRate, x = t / env.length;
        const float vibrato = std::exp2(tone.vibratoDepth * std::sin(twoPi * tone.vibratoRate * t) / 12.0f);
        const float step = Sweep(tone.pitch, tone.pitchTo, x) * vibrato / sampleRate;
        const float raw = Oscillator(tone.wave, phase, step);
        // Adding up steps, rather than computing the phase from t, keeps the wave unbroken while
        // the pitch moves.
        phase = std::fmod(phase + step, 1.0f);
        const float cutoff = Sweep(tone.filter.cutoff, tone.filter.cutoffTo, x);
        Add(first + i, filter.Process(raw, cutoff, sampleRate) * Amplitude(env, t));
    }
}

void Mixer::AddNoise(const NoiseDef& noise) {
    const Envelope& env = noise.envelope;
    Filter filter(noise.filter.mode, noise.filter.resonance);
    const size_t first = ToSamples(env.start), count = ToSamples(env.length);
    for (size_t i = 0; i < count; ++i) {
        const float t = static_cast<float>(i) / sampleRate;
        const float cutoff = Sweep(noise.filter.cutoff, noise.filter.cutoffTo, t / env.length);
        // Samples past the clip's end still draw a random number, so a later noise layer's sound
        // does not depend on where the clip ends.
        Add(first + i, filter.Process(rng_.Signed(), cutoff, sampleRate) * Amplitude(env, t));
    }
}

float Mixer::peak() const {
    float loudest = 0.0f;
    for (float s : samples_) loudest = std::max(loudest, std::fabs(s));
    return loudest;
}

std::vector<int16_t> Mixer::Finish(float level, float drive) const {
    const float loudest = peak();
    std::vector<int16_t> out(samples_.size(), 0);
    if (loudest <= 0.0f) return out;
    // A short fade closes a clip whose last layer was cut off by its end.
    const size_t fade = std::min(samples_.size(), static_cast<size_t>(sampleRate / 200));
    for (size_t i = 0; i < samples_.size(); ++i) {
        float s = samples_[i] / loudest;
        // Dividing by tanh(drive) keeps a full-scale sample at exactly 1.
        if (drive > 0.0f) s = std::tanh(drive * s) / std::tanh(drive);
        const size_t left = samples_.size() - i;
        // The fade covers 110 samples: the first is scaled by 109/110, the last by 0.
        if (left <= fade) s *= static_cast<float>(left - 1) / static_cast<float>(fade);
        out[i] = static_cast<int16_t>(std::lround(s * level * 32767.0f));
    }
    return out;
}
