#pragma once
#include <cstdint>

/// Enemy kinds are numbered: ordinary enemies up to 2000 ("1001" to "1004"), bosses above it
/// ("2001" to "2004").
namespace EnemyId {

constexpr int32_t kLastOrdinary = 2000;

/// True for the id of a boss.
constexpr bool IsBoss(int32_t enemyId) { return enemyId > kLastOrdinary; }

}  // namespace EnemyId
