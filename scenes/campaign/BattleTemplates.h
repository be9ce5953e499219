#pragma once

/// Registers the templates the campaign battle loads by path: floating tips and enemy bars, the
/// background tile, coins, potions, casks, bombs and explosions, the smoke effects, and stand-in
/// enemies for every id the enemy lists use. Later registrations under the same path replace these.
void RegisterBattleTemplates();

/// Resource paths of the battle's templates.
namespace BattlePaths {
inline constexpr const char* kMapTile = "Prefabs/Map/tile";
inline constexpr const char* kCoin = "Prefabs/Coin";
inline constexpr const char* kBomb = "Prefabs/Bomb";
inline constexpr const char* kExplosion = "Prefabs/Explosion";
inline constexpr const char* kCasks = "Prefabs/Casks";
inline constexpr const char* kDrugPrefix = "Prefabs/Drug/";     // + potion id, 3001 to 3006
inline constexpr const char* kEnemyPrefix = "Prefabs/Enemy/";   // + enemy id
inline constexpr const char* kEnemyFog = "Prefabs/Effect/enemy_fog";
inline constexpr const char* kEnemySpawnFog = "Prefabs/Effect/enemySpawnFog";
inline constexpr const char* kEnemyHit = "Prefabs/Effect/enemy_hit";
inline constexpr int kDrugIds[] = {3001, 3002, 3003, 3004, 3005, 3006};
inline constexpr int kEnemyIds[] = {1001, 1002, 1003, 1004, 2001, 2002, 2003, 2004};
}  // namespace BattlePaths
