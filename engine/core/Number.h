#pragma once
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

/// The one way numbers are read from text: data files, scripts and the command line. The whole
/// text must be the number, with no spaces, no "+" and nothing after it; empty text is not a
/// number, and neither is a decimal that is not finite ("nan", "inf", "1e999"). Integers are
/// plain decimal and must fit their type. Nothing is logged here: the caller knows what the text
/// was for and says so in its own line.
class Number {
public:
    static std::optional<int32_t> ParseInt(std::string_view text);
    static std::optional<uint64_t> ParseUnsigned(std::string_view text);
    /// A finite decimal number ("0.5", "-2", "1e3").
    static std::optional<float> ParseFloat(std::string_view text);
    static std::optional<double> ParseDouble(std::string_view text);

    /// The shortest decimal text that reads back as the same value: 120 is "120", 0.1f is "0.1".
    static std::string Text(float value);
    static std::string Text(double value);
    static std::string Text(int32_t value);
};
