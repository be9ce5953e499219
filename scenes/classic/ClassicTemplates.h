#pragma once
#include <cstdint>
#include <map>

#include "engine/core/Template.h"

/// Registers the classic mode's templates: the frame-animated hero ("Prefabs/Classic/Hero"), its
/// foes ("Prefabs/Classic/<enemy id>": close fighters 1001-1003, the thrower 1004, the bosses
/// 2001-2004), their effects, and the props the level layouts name ("Prefabs/Props/rock", "bush",
/// "lantern", "fence"; casks are the campaign's "Prefabs/Casks"). Call once at start-up, after the
/// campaign's templates.
void RegisterClassicTemplates();

/// The frame-animated foe template of every enemy id of the level lists.
std::map<int32_t, Template> ClassicFoes();

namespace ClassicPaths {
inline constexpr const char* kHero = "Prefabs/Classic/Hero";
}  // namespace ClassicPaths
