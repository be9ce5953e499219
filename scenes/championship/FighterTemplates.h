#pragma once
#include <vector>

#include "engine/core/Template.h"
#include "foundation/SP_GameSetting.h"

/// Registers the two championship fighters ("Prefabs/SP/PlayerA", "Prefabs/SP/PlayerB") and their
/// effects: each fighter's third-skill projectile and the shared blow sparks. Call once at start-up.
void RegisterFighterTemplates();

/// The template path of a fighter.
const char* FighterPath(PlayerType player);

/// The fighter effects in SP_SpawnManager::heroEffects order: index 0 unused, 1 the fighter's
/// third-skill projectile, 2 a blow's spark, 3 a knock-down blow's spark.
std::vector<Template> FighterEffects(PlayerType player);
