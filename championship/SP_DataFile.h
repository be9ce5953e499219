#pragma once
#include <cstdint>
#include <string_view>

#include "engine/xml/XmlElement.h"
#include "foundation/ValueRanges.h"

/// Reads numbers from the championship's read-only data ("SP/xml/EnemyList", "SP/xml/PlayerInfo").
/// The whole attribute must be the number (strictly, engine/core/Number.h) and lie in its range;
/// otherwise one log line names the file, the element, the attribute and the text, `out` stays,
/// and the result is false. There is no player's copy to mend: the caller gives up on the record.
class SP_DataFile {
public:
    static bool Int(const XmlElement& element, std::string_view attribute, std::string_view file,
                    ValueRange<int32_t> range, int32_t& out);
    static bool Float(const XmlElement& element, std::string_view attribute, std::string_view file,
                      ValueRange<float> range, float& out);

    /// The ranges of the championship's numbers.
    static constexpr ValueRange<int32_t> bossId{3001, 3999};
    /// Health, mana and damage, points.
    static constexpr ValueRange<int32_t> points{0, 1'000'000};
    /// Health a fighter or a boss starts with, points.
    static constexpr ValueRange<int32_t> health{1, 1'000'000};
    /// Cool-downs and intervals, seconds.
    static constexpr ValueRange<int32_t> wholeSeconds{0, 3'600};
    static constexpr ValueRange<float> seconds{0, 3'600};
    /// Speeds (world units per second) and distances (world units).
    static constexpr ValueRange<float> distance{0, 1'000};
    /// A share of a boss's health.
    static constexpr ValueRange<float> fraction{0, 1};
    /// An index into a picture list.
    static constexpr ValueRange<int32_t> index{0, 999};
};
