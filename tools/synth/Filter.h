#pragma once

/// Which band a Filter passes.
enum class FilterMode { None, LowPass, HighPass, BandPass };

/// A state-variable filter (trapezoidal form), stable at every cutoff up to the Nyquist
/// frequency, so cutoffs can sweep freely within a sound.
class Filter {
public:
    /// `resonance` is the filter's Q: 0.7 is flat, higher rings at the cutoff.
    Filter(FilterMode mode, float resonance) : mode_(mode), damping_(1.0f / resonance) {}

    /// Filters one sample with the cutoff in Hz at this sample's time.
    float Process(float in, float cutoff, float sampleRate);

private:
    FilterMode mode_;
    float damping_;
    float ic1 = 0.0f, ic2 = 0.0f;
};
