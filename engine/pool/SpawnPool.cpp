/*
 * Hands out instances of templates and takes them back for reuse, so that repeated spawns need not
 * build new objects. An instance moves from Build to a pool's idle list, through Place to its
 * spawned list, and through Return back to idle, until Cull or outside code destroys it. Both
 * lists hold weak handles, which Prune clears of dead objects before the lists are counted or
 * reused. Message handlers run in the middle of Place and Return and may call back into the pool,
 * so the lists are brought up to date before a handler runs.
 */
#include "engine/pool/SpawnPool.h"

#include <algorithm>

#include "engine/core/Log.h"
#include "engine/core/Scene.h"
#include "engine/core/Time.h"

namespace {

// An object marked for destroying can still be reached through its handle, so an empty handle is
// not the only sign that it is lost to the pool.
bool Gone(const Weak<GameObject>& w) { return !w || w->IsDestroying(); }

// Reaches the parent before its children, depth first. The child list is copied, so a handler that
// adds or moves children does not disturb the loop over it.
void Broadcast(GameObject& go, int methodId) {
    go.SendMessage(methodId);
    const std::vector<Transform*> children = go.transform.children();
    for (Transform* child : children) Broadcast(*child->gameObject, methodId);
}

void Broadcast(GameObject& go, std::string_view method) {
    // The name is looked up once; one nobody registered reaches nobody under `go`.
    if (const int id = Component::FindMethodId(method); id >= 0) Broadcast(go, id);
}
}  // namespace

// The pointer stays good when pools_ grows, because each pool is held by its own unique_ptr and
// only those pointers move.
SpawnPool::Pool* SpawnPool::Find(std::string_view path) const {
    for (const auto& p : pools_)
        if (p->recipe.path == path) return p.get();
    return nullptr;
}

bool SpawnPool::HasPool(std::string_view path) const { return Find(path) != nullptr; }

void SpawnPool::CreatePool(const Template& recipe, const PoolDef& def) {
    if (recipe.path.empty()) {
        Log::Error("pool on " + gameObject->name + ": a template without a path cannot be pooled");
        return;
    }
    // A second call for the same path changes nothing, so settings must be given before the first
    // Spawn, which would create the pool with defaults.
    if (Find(recipe.path)) {
        Log::Warn("pool on " + gameObject->name + ": \"" + recipe.path + "\" already has a pool; keeping it");
        return;
    }
    auto pool = std::make_unique<Pool>();
    pool->recipe = recipe;
    pool->def = def;
    if (def.limitInstances && def.limitAmount < 0) {
        Log::Warn("pool \"" + recipe.path + "\": limit " + std::to_string(def.limitAmount) +
                  " is below 0; using 0");
        pool->def.limitAmount = 0;
    }
    Pool& p = *pool;
    pools_.push_back(std::move(pool));
    int preload = std::max(0, def.preloadAmount);
    // Preloading respects the limit: with preloadAmount 10 and limitAmount 4, four instances are
    // built.
    if (p.def.limitInstances) preload = std::min(preload, p.def.limitAmount);
    for (int i = 0; i < preload; ++i) {
        GameObject* go = Build(p);
        // A template that built nothing once is not tried again for the rest of the preload.
        if (!go) break;
        AddIdle(p, go);
    }
}

// The result points into the spawned vector, so it must not be used after a spawn, return or
// prune. `pool` is written only when the instance is found.
const SpawnPool::Instance* SpawnPool::Locate(const GameObject* instance, Pool*& pool) const {
    if (!instance) return nullptr;
    for (const auto& p : pools_)
        for (const Instance& i : p->spawned)
            if (i.object == instance) {
                pool = p.get();
                return &i;
            }
    return nullptr;
}

// Gives null only when the recipe has no path, since CreatePool then refuses it.
SpawnPool::Pool* SpawnPool::FindOrCreate(const Template& recipe) {
    if (Pool* p = Find(recipe.path)) return p;
    CreatePool(recipe);
    return Find(recipe.path);
}

GameObject* SpawnPool::Build(Pool& pool) {
    // Built inside a build of our own so it can be switched off before anything awakens: its
    // components wake on their first spawn, already in place.
    Scene& s = scene();
    s.BeginBuild();
    GameObject* go = s.Instantiate(pool.recipe, transform);
    if (go) go->SetActive(false);
    s.EndBuild();
    if (!go) {
        Log::Error("pool \"" + pool.recipe.path + "\": the template built nothing");
        return nullptr;
    }
    // Read once, before any spawn has moved the instance. These are local values under this
    // object; Spawn without a position later applies them as world values at the scene root.
    if (!pool.hasBase) {
        pool.hasBase = true;
        pool.basePosition = go->transform.localPosition();
        pool.baseRotation = go->transform.localRotation();
        pool.baseScale = go->transform.localScale();
    }
    return go;
}

// remove_if keeps the order of what remains, which matters: the front of `spawned` must be the
// oldest spawn and the front of `idle` the longest idle.
void SpawnPool::Prune(Pool& pool) {
    pool.spawned.erase(std::remove_if(pool.spawned.begin(), pool.spawned.end(),
                                      [](const Instance& i) { return Gone(i.object); }),
                       pool.spawned.end());
    pool.idle.erase(std::remove_if(pool.idle.begin(), pool.idle.end(), Gone), pool.idle.end());
}

GameObject* SpawnPool::Spawn(const Template& recipe) {
    Pool* p = FindOrCreate(recipe);
    if (!p) return nullptr;
    if (!p->hasBase) {
        // Nothing built yet: build one to learn where the template puts its root.
        Prune(*p);
        // Place then takes this idle instance at once, so no second one is built.
        if (GameObject* go = Build(*p)) AddIdle(*p, go);
    }
    return Place(*p, p->basePosition, p->baseRotation, nullptr);
}

GameObject* SpawnPool::Spawn(const Template& recipe, Vector2 position, float rotation, Transform* parent) {
    Pool* p = FindOrCreate(recipe);
    return p ? Place(*p, position, rotation, parent) : nullptr;
}

// Tries three sources in turn: the longest idle instance, then at the limit the oldest spawned one
// if limitFIFO is set, and below the limit a new build. Pruning first keeps dead instances from
// counting towards the limit.
GameObject* SpawnPool::Place(Pool& pool, Vector2 position, float rotation, Transform* parent) {
    Prune(pool);
    GameObject* go = nullptr;
    const int total = static_cast<int>(pool.spawned.size() + pool.idle.size());
    if (!pool.idle.empty()) {
        go = pool.idle.front().Get();
        pool.idle.erase(pool.idle.begin());
    } else if (pool.def.limitInstances && total >= pool.def.limitAmount) {
        if (!pool.def.limitFIFO || pool.spawned.empty()) {
            Log::Info("pool \"" + pool.recipe.path + "\": limit of " + std::to_string(pool.def.limitAmount) +
                      " instances reached; nothing spawned");
            return nullptr;
        }
        // With a limit of 3 and A, B, C spawned, the next spawn returns A and places it again,
        // leaving B, C, A. Whoever still holds A now holds the new spawn's object.
        go = pool.spawned.front().object.Get();
        Return(pool, go);
        Prune(pool);
        // An "OnDespawned" handler may have destroyed it; then a fresh one takes its place.
        auto it = std::find(pool.idle.begin(), pool.idle.end(), go);
        if (it == pool.idle.end()) return Place(pool, position, rotation, parent);
        pool.idle.erase(it);
    } else {
        go = Build(pool);
        if (!go) return nullptr;
    }

    Transform& t = go->transform;
    // The parent comes first, because the world position and rotation set below are turned into
    // local values relative to it. The scale is local and is reset to the template's, undoing
    // changes from an earlier life.
    t.SetParent(parent, false);
    t.SetLocalScale(pool.baseScale);
    t.SetPosition(position);
    t.SetRotation(rotation);
    // Recorded before activation, so that a component waking up, or an "OnSpawned" handler,
    // already finds the instance spawned and can despawn it.
    pool.spawned.push_back({go, nextLife_++});
    go->SetActive(true);
    // A handler may get the object freed; the weak handle then gives the caller null instead of a
    // dangling pointer.
    Weak<GameObject> alive(go);
    Broadcast(*go, "OnSpawned");
    return alive.Get();
}

// The entry is removed before the handlers run, so a handler that despawns the same instance again
// finds no entry and does not recurse. An instance destroyed by a handler is not put back in idle.
void SpawnPool::Return(Pool& pool, GameObject* go) {
    pool.spawned.erase(std::remove_if(pool.spawned.begin(), pool.spawned.end(),
                                      [go](const Instance& i) { return i.object == go; }),
                       pool.spawned.end());
    Weak<GameObject> alive(go);
    Broadcast(*go, "OnDespawned");
    if (Gone(alive)) return;
    go->SetActive(false);
    go->transform.SetParent(transform, false);
    AddIdle(pool, go);
}

void SpawnPool::Despawn(GameObject* instance) {
    if (!instance) {
        Log::Warn("pool on " + gameObject->name + ": despawn of nothing");
        return;
    }
    Pool* pool = nullptr;
    if (Locate(instance, pool)) {
        Return(*pool, instance);
        return;
    }
    // The instance is not out of any pool here; this search only decides which warning fits.
    for (const auto& p : pools_) {
        for (const auto& idle : p->idle)
            if (idle == instance) {
                Log::Warn("pool \"" + p->recipe.path + "\": " + instance->name + " is already despawned");
                return;
            }
    }
    Log::Warn("pool on " + gameObject->name + ": " + instance->name + " was not spawned here; left alone");
}

void SpawnPool::Despawn(GameObject* instance, float delay) {
    if (delay <= 0) {
        Despawn(instance);
        return;
    }
    if (!instance) {
        Log::Warn("pool on " + gameObject->name + ": despawn of nothing");
        return;
    }
    Pool* pool = nullptr;
    if (const Instance* i = Locate(instance, pool)) {
        // The life ties the request to this spawn. If the instance has life 7 now and is returned
        // and spawned again as life 12, the entry for life 7 comes due and is ignored.
        delayed_.push_back({instance, i->life, Time::time + delay});
        return;
    }
    Log::Warn("pool on " + gameObject->name + ": " + instance->name + " is not spawned here; left alone");
}

bool SpawnPool::IsSpawned(const GameObject* instance) const {
    Pool* pool = nullptr;
    // Locate gives null for a null instance, so the dereference after it is not reached then.
    return Locate(instance, pool) && !instance->IsDestroying();
}

int SpawnPool::SpawnedCount(std::string_view path) const {
    const Pool* p = Find(path);
    if (!p) return 0;
    // Counts past dead entries instead of pruning them, as this method is const.
    return static_cast<int>(std::count_if(p->spawned.begin(), p->spawned.end(),
                                          [](const Instance& i) { return !Gone(i.object); }));
}

int SpawnPool::DespawnedCount(std::string_view path) const {
    const Pool* p = Find(path);
    if (!p) return 0;
    return static_cast<int>(
        std::count_if(p->idle.begin(), p->idle.end(), [](const auto& w) { return !Gone(w); }));
}

void SpawnPool::Update() {
    // The small allowance lets a time that falls short by rounding count as reached in this frame.
    const double now = Time::time + Time::epsilon;
    // Due delayed returns; a return may schedule more, which wait for a later frame.
    std::vector<DelayedDespawn> due;
    for (auto it = delayed_.begin(); it != delayed_.end();) {
        if (it->due <= now) {
            due.push_back(*it);
            it = delayed_.erase(it);
        } else {
            ++it;
        }
    }
    for (const DelayedDespawn& d : due) {
        Pool* pool = nullptr;
        // Looked up afresh for each entry, since the handlers of an earlier return may have
        // despawned or destroyed this instance.
        const Instance* i = Locate(d.object.Get(), pool);
        if (i && i->life == d.life) Return(*pool, d.object.Get());
    }
    if (!cullWatch_) return;
    // Cleared, then set again by the pools that still have work, so frames without idle excess
    // skip the loop altogether.
    cullWatch_ = false;
    for (const auto& p : pools_) {
        if (!p->cullWatch) continue;
        Cull(*p, now);
        p->cullWatch = CullPending(*p);
        cullWatch_ = cullWatch_ || p->cullWatch;
    }
}

// Appending keeps the longest idle at the front, where Place and Cull take from.
void SpawnPool::AddIdle(Pool& pool, GameObject* go) {
    pool.idle.push_back(go);
    if (pool.def.cullDespawned) pool.cullWatch = cullWatch_ = true;
}

bool SpawnPool::CullPending(const Pool& pool) {
    // Neither over the limit nor waiting for a pass: a cull would find nothing to do.
    return pool.cullDue >= 0 || static_cast<int>(pool.idle.size()) > std::max(0, pool.def.cullAbove);
}

// A negative cullDue means no pass is scheduled. With cullAbove 50, cullDelay 60, cullMaxPerPass 5
// and 58 idle, the first call only schedules a pass 60 seconds ahead; that pass leaves 53, and the
// next one, 60 seconds later, leaves 50 and clears cullDue.
void SpawnPool::Cull(Pool& pool, double now) {
    const int above = std::max(0, pool.def.cullAbove);
    // Pruning only shortens the list: one already short enough needs no look at its members.
    if (static_cast<int>(pool.idle.size()) > above) Prune(pool);
    if (static_cast<int>(pool.idle.size()) <= above) {
        // Dropping back to the limit cancels the wait, so a later excess waits the full delay
        // again.
        pool.cullDue = -1;
        return;
    }
    if (pool.cullDue < 0) {
        pool.cullDue = Time::time + pool.def.cullDelay;
        return;
    }
    if (pool.cullDue > now) return;
    int excess = static_cast<int>(pool.idle.size()) - above;
    if (pool.def.cullMaxPerPass > 0) excess = std::min(excess, pool.def.cullMaxPerPass);
    // The longest idle go first.
    for (int i = 0; i < excess; ++i) scene().Destroy(pool.idle[static_cast<size_t>(i)].Get());
    pool.idle.erase(pool.idle.begin(), pool.idle.begin() + excess);
    pool.cullDue = static_cast<int>(pool.idle.size()) > above ? Time::time + pool.def.cullDelay : -1;
}
