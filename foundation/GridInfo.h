#pragma once
#include <cstdint>

#include "foundation/XmlFields.h"

/// One cell of the potion bag: cells 0 to 7 are the bag, 8 to 11 the quick slots.
class GridInfo {
public:
    int32_t id = 0;
    /// Potion kind in the cell; 0 when empty.
    int32_t childId = 0;
    /// Potions in the cell, 0 to 99; the cell is filled only when above 0.
    int32_t count = 0;

    /// One "/Infos/grid" element of "KnapsackInfo" ("id", "childId", "count"). A bad
    /// value takes its default (XmlFields).
    static GridInfo FromXml(XmlFields& fields);
};
