#pragma once
#include <string_view>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/core/Object.h"
#include "engine/core/Template.h"
#include "engine/pool/SpawnPool.h"

/// The campaign's only way to take enemies, effects, potions, coins and bombs from the object
/// pool. One per battle scene; the pool is the SpawnPool on the same object (added when the scene
/// put none there). Every template gets a pool entry with the same settings (see PoolSettings).
class SpawnManager : public Component {
public:
    /// The live front; empty once its object is gone.
    static SpawnManager* share() { return _share.Get(); }
    static inline Weak<SpawnManager> _share;

    /// Enemies may be placed; true once the enemy pools exist.
    bool canSpawnEnemy = false;
    /// The battle's single pool.
    Weak<SpawnPool> myPool;

    /// One template per enemy kind, named by the decimal enemy id: the last segment of the
    /// template's path is the id ("1001" or "Prefabs/Enemy/2001"). Scene.
    std::vector<Template> enemys;
    /// Hero hit and skill effects. Scene.
    std::vector<Template> heroEffects;
    /// Potion pick-ups. Scene.
    std::vector<Template> drugs;
    Template coin;
    Template bomb;
    /// Smoke left where an enemy dies, and where one wakes.
    Template enemy_fog;
    Template enemySpawnFog;
    /// Spark of an enemy's hit.
    Template enemy_hit;
    std::vector<Template> boss_2001_Effects;
    std::vector<Template> boss_2002_Effects;
    Template boss_2002_Effects_skill1;

    /// The settings of every pool entry: 2 preloaded, limited (the pool's default limit, no
    /// recycling of the oldest), idle instances above 10 culled after 5 s, 5 per pass.
    static PoolDef PoolSettings();

    /// Sets `share`, takes the pool and makes the enemy pools; then `canSpawnEnemy` = true.
    void Awake() override;
    /// Makes the pools of every other template, in field order.
    void Start() override;

    /// An active instance of the first enemy template named `name`; nullptr (one log line) when
    /// none has that name or the pool gives none.
    GameObject* SpawnEnemy(std::string_view name);
    /// An active instance of `recipe` where the template puts its root.
    GameObject* SpawnOne(const Template& recipe);
    /// An active instance of `recipe` at a world position and rotation (degrees).
    GameObject* SpawnOne(const Template& recipe, Vector2 position, float rotation = 0);

private:
    void MakePool(const Template& recipe);
};
