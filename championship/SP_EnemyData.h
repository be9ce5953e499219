#pragma once
#include <cstdint>

/// One boss of the championship's roster, as "SP/xml/EnemyList" gives it. A plain value: copied,
/// never shared. All zero when the roster has no such boss.
struct SP_EnemyData {
    /// Boss id, 3001..3006; also the name of the boss's template.
    int32_t enemyId = 0;
    /// Seconds between decisions when the fighter is in reach.
    float thinkTime = 0;
    /// Health and mana, also their maxima.
    int32_t HP = 0;
    int32_t MP = 0;
    /// Damage of the boss's blows and of its spawned skill effects.
    int32_t atkPoint = 0;
    int32_t skill1Point = 0;
    int32_t skill2Point = 0;
    /// Mana prices of skills 1 and 2 (skill 3 costs as skill 2).
    int32_t skill1CostMP = 0;
    int32_t skill2CostMP = 0;
    /// Attack cool-down, seconds.
    float atkRate = 0;
    /// Walking speed, world units per second.
    float moveSpeed = 0;
    /// Reach in the x-y plane and the depth tolerance, world units.
    float dis_min = 0;
    float dis_min_y = 0;
    /// Carried, not used by the boss's behaviour.
    int32_t addHP = 0;
    /// Skill cool-down, seconds.
    float skillRate = 0;
    /// Anger and fear thresholds, fractions of HP.
    float anglyValue = 0;
    float anxiousValue = 0;
    /// Carried, not used.
    int32_t addMoeny = 0;
    /// Index into the roster's boss icons.
    int32_t icon = 0;
    /// Where the boss is spawned, world units.
    float posX = 0;
    float posY = 0;
};
