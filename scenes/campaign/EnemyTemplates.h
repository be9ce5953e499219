#pragma once
#include <vector>

#include "engine/core/Template.h"

/// Registers the ordinary campaign enemies "Prefabs/Enemy/1001" to "Prefabs/Enemy/1004", their
/// health bar "Prefabs/Enemy/enemyBar" and the enemy effects "Prefabs/Effects/enemy_fog" (smoke
/// where one dies), "Prefabs/Effects/enemySpawnFog" (smoke where one wakes) and
/// "Prefabs/Effects/enemy_hit" (spark of an enemy's blow on the hero). Call once before the battle
/// scene is built.
void RegisterEnemyTemplates();

/// The four ordinary enemy templates (the ones RegisterEnemyTemplates registers), for
/// SpawnManager::enemys.
std::vector<Template> OrdinaryEnemyTemplates();
