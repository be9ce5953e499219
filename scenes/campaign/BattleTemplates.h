#pragma once

/// Registers the templates the campaign battle loads by path: floating tips (the arena's too), the background
/// tile, coins, potions, casks, bombs and explosions. The hero, the enemies and their effects register their
/// own (scenes/campaign/HeroTemplate.h, EnemyTemplates.h, BossTemplates.h).
void RegisterBattleTemplates();

/// Resource paths of the battle's templates.
namespace BattlePaths {
inline constexpr const char* kMapTile = "Prefabs/Map/tile";
inline constexpr const char* kCoin = "Prefabs/Coin";
inline constexpr const char* kBomb = "Prefabs/Bomb";
inline constexpr const char* kExplosion = "Prefabs/Explosion";
inline constexpr const char* kCasks = "Prefabs/Casks";
inline constexpr const char* kDrugPrefix = "Prefabs/Drug/";  // + potion id, 3001 to 3006
inline constexpr const char* kEnemyFog = "Prefabs/Effects/enemy_fog";
inline constexpr const char* kEnemySpawnFog = "Prefabs/Effects/enemySpawnFog";
inline constexpr const char* kEnemyHit = "Prefabs/Effects/enemy_hit";
inline constexpr int kDrugIds[] = {3001, 3002, 3003, 3004, 3005, 3006};
}  // namespace BattlePaths
