#include "foundation/SkillInfo2D.h"

#include "foundation/XmlNumber.h"

std::optional<SkillInfo2D> SkillInfo2D::FromXml(const XmlElement& element, std::string_view file) {
    SkillInfo2D info;
    info.name = element.GetAttribute("name");
    const bool ok = XmlNumber::ReadInt(element, "id", file, info.id) &&
                    XmlNumber::ReadInt(element, "BS", file, info.BS) &&
                    XmlNumber::ReadInt(element, "LS", file, info.LS) &&
                    XmlNumber::ReadInt(element, "CMV", file, info.CMV) &&
                    XmlNumber::ReadInt(element, "CT", file, info.CT) &&
                    XmlNumber::ReadInt(element, "BM", file, info.BM);
    if (!ok) return std::nullopt;
    return info;
}
