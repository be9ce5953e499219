#pragma once
#include <cstdint>
#include <string>

#include "foundation/XmlFields.h"

/// The hero profile: four attributes, the coin price of one step of each, and the coin balance.
class HeroInfo {
public:
    /// Not kept in the profile file; stay empty.
    int32_t id = 0;
    std::string heroName;
    int32_t level = 0;

    /// Maximum hit points and mana, attack strength and defence.
    float hp = 0;
    float mp = 0;
    float atk = 0;
    float defend = 0;
    /// Coins for one step of hp, mp, atk and defend.
    int32_t costHPMoney = 0;
    int32_t costMPMoney = 0;
    int32_t costAtkMoney = 0;
    int32_t costDefMoney = 0;
    /// The player's coins.
    int32_t money = 0;

    /// One "/Infos/Info" element of "HeroInfo" ("hp", "mp", "atk", "def", "CHM", "CMM", "CAM",
    /// "CDM", "money"). A bad value takes its default (XmlFields).
    static HeroInfo FromXml(XmlFields& fields);
};
