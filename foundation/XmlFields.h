#pragma once
#include <cstdint>
#include <string>
#include <string_view>

#include "foundation/ValueRanges.h"
#include "foundation/XmlManager.h"

/// Reads the values of one element of a campaign file into a record. Each number must parse
/// (strictly, see engine/core/Number.h) and lie within its range. One that is missing, does not parse or
/// lies outside takes the value of the same attribute at the same place in the default file, with
/// one log line naming the file, the element, the attribute and the text; the player's copy is
/// mended with it after the file as it was has been kept aside (XmlNodeList::Repair). So one bad
/// number costs the player that number, never the rest of the file. When the default has no good
/// value either, the range's low end is used.
class XmlFields {
public:
    XmlFields(XmlNodeList& list, const XmlElement& element) : list_(list), element_(element) {}

    int32_t Int(std::string_view attribute, ValueRange<int32_t> range);
    float Float(std::string_view attribute, ValueRange<float> range);
    std::string Text(std::string_view attribute) const { return element_.GetAttribute(attribute); }

private:
    template <typename T, typename Parse>
    T Read(std::string_view attribute, ValueRange<T> range, Parse parse);

    XmlNodeList& list_;
    XmlElement element_;
};
