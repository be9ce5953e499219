/*
 * Reads range-checked numbers from one element and mends the bad ones. Int and Float differ only
 * in the parser they hand to Read, which tries the element, then the default file, then the low
 * end of the range.
 */
#include "foundation/XmlFields.h"

#include <optional>

#include "engine/core/Log.h"
#include "engine/core/Number.h"

template <typename T, typename Parse>
T XmlFields::Read(std::string_view attribute, ValueRange<T> range, Parse parse) {
    // Missing, unparsable and out-of-range all come out as nullopt, and the default's value has to
    // pass the same test as the player's.
    auto good = [&](const XmlElement& element) -> std::optional<T> {
        if (!element.HasAttribute(attribute)) return std::nullopt;
        const std::optional<T> value = parse(element.GetAttribute(attribute));
        return value && range.Contains(*value) ? value : std::nullopt;
    };
    if (const std::optional<T> value = good(element_)) return *value;

    // With a range of 1 to 9999, a saved 0 and a default of 1001 give 1001; without a good default
    // the result is 1.
    const T fallback = good(list_.DefaultOf(element_)).value_or(range.low);
    // The reason quotes the bad text, so it is put together before Repair overwrites that text.
    const std::string problem = !element_.HasAttribute(attribute) ? std::string("is missing")
                                : parse(element_.GetAttribute(attribute))
                                    ? "is outside " + Number::Text(range.low) + " to " +
                                          Number::Text(range.high) + ": \"" +
                                          element_.GetAttribute(attribute) + "\""
                                    : "is not a number: \"" + element_.GetAttribute(attribute) + "\"";
    Log::Warn(list_.file() + ": " + element_.path() + " attribute \"" + std::string(attribute) + "\" " +
              problem + "; " + Number::Text(fallback) + " used");
    list_.Repair(element_, attribute, Number::Text(fallback));
    return fallback;
}

int32_t XmlFields::Int(std::string_view attribute, ValueRange<int32_t> range) {
    return Read(attribute, range, Number::ParseInt);
}

float XmlFields::Float(std::string_view attribute, ValueRange<float> range) {
    return Read(attribute, range, Number::ParseFloat);
}
