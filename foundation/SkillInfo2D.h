#pragma once
#include <cstdint>
#include <string>

#include "foundation/XmlFields.h"

/// One skill of the skill shop and skill bar.
class SkillInfo2D {
public:
    /// 2001 to 2004; also names its button picture "button/" + id.
    int32_t id = 0;
    /// 1: bought; 0: not.
    int32_t BS = 0;
    /// 1: placed on the skill bar; 0: not.
    int32_t LS = 0;
    std::string name;
    /// Mana the skill costs.
    int32_t CMV = 0;
    /// Cool-down, seconds.
    int32_t CT = 0;
    /// Price in coins.
    int32_t BM = 0;

    /// One "/Infos/skill" element of "SkillInfo" ("id", "BS", "LS", "name", "CMV", "CT", "BM").
    /// A bad value takes its default (XmlFields).
    static SkillInfo2D FromXml(XmlFields& fields);
};
