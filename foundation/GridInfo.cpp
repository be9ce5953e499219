/*
 * Builds one bag cell from an XML element, each attribute read with a range from ValueRanges.
 */
#include "foundation/GridInfo.h"

#include "foundation/ValueRanges.h"

GridInfo GridInfo::FromXml(XmlFields& fields) {
    GridInfo info;
    info.id = fields.Int("id", ValueRanges::id);
    info.childId = fields.Int("childId", ValueRanges::id);
    info.count = fields.Int("count", ValueRanges::cellCount);
    return info;
}
