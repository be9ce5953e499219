#pragma once
#include <vector>

#include "campaign/enemies/mBossBar.h"
#include "engine/core/Template.h"

class SpawnManager;

/// Registers the campaign bosses "Prefabs/Enemy/2001" to "Prefabs/Enemy/2004" and their effects
/// ("Prefabs/Boss/boss_2001_skill1", "Prefabs/Boss/boss_2002_bolt0", "Prefabs/Boss/boss_2002_bolt1",
/// "Prefabs/Boss/boss_2002_skill1") with Resources. Call once before the battle scene is built.
void RegisterBossTemplates();

/// The four boss templates, for SpawnManager::enemys (beside OrdinaryEnemyTemplates()).
std::vector<Template> BossTemplates();

/// Fills the spawning front's boss effect arrays: boss_2001_Effects (the old man's throw),
/// boss_2002_Effects (two bolts) and boss_2002_Effects_skill1 (the landing shock wave).
void SetBossEffects(SpawnManager& spawner);

/// Each boss's own portrait ("UI/boss/boss_" + id) and name, for the boss bar.
std::vector<BossFace> BossFaces();
