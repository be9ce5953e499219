#pragma once
#include <vector>

/// How loud stereo sound is, measured the broadcast way (ITU-R BS.1770): each channel through the
/// K-weighting filter (a high shelf for the head, a high pass under 40 Hz), mean square power in
/// 400 ms blocks overlapping by 75 %, gated at -70 LUFS and again 10 LU under the mean of what is
/// left. A 997 Hz sine of peak 0.1 in both channels reads -20 LUFS.
class LoudnessMeter {
public:
    /// Integrated loudness in LUFS of interleaved stereo `samples` (left, right, ...);
    /// `silence` when nothing passes the gates.
    static double Integrated(const std::vector<float>& samples, int sampleRate);
    /// The largest sample size, 0..1 of full scale and beyond.
    static float Peak(const std::vector<float>& samples);

    static constexpr double silence = -200.0;  // LUFS
};
