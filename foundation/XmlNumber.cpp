/*
 * Both public readers hand their parser to one template, which checks that the attribute exists,
 * parses its text and stores the number only after success. A caller can therefore preset a
 * fallback in `out` and keep it when the result is false.
 */
#include "foundation/XmlNumber.h"

#include <optional>

#include "engine/core/Log.h"
#include "engine/core/Number.h"

namespace {
void LogBad(const XmlElement& element, std::string_view attribute, std::string_view file,
            std::string_view why) {
    Log::Warn(std::string(file) + ": " + element.path() + " attribute \"" + std::string(attribute) + "\" " +
              std::string(why));
}

// `T` comes from `out`, so what `parse` gives must convert to an optional of that type. Presence
// is tested first so that the log tells a missing attribute from one with bad text.
template <typename T, typename Parse>
bool Read(const XmlElement& element, std::string_view attribute, std::string_view file, T& out, Parse parse) {
    if (!element.HasAttribute(attribute)) {
        LogBad(element, attribute, file, "is missing");
        return false;
    }
    const std::string text = element.GetAttribute(attribute);
    const std::optional<T> value = parse(text);
    if (!value) {
        LogBad(element, attribute, file, "is not a number: \"" + text + "\"");
        return false;
    }
    out = *value;
    return true;
}
}  // namespace

bool XmlNumber::ReadInt(const XmlElement& element, std::string_view attribute, std::string_view file,
                        int32_t& out) {
    return Read(element, attribute, file, out, Number::ParseInt);
}

bool XmlNumber::ReadFloat(const XmlElement& element, std::string_view attribute, std::string_view file,
                          float& out) {
    return Read(element, attribute, file, out, Number::ParseFloat);
}
