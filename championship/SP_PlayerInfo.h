#pragma once
#include <cstdint>

/// The fighter's numbers as "SP/xml/PlayerInfo" gives them. Cool-downs in whole seconds; costs
/// and points in mana and damage units.
struct SP_PlayerInfo {
    int32_t hp = 0;
    int32_t mp = 0;
    int32_t exp = 0;
    int32_t atkPoint = 0;
    int32_t skill1_coolTime = 0;
    int32_t skill2_coolTime = 0;
    int32_t skill3_coolTime = 0;
    int32_t skill1_costMP = 0;
    int32_t skill2_costMP = 0;
    int32_t skill3_costMP = 0;
    int32_t skill1_atkPoint = 0;
    int32_t skill2_atkPoint = 0;
    int32_t skill3_atkPoint = 0;
};
