/*
 * Keeps the times of the last kWindow frames in a ring buffer, with running sums beside it so that
 * a share needs no pass over the frames. Record overwrites the oldest slot once the buffer is
 * full, while Percentile sorts a copy and leaves the ring's order alone.
 */
#include "engine/core/FrameStats.h"

#include <algorithm>
#include <cmath>
#include <vector>

std::string_view FrameStats::NameOf(Phase phase) {
    switch (phase) {
        case Phase::Input:
            return "input";
        case Phase::Physics:
            return "physics";
        case Phase::Updates:
            return "updates";
        case Phase::Animation:
            return "animation";
        case Phase::Scene:
            return "scene";
        case Phase::Render:
            return "render";
        case Phase::Count:
            break;
    }
    return "?";
}

void FrameStats::Record(const std::array<double, kPhases>& milliseconds) {
    // The frame that leaves the window takes its time out of the sums.
    if (count_ == kWindow) {
        totalSum_ -= totals_[next_];
        for (size_t p = 0; p < kPhases; ++p) phaseSums_[p] -= phases_[next_][p];
    }
    double total = 0;
    for (size_t p = 0; p < kPhases; ++p) {
        total += milliseconds[p];
        phaseSums_[p] += milliseconds[p];
    }
    totals_[next_] = total;
    phases_[next_] = milliseconds;
    totalSum_ += total;
    next_ = (next_ + 1) % kWindow;
    count_ = std::min(count_ + 1, kWindow);
}

double FrameStats::Percentile(double fraction) const {
    if (count_ == 0) return 0;
    // Until the ring is full, the used slots are exactly the first count_ ones.
    std::vector<double> sorted(totals_.begin(), totals_.begin() + static_cast<std::ptrdiff_t>(count_));
    std::sort(sorted.begin(), sorted.end());
    // Nearest rank: for 0.95 of 300 frames, 0.95 × 299 = 284.05, so sorted[284] is the answer.
    const double at = std::clamp(fraction, 0.0, 1.0) * static_cast<double>(count_ - 1);
    return sorted[static_cast<size_t>(std::lround(at))];
}

double FrameStats::Share(Phase phase) const {
    if (totalSum_ <= 0) return 0;
    // Repeated adding and subtracting leaves rounding errors in the sums, hence the clamp.
    return std::clamp(phaseSums_[static_cast<size_t>(phase)] / totalSum_, 0.0, 1.0);
}
