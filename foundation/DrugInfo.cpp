/*
 * Builds one potion record from its XML fields, passing each number's ValueRanges entry along with
 * its name; the texts are taken without a range.
 */
#include "foundation/DrugInfo.h"

#include "foundation/ValueRanges.h"

DrugInfo DrugInfo::FromXml(XmlFields& fields) {
    DrugInfo info;
    info.name = fields.Text("name");
    info.LoadState = fields.Text("LS");
    info.spriteName = fields.Text("spriteName");
    info.type = fields.Text("type");
    info.id = fields.Int("id", ValueRanges::id);
    info.value = fields.Int("value", ValueRanges::points);
    info.buyMoney = fields.Int("BM", ValueRanges::price);
    return info;
}
