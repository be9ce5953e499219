#include "foundation/HeroInfo.h"

#include "foundation/XmlNumber.h"

std::optional<HeroInfo> HeroInfo::FromXml(const XmlElement& element, std::string_view file) {
    HeroInfo info;
    const bool ok = XmlNumber::ReadFloat(element, "hp", file, info.hp) &&
                    XmlNumber::ReadFloat(element, "mp", file, info.mp) &&
                    XmlNumber::ReadFloat(element, "atk", file, info.atk) &&
                    XmlNumber::ReadFloat(element, "def", file, info.defend) &&
                    XmlNumber::ReadInt(element, "CHM", file, info.costHPMoney) &&
                    XmlNumber::ReadInt(element, "CMM", file, info.costMPMoney) &&
                    XmlNumber::ReadInt(element, "CAM", file, info.costAtkMoney) &&
                    XmlNumber::ReadInt(element, "CDM", file, info.costDefMoney) &&
                    XmlNumber::ReadInt(element, "money", file, info.money);
    if (!ok) return std::nullopt;
    return info;
}
