/*
 * Builds the hero profile from one XML element, hp and mp sharing one range and the four step
 * prices another.
 */
#include "foundation/HeroInfo.h"

#include "foundation/ValueRanges.h"

HeroInfo HeroInfo::FromXml(XmlFields& fields) {
    HeroInfo info;
    info.hp = fields.Float("hp", ValueRanges::heroPoints);
    info.mp = fields.Float("mp", ValueRanges::heroPoints);
    info.atk = fields.Float("atk", ValueRanges::heroAttack);
    // The attribute is named "def", unlike the field; reading it under another name would miss the
    // value in the profile.
    info.defend = fields.Float("def", ValueRanges::heroDefence);
    info.costHPMoney = fields.Int("CHM", ValueRanges::price);
    info.costMPMoney = fields.Int("CMM", ValueRanges::price);
    info.costAtkMoney = fields.Int("CAM", ValueRanges::price);
    info.costDefMoney = fields.Int("CDM", ValueRanges::price);
    info.money = fields.Int("money", ValueRanges::money);
    return info;
}
