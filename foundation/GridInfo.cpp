#include "foundation/GridInfo.h"

#include "foundation/XmlNumber.h"

std::optional<GridInfo> GridInfo::FromXml(const XmlElement& element, std::string_view file) {
    GridInfo info;
    const bool ok = XmlNumber::ReadInt(element, "id", file, info.id) &&
                    XmlNumber::ReadInt(element, "childId", file, info.childId) &&
                    XmlNumber::ReadInt(element, "count", file, info.count);
    if (!ok) return std::nullopt;
    return info;
}
