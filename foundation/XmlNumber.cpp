#include "foundation/XmlNumber.h"

#include <charconv>
#include <cmath>
#include <type_traits>

#include "engine/core/Log.h"

namespace {
void LogBad(const XmlElement& element, std::string_view attribute, std::string_view file,
            std::string_view why) {
    Log::Warn(std::string(file) + ": " + element.path() + " attribute \"" + std::string(attribute) + "\" " +
              std::string(why));
}

template <typename T>
bool Read(const XmlElement& element, std::string_view attribute, std::string_view file, T& out) {
    if (!element.HasAttribute(attribute)) {
        LogBad(element, attribute, file, "is missing");
        return false;
    }
    const std::string text = element.GetAttribute(attribute);
    T value{};
    auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), value);
    bool ok = !text.empty() && ec == std::errc() && end == text.data() + text.size();
    if constexpr (std::is_floating_point_v<T>) ok = ok && std::isfinite(value);
    if (!ok) {
        LogBad(element, attribute, file, "is not a number: \"" + text + "\"");
        return false;
    }
    out = value;
    return true;
}
}  // namespace

bool XmlNumber::ReadInt(const XmlElement& element, std::string_view attribute, std::string_view file,
                        int32_t& out) {
    return Read(element, attribute, file, out);
}

bool XmlNumber::ReadFloat(const XmlElement& element, std::string_view attribute, std::string_view file,
                          float& out) {
    return Read(element, attribute, file, out);
}

std::string XmlNumber::FloatText(float value) {
    char buffer[32];
    auto [end, ec] = std::to_chars(buffer, buffer + sizeof buffer, value);
    return ec == std::errc() ? std::string(buffer, end) : std::string();
}
