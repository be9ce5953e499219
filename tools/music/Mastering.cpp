#include "tools/music/Mastering.h"

#include <algorithm>
#include <cmath>

#include "tools/music/LoudnessMeter.h"

namespace {
constexpr double kAttack = 0.005;  // seconds the gain takes to dip before a peak
constexpr double kRelease = 0.15;  // seconds it takes to come back
constexpr int kPasses = 4;         // loudness and peaks are settled in turn, this many times

// The gain each frame may have so that no sample passes the ceiling: the frame's own limit,
// reached `attack` frames early and let go over `release` frames, read round the ends of a loop.
std::vector<float> LimiterGain(const std::vector<float>& s, size_t attack, size_t release, bool loop) {
    const size_t frames = s.size() / 2;
    std::vector<float> limit(frames);
    for (size_t i = 0; i < frames; ++i) {
        const float peak = std::max(std::fabs(s[2 * i]), std::fabs(s[2 * i + 1]));
        limit[i] = peak > Mastering::peakCeiling ? Mastering::peakCeiling / peak : 1.0f;
    }
    // Going backwards, the gain falls ahead of a peak at no more than 1/attack a frame; forwards,
    // it rises after one at no more than 1/release. Twice round a loop so its ends agree.
    std::vector<float> gain = limit;
    const int rounds = loop ? 2 : 1;
    const float fall = 1.0f / static_cast<float>(attack), rise = 1.0f / static_cast<float>(release);
    for (int r = 0; r < rounds; ++r)
        for (size_t k = 0; k < frames; ++k) {
            const size_t i = frames - 1 - k;
            const size_t next = i + 1 < frames ? i + 1 : (loop ? 0 : i);
            gain[i] = std::min(gain[i], gain[next] + fall);
        }
    for (int r = 0; r < rounds; ++r)
        for (size_t i = 0; i < frames; ++i) {
            const size_t before = i > 0 ? i - 1 : (loop ? frames - 1 : i);
            gain[i] = std::min(gain[i], gain[before] + rise);
        }
    return gain;
}
}  // namespace

void Mastering::Master(std::vector<float>& samples, int sampleRate, bool loop) {
    const size_t attack = static_cast<size_t>(kAttack * sampleRate);
    const size_t release = static_cast<size_t>(kRelease * sampleRate);
    for (int pass = 0; pass < kPasses; ++pass) {
        const double loudness = LoudnessMeter::Integrated(samples, sampleRate);
        if (loudness == LoudnessMeter::silence) return;
        const float scale = static_cast<float>(std::pow(10.0, (targetLoudness - loudness) / 20.0));
        for (float& s : samples) s *= scale;
        if (LoudnessMeter::Peak(samples) <= peakCeiling) return;
        const std::vector<float> gain = LimiterGain(samples, attack, release, loop);
        for (size_t i = 0; i < gain.size(); ++i) {
            samples[2 * i] *= gain[i];
            samples[2 * i + 1] *= gain[i];
        }
    }
}
