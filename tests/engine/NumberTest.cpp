/*
 * Checks the conversions between text and numbers. Parsing must take up the whole text or give an
 * empty optional, so spaces, a leading plus, trailing letters, infinities and values out of range
 * are refused. Writing must give text that reads back as the same value.
 */
#include <gtest/gtest.h>

#include "engine/core/Number.h"

namespace {
TEST(NumberTest, ReadsWholeNumbersOnly) {
    const struct {
        const char* text;
        // Empty where the text must be refused. 2147483648 is one more than an int32_t can hold,
        // so it fails as an integer and still reads as a float.
        std::optional<int32_t> asInt;
        std::optional<float> asFloat;
    } cases[] = {
        {"42", 42, 42.0f},
        {"-7", -7, -7.0f},
        {"0.5", {}, 0.5f},
        {"", {}, {}},
        {" 3", {}, {}},
        {"3 ", {}, {}},
        {"+3", {}, {}},
        {"12abc", {}, {}},
        {"abc", {}, {}},
        {"1,5", {}, {}},
        {"2147483647", 2147483647, 2147483647.0f},
        {"2147483648", {}, 2147483648.0f},
        {"-2147483649", {}, -2147483649.0f},
        {"1e3", {}, 1000.0f},
        {"1e999", {}, {}},
        {"inf", {}, {}},
        {"-inf", {}, {}},
        {"nan", {}, {}},
        {"0x10", {}, {}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text);
        EXPECT_EQ(Number::ParseInt(c.text), c.asInt);
        EXPECT_EQ(Number::ParseFloat(c.text), c.asFloat);
    }
    // The largest 64-bit unsigned value, 2^64 - 1, must still fit.
    EXPECT_EQ(Number::ParseUnsigned("18446744073709551615"), 18446744073709551615ULL);
    EXPECT_EQ(Number::ParseUnsigned("-1"), std::nullopt);
    EXPECT_EQ(Number::ParseDouble("nan"), std::nullopt);
}

TEST(NumberTest, TextIsTheShortestThatReadsBack) {
    const struct {
        float value;
        const char* text;
    } cases[] = {{120, "120"}, {0.1f, "0.1"}, {-2.5f, "-2.5"}, {150.4f, "150.4"}, {0, "0"}};
    for (const auto& c : cases) {
        EXPECT_EQ(Number::Text(c.value), c.text);
        EXPECT_EQ(Number::ParseFloat(Number::Text(c.value)), c.value);
    }
    EXPECT_EQ(Number::Text(int32_t{-5}), "-5");
}
}  // namespace
