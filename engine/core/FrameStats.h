#pragma once
#include <array>
#include <cstddef>
#include <string_view>

/// How long the last frames took, in real milliseconds, as a whole and by the part of the frame
/// that spent it, so a slow frame shows where it happens. The engine records every frame.
class FrameStats {
public:
    /// The parts of a frame, in the order the frame runs them.
    enum class Phase { Input, Physics, Updates, Animation, Scene, Render, Count };
    static constexpr size_t kPhases = static_cast<size_t>(Phase::Count);
    /// Frames kept.
    static constexpr size_t kWindow = 300;

    static std::string_view NameOf(Phase phase);

    /// One finished frame: milliseconds spent in each part.
    void Record(const std::array<double, kPhases>& milliseconds);

    /// Frames recorded so far, at most kWindow.
    size_t count() const { return count_; }
    /// Milliseconds per frame that `fraction` (0.5, 0.95) of the kept frames took at most.
    double Percentile(double fraction) const;
    /// The part of the kept frames' time that `phase` spent, from 0 to 1.
    double Share(Phase phase) const;

private:
    std::array<double, kWindow> totals_{};
    std::array<std::array<double, kPhases>, kWindow> phases_{};
    std::array<double, kPhases> phaseSums_{};
    double totalSum_ = 0;
    size_t next_ = 0;
    size_t count_ = 0;
};
