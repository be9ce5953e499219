#pragma once
#include <cmath>
#include <cstdint>
#include <limits>

/// Whole-number arithmetic that stops at the ends of int32 instead of wrapping: money, health and
/// damage stay playable numbers whatever a file or a long game feeds them.
class SaturatingMath {
public:
    static int32_t Add(int32_t a, int32_t b) { return Clamp(static_cast<int64_t>(a) + b); }
    static int32_t Subtract(int32_t a, int32_t b) { return Clamp(static_cast<int64_t>(a) - b); }
    /// The value truncated toward zero, held within int32; NaN is 0.
    static int32_t ToInt(double value) {
        if (std::isnan(value)) return 0;
        if (value >= static_cast<double>(std::numeric_limits<int32_t>::max()))
            return std::numeric_limits<int32_t>::max();
        if (value <= static_cast<double>(std::numeric_limits<int32_t>::min()))
            return std::numeric_limits<int32_t>::min();
        return static_cast<int32_t>(value);
    }

private:
    static int32_t Clamp(int64_t value) {
        if (value > std::numeric_limits<int32_t>::max()) return std::numeric_limits<int32_t>::max();
        if (value < std::numeric_limits<int32_t>::min()) return std::numeric_limits<int32_t>::min();
        return static_cast<int32_t>(value);
    }
};
