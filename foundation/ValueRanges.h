#pragma once
#include <cstdint>

/// The values from `low` to `high`, both included.
template <typename T>
struct ValueRange {
    T low;
    T high;
    bool Contains(T value) const { return value >= low && value <= high; }
};

/// What every number of the campaign's files may hold: values the game can play with, far inside
/// int32 so that no sum of them wraps. A value outside its range is treated as damaged.
class ValueRanges {
public:
    /// The player's coins; also where gains stop.
    static constexpr ValueRange<int32_t> money{0, 999'999'999};
    /// A price in coins.
    static constexpr ValueRange<int32_t> price{0, 999'999'999};

    // "HeroInfo"
    /// Maximum hit points and mana of the hero, points.
    static constexpr ValueRange<float> heroPoints{1, 1'000'000};
    /// Attack strength, points of damage.
    static constexpr ValueRange<float> heroAttack{0, 100'000};
    /// Defence, percent of damage taken away; the upgrade window stops at 50.
    static constexpr ValueRange<float> heroDefence{0, 50};

    // "MapInfo" and "levelLock"
    /// A level number.
    static constexpr ValueRange<int32_t> levelId{0, 999};
    /// A level's reference time and best time, whole seconds.
    static constexpr ValueRange<int32_t> levelTime{0, 86'400};
    /// Index of a background picture or of a music clip.
    static constexpr ValueRange<int32_t> pictureIndex{0, 999};
    /// Best hit series, hits.
    static constexpr ValueRange<int32_t> combo{0, 10'000'000};

    // "EnemyList"
    /// Enemy kind: ordinary from 1001, bosses from 2001.
    static constexpr ValueRange<int32_t> enemyId{1, 9'999};
    /// An enemy's hit points.
    static constexpr ValueRange<int32_t> enemyHp{1, 10'000'000};
    /// An enemy's attack strength, points of damage.
    static constexpr ValueRange<int32_t> enemyAttack{0, 100'000};
    /// Seconds between an enemy's decisions.
    static constexpr ValueRange<float> thinkTime{0.05f, 60};
    /// Coins an enemy drops.
    static constexpr ValueRange<int32_t> reward{0, 100'000};
    /// Where an enemy stands, world units.
    static constexpr ValueRange<float> position{-1'000, 1'000};

    // "SkillInfo", "DrugInfo", "KnapsackInfo"
    /// A skill, potion or cell id.
    static constexpr ValueRange<int32_t> id{0, 9'999};
    /// A yes-or-no flag written as 0 or 1.
    static constexpr ValueRange<int32_t> flag{0, 1};
    /// Mana a skill costs, or points a potion refills.
    static constexpr ValueRange<int32_t> points{0, 1'000'000};
    /// A skill's cool-down, seconds.
    static constexpr ValueRange<int32_t> coolDown{0, 3'600};
    /// Potions in one bag cell.
    static constexpr ValueRange<int32_t> cellCount{0, 99};
};
