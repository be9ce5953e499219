/*
 * Checks that 32-bit sums, differences and float conversions stop at the ends of int32_t instead
 * of wrapping round.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <limits>

#include "engine/core/SaturatingMath.h"

namespace {
constexpr int32_t kMax = std::numeric_limits<int32_t>::max();
constexpr int32_t kMin = std::numeric_limits<int32_t>::min();

TEST(SaturatingMathTest, SumsAndConversionsStopAtTheEndsOfInt32) {
    EXPECT_EQ(SaturatingMath::Add(kMax, 1), kMax);
    EXPECT_EQ(SaturatingMath::Add(kMin, -1), kMin);
    EXPECT_EQ(SaturatingMath::Add(2, 3), 5);
    EXPECT_EQ(SaturatingMath::Subtract(kMin, 5), kMin);
    // The true result, 2147483648, is one more than kMax.
    EXPECT_EQ(SaturatingMath::Subtract(0, kMin), kMax);
    EXPECT_EQ(SaturatingMath::Subtract(7, 9), -2);
    EXPECT_EQ(SaturatingMath::ToInt(2147483647.0f * 5), kMax);
    EXPECT_EQ(SaturatingMath::ToInt(-1e30), kMin);
    EXPECT_EQ(SaturatingMath::ToInt(std::nan("")), 0);
    // Conversion cuts towards zero; rounding down would give -3.
    EXPECT_EQ(SaturatingMath::ToInt(-2.9), -2);
}
}  // namespace
