#pragma once
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "engine/xml/XmlElement.h"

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
    /// "BM"). Empty, with one log line, when a number does not parse; absent texts read as empty.
    static std::optional<DrugInfo> FromXml(const XmlElement& element, std::string_view file);
};
