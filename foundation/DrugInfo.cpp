#include "foundation/DrugInfo.h"

#include "foundation/XmlNumber.h"

std::optional<DrugInfo> DrugInfo::FromXml(const XmlElement& element, std::string_view file) {
    DrugInfo info;
    info.name = element.GetAttribute("name");
    info.LoadState = element.GetAttribute("LS");
    info.spriteName = element.GetAttribute("spriteName");
    info.type = element.GetAttribute("type");
    const bool ok = XmlNumber::ReadInt(element, "id", file, info.id) &&
                    XmlNumber::ReadInt(element, "value", file, info.value) &&
                    XmlNumber::ReadInt(element, "BM", file, info.buyMoney);
    if (!ok) return std::nullopt;
    return info;
}
