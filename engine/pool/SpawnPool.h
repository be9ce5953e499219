#pragma once
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/core/Object.h"
#include "engine/core/Template.h"

/// Settings of one template's pool.
struct PoolDef {
    /// Instances made in advance, inactive, when the pool is created.
    int preloadAmount = 0;
    /// With a limit, at most `limitAmount` instances exist (spawned and idle together). Past it a
    /// spawn gives nothing, or with `limitFIFO` takes back the oldest spawned instance.
    bool limitInstances = false;
    int limitAmount = 100;
    bool limitFIFO = false;
    /// With culling, idle instances above `cullAbove` are destroyed `cullDelay` seconds (scaled
    /// time) after the count went above it, at most `cullMaxPerPass` per pass (0: all), one pass
    /// every `cullDelay` seconds until the count is down to `cullAbove`.
    bool cullDespawned = false;
    int cullAbove = 50;
    float cullDelay = 60;
    int cullMaxPerPass = 5;
};

/// Keeps instances of templates for reuse. Idle instances are inactive children of this
/// component's object. A spawned instance behaves like a new one: it is placed while still
/// inactive, then switched on (its components get OnEnable, and Awake the first time), then
/// every component under it that registered "OnSpawned" gets that call; Despawn calls
/// "OnDespawned" before switching it off. Instances destroyed elsewhere simply leave the pool.
/// Pools are keyed by the template's path.
class SpawnPool : public Component {
public:
    /// Makes the pool of `recipe` and preloads it. Allowed during a scene build. A template that
    /// already has a pool keeps its first settings.
    void CreatePool(const Template& recipe, const PoolDef& def = {});
    bool HasPool(std::string_view path) const;

    /// An active instance of `recipe` at a world position and rotation (degrees) under `parent`
    /// (the scene root when null). The first form places it where the template puts its root.
    /// A template without a pool gets one with default settings. Null when the limit forbids more
    /// or the template builds nothing.
    GameObject* Spawn(const Template& recipe);
    GameObject* Spawn(const Template& recipe, Vector2 position, float rotation = 0,
                      Transform* parent = nullptr);

    /// Returns a spawned instance to its pool: "OnDespawned", then switched off and moved under
    /// this object. With a delay (seconds of scaled time) this happens later, unless the instance
    /// was returned and spawned again meanwhile.
    void Despawn(GameObject* instance);
    void Despawn(GameObject* instance, float delay);
    /// True while `instance` is out of this pool (spawned and not yet returned).
    bool IsSpawned(const GameObject* instance) const;

    /// Live instances of a template out of the pool, and idle in it.
    int SpawnedCount(std::string_view path) const;
    int DespawnedCount(std::string_view path) const;

    void Update() override;

private:
    struct Instance {
        Weak<GameObject> object;
        uint64_t life;  // changes with every spawn, so a late delayed despawn misses a new life
    };
    struct Pool {
        Template recipe;
        PoolDef def;
        std::vector<Instance> spawned;  // oldest first
        std::vector<Weak<GameObject>> idle;
        bool hasBase = false;  // where the template puts its root, read from the first instance
        Vector2 basePosition;
        float baseRotation = 0;
        Vector2 baseScale{1, 1};
        double cullDue = -1;
        // A culling pool's cull may have work: idle instances came in since a cull last found
        // nothing to do, or a pass is waiting. Nothing else gives a cull work.
        bool cullWatch = false;
    };
    struct DelayedDespawn {
        Weak<GameObject> object;
        uint64_t life;
        double due;
    };

    Pool* Find(std::string_view path) const;
    /// The spawned entry of `instance` and its pool, or null.
    const Instance* Locate(const GameObject* instance, Pool*& pool) const;
    Pool* FindOrCreate(const Template& recipe);
    GameObject* Build(Pool& pool);
    GameObject* Place(Pool& pool, Vector2 position, float rotation, Transform* parent);
    void Return(Pool& pool, GameObject* go);
    void Cull(Pool& pool, double now);
    void AddIdle(Pool& pool, GameObject* go);
    static bool CullPending(const Pool& pool);
    static void Prune(Pool& pool);

    std::vector<std::unique_ptr<Pool>> pools_;
    std::vector<DelayedDespawn> delayed_;
    uint64_t nextLife_ = 1;
    bool cullWatch_ = false;  // some pool has cullWatch set
};
