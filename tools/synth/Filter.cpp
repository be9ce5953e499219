/*
 * Runs a signal through a resonant filter one sample at a time, carrying two state values from
 * call to call, so samples must arrive in order and every sound needs a Filter of its own.
 */
#include "tools/synth/Filter.h"

#include <algorithm>
#include <cmath>
#include <numbers>

float Filter::Process(float in, float cutoff, float sampleRate) {
    if (mode_ == FilterMode::None) return in;
    // Held below half the sample rate, where the tangent would run to infinity.
    const float fc = std::clamp(cutoff, 10.0f, 0.49f * sampleRate);
    const float g = std::tan(std::numbers::pi_v<float> * fc / sampleRate);
    const float a1 = 1.0f / (1.0f + g * (g + damping_));
    const float a2 = g * a1;
    const float a3 = g * a2;
    const float v3 = in - ic2;
    const float band = a1 * ic1 + a2 * v3;
    const float low = ic2 + a2 * ic1 + a3 * v3;
    ic1 = 2.0f * band - ic1;
    ic2 = 2.0f * low - ic2;
    switch (mode_) {
        case FilterMode::LowPass:
            return low;
        case FilterMode::HighPass:
            return in - damping_ * band - low;
        case FilterMode::BandPass:
            return band;
        case FilterMode::None:
            break;
    }
    return in;
}
