/*
 * Turns requests for coins, potions and bombs into spawned objects. The public methods choose a
 * template, and Spawn passes it to the spawning front, which is looked up afresh on each call.
 * Failures are logged and come back as nullptr, so callers must check the result.
 */
#include "campaign/battle/ItemManager.h"

#include <string>

#include "campaign/battle/Casks.h"
#include "campaign/battle/Coin.h"
#include "campaign/battle/SpawnManager.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"

void ItemManager::Awake() { share = this; }

GameObject* ItemManager::SpawnCoin(Vector2 position, int32_t addValue) {
    GameObject* go = Spawn(coin, position);
    if (!go) return nullptr;
    // The Coin may sit on a child of the template. Without one the object is still returned, just
    // without a value.
    if (auto* c = go->GetComponentInChildren<Coin>())
        c->addValue = addValue;
    else
        Log::Warn("ItemManager: coin template \"" + coin.path + "\" has no Coin; it is worth nothing");
    return go;
}

GameObject* ItemManager::SpawnRandomItem(Vector2 position, bool spawnBomb) {
    // Without spawnBomb the random draw is skipped altogether and the potions are used.
    const bool bomb = spawnBomb && Random::Range(0, 2) == 1;
    const std::vector<Template>& from = bomb ? bombs : items;
    if (from.empty()) {
        Log::Warn(std::string("ItemManager: no ") + (bomb ? "bomb" : "potion") + " templates to drop");
        return nullptr;
    }
    // The upper bound is exclusive: three templates give index 0, 1 or 2. The empty check above
    // keeps the range valid.
    return Spawn(from[static_cast<size_t>(Random::Range(0, static_cast<int>(from.size())))], position);
}

GameObject* ItemManager::SpwanItem(Vector2 position, int32_t index) {
    if (index < 0 || index >= static_cast<int32_t>(items.size())) {
        Log::Warn("ItemManager: potion index " + std::to_string(index) + " is outside the " +
                  std::to_string(items.size()) + " potion templates");
        return nullptr;
    }
    return Spawn(items[static_cast<size_t>(index)], position);
}

void ItemManager::AddCasksList(Casks* cask) { casksList.emplace_back(cask); }

GameObject* ItemManager::Spawn(const Template& recipe, Vector2 position) {
    SpawnManager* front = SpawnManager::share();
    if (!front) {
        Log::Warn("ItemManager: no spawning front; \"" + recipe.path + "\" is not made");
        return nullptr;
    }
    return front->SpawnOne(recipe, position, 0);
}
