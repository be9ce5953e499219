/*
 * Builds object pools from the scene's templates and spawns objects out of them. Awake finds or
 * adds the pool component and pools the bosses, and Start pools the effects, so spawning has to
 * wait for Awake. SpawnEnemy turns a name into a template, and both SpawnOne forms end in the same
 * pool call.
 */
#include "championship/SP_SpawnManager.h"

#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/pool/SpawnPool.h"

namespace {
// Gives "3001" for "Prefabs/SP/Boss/3001", the whole path when it has no slash, and an empty view
// after a trailing slash. The view points into `path`.
std::string_view LastSegment(std::string_view path) {
    const size_t slash = path.rfind('/');
    return slash == std::string_view::npos ? path : path.substr(slash + 1);
}

PoolDef Settings() {
    PoolDef def;
    def.preloadAmount = 2;
    def.limitInstances = true;
    def.limitFIFO = false;
    def.cullDespawned = true;
    def.cullAbove = 10;
    def.cullDelay = 5;  // seconds
    def.cullMaxPerPass = 5;
    return def;
}
}  // namespace

void SP_SpawnManager::Awake() {
    _share = this;
    SpawnPool* pool = gameObject->GetComponent<SpawnPool>();
    myPool = pool ? pool : gameObject->AddComponent<SpawnPool>();
    // The bosses' pools exist before any first frame: the match manager spawns its boss in its own.
    Init(enemys);
}

void SP_SpawnManager::Start() { Init(heroEffects); }

void SP_SpawnManager::Init(const std::vector<Template>& objects) {
    for (const Template& o : objects) Init(o);
}

void SP_SpawnManager::Init(const Template& o) {
    if (!o.build) return;
    if (SpawnPool* pool = myPool.Get()) pool->CreatePool(o, Settings());
}

// The first match in list order wins, so a later template with the same last segment is not
// reached.
GameObject* SP_SpawnManager::SpawnEnemy(std::string_view _name, Vector2 pos) {
    for (const Template& recipe : enemys)
        if (LastSegment(recipe.path) == _name) return SpawnOne(recipe, pos);
    Log::Warn("SP_SpawnManager: no boss template named \"" + std::string(_name) + "\"");
    return nullptr;
}

GameObject* SP_SpawnManager::SpawnOne(const Template& recipe) { return SpawnOne(recipe, {}); }

GameObject* SP_SpawnManager::SpawnOne(const Template& recipe, Vector2 pos, float rotation) {
    SpawnPool* pool = myPool.Get();
    if (!pool || !recipe.build) {
        Log::Warn("SP_SpawnManager: no pool or no builder; \"" + recipe.path + "\" not spawned");
        return nullptr;
    }
    return pool->Spawn(recipe, pos, rotation);
}
