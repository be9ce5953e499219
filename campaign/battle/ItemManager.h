#pragma once
#include <cstdint>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/core/Template.h"

class Casks;

/// The battle's one entry point for coins, potions and bombs, all taken from the spawning front's
/// pool at identity rotation; also the list of the level's casks. One per battle scene.
class ItemManager : public Component {
public:
    /// The live instance; empty once its object is gone.
    static inline Weak<ItemManager> share;

    /// Potion pick-ups.
    std::vector<Template> items;
    /// Bombs.
    std::vector<Template> bombs;
    /// The coin pick-up.
    Template coin;
    /// Every cask of the level in the order they registered. Entries stay after a cask is gone:
    /// readers skip empty entries and casks whose `isBreake` is set.
    std::vector<Weak<Casks>> casksList;

    void Awake() override;

    /// A coin at `position` worth `addValue`. Returns it, or nullptr (logged) when it cannot be made.
    GameObject* SpawnCoin(Vector2 position, int32_t addValue);
    /// A potion drawn uniformly from `items`; with `spawnBomb`, first an even draw between `items`
    /// (0) and `bombs` (1). Returns it, or nullptr (logged) when the chosen list is empty.
    GameObject* SpawnRandomItem(Vector2 position, bool spawnBomb);
    /// The potion `items[index]` at `position`; an index outside `items` logs and makes nothing.
    GameObject* SpwanItem(Vector2 position, int32_t index);

    void AddCasksList(Casks* cask);
    const std::vector<Weak<Casks>>& GetCasksList() const { return casksList; }

private:
    GameObject* Spawn(const Template& recipe, Vector2 position);
};
