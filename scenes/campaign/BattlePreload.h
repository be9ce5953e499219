#pragma once
#include <vector>

#include "engine/core/SceneManager.h"

/// What a background load of the battle does before the battle is built, a step a frame: every
/// folder of sounds and the music is read into the clip cache, and the level's data files are
/// made ready.
std::vector<SceneManager::PreloadStep> BattlePreloadSteps();
