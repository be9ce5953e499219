#pragma once
#include <cstdint>
#include <string>
#include <string_view>

#include "engine/xml/XmlElement.h"

/// Strict numbers in data-file attributes: the whole text must be the number, with no spaces, no
/// "+" and nothing after it; a missing or empty attribute is an error too. A failure logs one line
/// naming the file, the element, the attribute and the text, and leaves `out` unchanged.
class XmlNumber {
public:
    /// A 32-bit integer in decimal ("-12").
    static bool ReadInt(const XmlElement& element, std::string_view attribute, std::string_view file,
                        int32_t& out);
    /// A finite decimal number with a point ("0.5", "-2", "1e3").
    static bool ReadFloat(const XmlElement& element, std::string_view attribute, std::string_view file,
                          float& out);
    /// The shortest decimal text that reads back as the same float: 120 is "120", 0.1 is "0.1".
    static std::string FloatText(float value);
};
