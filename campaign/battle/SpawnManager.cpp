/*
 * Gives each usable scene template a pool entry and hands out instances from them. Awake finds or
 * adds the SpawnPool and makes the enemy entries, and Start makes the rest, so between the two
 * only enemies have theirs. Spawning goes through the weak myPool, and a pool that is gone yields
 * nullptr and a log line.
 */
#include "campaign/battle/SpawnManager.h"

#include <string>

#include "engine/core/Log.h"

namespace {
// "Prefabs/Enemy/2001" gives "2001", and a path without a slash comes back whole. The result
// points into `path`, so it must not outlive that string.
std::string_view LastSegment(std::string_view path) {
    const size_t slash = path.rfind('/');
    return slash == std::string_view::npos ? path : path.substr(slash + 1);
}
}  // namespace

PoolDef SpawnManager::PoolSettings() {
    PoolDef def;
    def.preloadAmount = 2;
    def.limitInstances = true;
    def.limitFIFO = false;
    def.cullDespawned = true;
    def.cullAbove = 10;
    def.cullDelay = 5;
    def.cullMaxPerPass = 5;
    return def;
}

void SpawnManager::Awake() {
    _share = this;
    SpawnPool* pool = gameObject->GetComponent<SpawnPool>();
    // Has to be set before the loop below: MakePool skips a recipe silently when there is no pool.
    myPool = pool ? pool : gameObject->AddComponent<SpawnPool>();
    for (const Template& recipe : enemys) MakePool(recipe);
    canSpawnEnemy = true;
}

void SpawnManager::Start() {
    for (const Template& recipe : heroEffects) MakePool(recipe);
    for (const Template& recipe : drugs) MakePool(recipe);
    // The list holds pointers because a braced list of Template values would copy each one.
    for (const Template* recipe : {&coin, &bomb, &enemy_fog, &enemySpawnFog, &enemy_hit}) MakePool(*recipe);
    for (const Template& recipe : boss_2001_Effects) MakePool(recipe);
    for (const Template& recipe : boss_2002_Effects) MakePool(recipe);
    MakePool(boss_2002_Effects_skill1);
}

void SpawnManager::MakePool(const Template& recipe) {
    // A template field the scene left unset has neither path nor builder: nothing to pool.
    if (recipe.path.empty() && !recipe.build) return;
    if (!recipe.build) {
        Log::Warn("SpawnManager: template \"" + recipe.path + "\" has no builder; not pooled");
        return;
    }
    if (SpawnPool* pool = myPool.Get()) pool->CreatePool(recipe, PoolSettings());
}

// Compares whole last segments in list order, so of two templates with the same id the first is
// used.
GameObject* SpawnManager::SpawnEnemy(std::string_view name) {
    for (const Template& recipe : enemys) {
        if (LastSegment(recipe.path) == name) return SpawnOne(recipe);
    }
    Log::Warn("SpawnManager: no enemy template named \"" + std::string(name) + "\"");
    return nullptr;
}

GameObject* SpawnManager::SpawnOne(const Template& recipe) {
    SpawnPool* pool = myPool.Get();
    if (!pool) {
        Log::Warn("SpawnManager: no pool; \"" + recipe.path + "\" not spawned");
        return nullptr;
    }
    return pool->Spawn(recipe);
}

GameObject* SpawnManager::SpawnOne(const Template& recipe, Vector2 position, float rotation) {
    SpawnPool* pool = myPool.Get();
    if (!pool) {
        Log::Warn("SpawnManager: no pool; \"" + recipe.path + "\" not spawned");
        return nullptr;
    }
    return pool->Spawn(recipe, position, rotation);
}
