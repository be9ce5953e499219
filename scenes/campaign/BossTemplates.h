#pragma once
#include <vector>

#include "engine/core/Template.h"

class SpawnManager;

/// Registers the campaign bosses "2001" to "2004" and their effects ("Prefabs/Boss/...") with
/// Resources. Call once before the battle scene is built (the scene's own registration step).
void RegisterBossTemplates();

/// The four boss templates by value, for SpawnManager::enemys (append them to the ordinary ones).
/// Registers the templates (again) first.
std::vector<Template> BossTemplates();

/// Fills the spawning front's boss effect arrays: boss_2001_Effects, boss_2002_Effects and
/// boss_2002_Effects_skill1. Registers the templates (again) first.
void SetBossEffects(SpawnManager& spawner);
