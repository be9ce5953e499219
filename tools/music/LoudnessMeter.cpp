/*
 * Measures stereo sound as one loudness figure and as a peak. Integrated runs each channel through
 * two biquads in series, adds both channels' squared output frame by frame, and averages it over
 * overlapping blocks taken from running sums. Two gates then choose the blocks that count.
 * Averages are taken on power, and Lufs turns them into decibels only to compare or to return.
 */
#include "tools/music/LoudnessMeter.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace {
constexpr double kBlockSeconds = 0.4;
constexpr int kBlockHops = 4;            // blocks start every quarter block
constexpr double kAbsoluteGate = -70.0;  // LUFS
constexpr double kRelativeGate = -10.0;  // LU under the mean of the blocks over the absolute gate
constexpr double kOffset = -0.691;       // makes a 997 Hz sine read its own level

// The coefficients are already divided by a0, which is why it is not stored. The last two inputs
// and outputs carry over between Step calls, so each channel needs filters of its own.
struct Biquad {
    double b0, b1, b2, a1, a2;
    double x1 = 0, x2 = 0, y1 = 0, y2 = 0;
    double Step(double x) {
        const double y = b0 * x + b1 * x1 + b2 * x2 - a1 * y1 - a2 * y2;
        x2 = x1;
        x1 = x;
        y2 = y1;
        y1 = y;
        return y;
    }
};

// The two stages of the K-weighting at any sample rate, from their analogue prototypes (these give
// the standard's published 48 kHz coefficients).
Biquad Shelf(int rate) {
    const double gainDb = 3.999843853973347, f0 = 1681.974450955533, q = 0.7071752369554196;
    const double k = std::tan(std::numbers::pi * f0 / rate);
    const double vh = std::pow(10.0, gainDb / 20.0), vb = std::pow(vh, 0.4996667741545416);
    const double a0 = 1.0 + k / q + k * k;
    return {(vh + vb * k / q + k * k) / a0, 2.0 * (k * k - vh) / a0, (vh - vb * k / q + k * k) / a0,
            2.0 * (k * k - 1.0) / a0, (1.0 - k / q + k * k) / a0};
}

Biquad HighPass(int rate) {
    const double f0 = 38.13547087602444, q = 0.5003270373238773;
    const double k = std::tan(std::numbers::pi * f0 / rate);
    const double a0 = 1.0 + k / q + k * k;
    return {1.0, -2.0, 1.0, 2.0 * (k * k - 1.0) / a0, (1.0 - k / q + k * k) / a0};
}

double Lufs(double power) { return kOffset + 10.0 * std::log10(power); }
}  // namespace

double LoudnessMeter::Integrated(const std::vector<float>& samples, int sampleRate) {
    const size_t frames = samples.size() / 2;
    // The K-weighted power of each channel's samples, summed over the two channels.
    std::vector<double> power(frames, 0.0);
    for (int channel = 0; channel < 2; ++channel) {
        Biquad shelf = Shelf(sampleRate), pass = HighPass(sampleRate);
        for (size_t i = 0; i < frames; ++i) {
            const double y = pass.Step(shelf.Step(samples[2 * i + static_cast<size_t>(channel)]));
            power[i] += y * y;
        }
    }
    const size_t block = static_cast<size_t>(kBlockSeconds * sampleRate);
    const size_t hop = block / kBlockHops;
    std::vector<double> prefix(frames + 1, 0.0);
    for (size_t i = 0; i < frames; ++i) prefix[i + 1] = prefix[i] + power[i];
    std::vector<double> blocks;
    // A last stretch too short for a full block is not measured, and sound shorter than one block
    // yields silence. At 48000 Hz a block is 19200 frames and the hop 4800.
    for (size_t start = 0; start + block <= frames; start += hop) {
        const double mean = (prefix[start + block] - prefix[start]) / static_cast<double>(block);
        // A mean of zero is dropped before its logarithm is taken.
        if (mean > 0 && Lufs(mean) > kAbsoluteGate) blocks.push_back(mean);
    }
    if (blocks.empty()) return silence;
    double sum = 0.0;
    for (double b : blocks) sum += b;
    // Block powers 0.01 and 0.0001 average 0.00505, or -23.66 LUFS, so the gate is -33.66; the
    // second block, at -40.69, drops out and the result is -20.69.
    const double gate = Lufs(sum / static_cast<double>(blocks.size())) + kRelativeGate;
    double kept = 0.0;
    size_t count = 0;
    for (double b : blocks) {
        if (Lufs(b) <= gate) continue;
        kept += b;
        ++count;
    }
    return count ? Lufs(kept / static_cast<double>(count)) : silence;
}

float LoudnessMeter::Peak(const std::vector<float>& samples) {
    float peak = 0.0f;
    for (float s : samples) peak = std::max(peak, std::fabs(s));
    return peak;
}
