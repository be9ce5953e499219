/*
 * Builds a skill record from one XML element, reading each whole number against its own range in
 * ValueRanges and the name as plain text.
 */
#include "foundation/SkillInfo2D.h"

#include "foundation/ValueRanges.h"

SkillInfo2D SkillInfo2D::FromXml(XmlFields& fields) {
    SkillInfo2D info;
    info.name = fields.Text("name");
    info.id = fields.Int("id", ValueRanges::id);
    info.BS = fields.Int("BS", ValueRanges::flag);
    info.LS = fields.Int("LS", ValueRanges::flag);
    info.CMV = fields.Int("CMV", ValueRanges::points);
    info.CT = fields.Int("CT", ValueRanges::coolDown);
    info.BM = fields.Int("BM", ValueRanges::price);
    return info;
}
