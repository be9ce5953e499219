/*
 * Turns one XML attribute into a range-checked number. Int and Float differ only in the parser
 * they hand to the shared Read template, so both treat and log bad input alike.
 */
#include "championship/SP_DataFile.h"

#include <optional>
#include <string>

#include "engine/core/Log.h"
#include "engine/core/Number.h"

namespace {
template <typename T, typename Parse>
bool Read(const XmlElement& element, std::string_view attribute, std::string_view file, ValueRange<T> range,
          T& out, Parse parse) {
    const std::string text = element.GetAttribute(attribute);
    const std::optional<T> value = parse(text);
    // Parsing comes before the range check, and the log tells the two failures apart: for
    // `points`, "-5" parses but is out of range, while "abc" is not a number.
    if (value && range.Contains(*value)) {
        out = *value;
        return true;
    }
    Log::Error(std::string(file) + ": <" + element.name() + "> " + std::string(attribute) + "=\"" + text +
               "\" " + (value ? "is out of range" : "is not a number"));
    return false;
}
}  // namespace

bool SP_DataFile::Int(const XmlElement& element, std::string_view attribute, std::string_view file,
                      ValueRange<int32_t> range, int32_t& out) {
    return Read(element, attribute, file, range, out, [](std::string_view t) { return Number::ParseInt(t); });
}

bool SP_DataFile::Float(const XmlElement& element, std::string_view attribute, std::string_view file,
                        ValueRange<float> range, float& out) {
    return Read(element, attribute, file, range, out,
                [](std::string_view t) { return Number::ParseFloat(t); });
}
