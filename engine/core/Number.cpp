/*
 * Converts between numbers and text with std::from_chars and std::to_chars, which ignore the
 * locale, so a decimal point is a point everywhere. The public functions just pick the type for
 * two shared templates.
 */
#include "engine/core/Number.h"

#include <charconv>
#include <cmath>
#include <type_traits>

namespace {
template <typename T>
std::optional<T> Parse(std::string_view text) {
    T value{};
    const auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), value);
    // from_chars accepts a valid beginning, so the end must be checked too: "12px" reads 12 and
    // stops at the p. A value out of range sets ec.
    if (text.empty() || ec != std::errc() || end != text.data() + text.size()) return std::nullopt;
    if constexpr (std::is_floating_point_v<T>) {
        // from_chars reads "nan" and "inf" without an error, so they are turned away here.
        if (!std::isfinite(value)) return std::nullopt;
    }
    return value;
}

template <typename T>
std::string Format(T value) {
    // Enough room for the longest shortest-form double, 24 characters.
    char buffer[32];
    const auto [end, ec] = std::to_chars(buffer, buffer + sizeof buffer, value);
    return ec == std::errc() ? std::string(buffer, end) : std::string();
}
}  // namespace

std::optional<int32_t> Number::ParseInt(std::string_view text) { return Parse<int32_t>(text); }

std::optional<uint64_t> Number::ParseUnsigned(std::string_view text) { return Parse<uint64_t>(text); }

std::optional<float> Number::ParseFloat(std::string_view text) { return Parse<float>(text); }

std::optional<double> Number::ParseDouble(std::string_view text) { return Parse<double>(text); }

std::string Number::Text(float value) { return Format(value); }

std::string Number::Text(double value) { return Format(value); }

std::string Number::Text(int32_t value) { return Format(value); }
