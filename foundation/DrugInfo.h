#pragma once
#include <cstdint>
#include <string>

#include "foundation/XmlFields.h"

/// One potion kind of the catalogue.
class DrugInfo {
public:
    /// The key; also the name of its picture among the bag's potion sprites.
    int32_t id = 0;
    std::string spriteName;
    std::string name;
    std::string LoadState;
    /// "hp": refills hit points; "mp": refills mana.
    std::string type;
    /// Amount refilled.
    int32_t value = 0;
    /// Price in coins.
    int32_t buyMoney = 0;

    /// One "/Infos/drug" element of "DrugInfo" ("id", "name", "LS", "spriteName", "type", "value",
    /// "BM"). A bad value takes its default (XmlFields).
    static DrugInfo FromXml(XmlFields& fields);
};
