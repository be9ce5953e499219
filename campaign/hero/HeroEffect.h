#pragma once
#include <cstddef>

/// Indices of the hero's hit and skill effects in the spawning front's list
/// (SpawnManager::heroEffects), in the order the scene lists them.
namespace HeroEffect {

constexpr size_t kHit = 0;
constexpr size_t kSkill1 = 1;
constexpr size_t kSkill2 = 2;
constexpr size_t kSkill3Open = 3;
constexpr size_t kSkill3Fog = 4;
constexpr size_t kSkill3Screen = 5;
constexpr size_t kCount = 6;

}  // namespace HeroEffect
