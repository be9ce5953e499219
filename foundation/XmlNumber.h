#pragma once
#include <cstdint>
#include <string_view>

#include "engine/xml/XmlElement.h"

/// Numbers in data-file attributes, read strictly (engine/core/Number.h); a missing attribute is
/// an error too. A failure logs one line naming the file, the element, the attribute and the
/// text, and leaves `out` unchanged.
class XmlNumber {
public:
    /// A 32-bit integer in decimal ("-12").
    static bool ReadInt(const XmlElement& element, std::string_view attribute, std::string_view file,
                        int32_t& out);
    /// A finite decimal number with a point ("0.5", "-2", "1e3").
    static bool ReadFloat(const XmlElement& element, std::string_view attribute, std::string_view file,
                          float& out);
};
