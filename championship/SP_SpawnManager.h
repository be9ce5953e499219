#pragma once
#include <string_view>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/core/Object.h"
#include "engine/core/Template.h"

class SpawnPool;

/// The arena's front to the object pool: the boss templates (each named by its boss id, the last
/// segment of its path: "Prefabs/SP/Boss/3001") and the fighter's effects. One per arena; the pool
/// is the SpawnPool on the same object (added when the scene put none there).
class SP_SpawnManager : public Component {
public:
    /// The live front; empty once its object is gone.
    static SP_SpawnManager* share() { return _share.Get(); }
    static inline Weak<SP_SpawnManager> _share;
    Weak<SpawnPool> myPool;
    /// One template per boss. Scene.
    std::vector<Template> enemys;
    /// The fighter's effects: 1 the third skill's projectile, 2 a blow's spark, 3 a knock-down
    /// blow's spark. Scene.
    std::vector<Template> heroEffects;

    /// Sets `share`, takes the pool and pools the bosses.
    void Awake() override;
    /// Pools the fighter's effects.
    void Start() override;
    /// A pool for each template: 2 made in advance, limited without recycling, idle instances
    /// above 10 culled after 5 s, 5 per pass. A template with no builder is skipped.
    void Init(const std::vector<Template>& objects);
    void Init(const Template& o);
    /// The first boss template named `_name`, spawned at `pos`; nullptr (logged) when none is.
    GameObject* SpawnEnemy(std::string_view _name, Vector2 pos = {});
    /// `recipe` from the pool at (0, 0), at `pos`, or at `pos` turned `rotation` degrees; nullptr
    /// when there is no pool.
    GameObject* SpawnOne(const Template& recipe);
    GameObject* SpawnOne(const Template& recipe, Vector2 pos, float rotation = 0);
};
