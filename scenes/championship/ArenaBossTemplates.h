#pragma once
#include <vector>

#include "engine/core/Template.h"
#include "engine/render/Sprite.h"

/// Registers the six championship bosses ("Prefabs/SP/Boss/3001" to "3006"), each standing in
/// the arena as its drawn figure. Call once at start-up.
void RegisterArenaBossTemplates();

/// The six boss templates in ladder order, for SP_SpawnManager::enemys.
std::vector<Template> ArenaBossTemplates();

/// The boss-bar portraits, indexed by a boss record's `icon`.
std::vector<SpriteRef> ArenaBossIcons();
