/*
 * Drops supplies from pooled templates and tracks them through weak references. Start hands the
 * templates to the spawn manager, SpawnRand draws a place and a kind for each drop and appends it
 * to suppliesList, and the queries walk that list. Entries are cleared out in RemoveSupplies, so
 * the readers must skip stale ones themselves.
 */
#include "championship/SP_ItemManager.h"

#include "championship/SP_SpawnManager.h"
#include "championship/SP_Supplies.h"
#include "engine/core/GameObject.h"
#include "engine/core/Json.h"
#include "engine/core/Random.h"
#include "engine/input/Input.h"

SP_ItemManager::SP_ItemManager() { Register("SpawnRand", &SP_ItemManager::SpawnRand); }

void SP_ItemManager::Awake() { share = this; }

void SP_ItemManager::Start() {
    if (SP_SpawnManager* spawner = SP_SpawnManager::share()) spawner->Init(SuppliesTemplates);
}

void SP_ItemManager::Update() {
    if (Input::GetKeyDown(KeyCode::Q)) SpawnRand(1);
}

void SP_ItemManager::SpawnRand(int32_t _count) {
    SP_SpawnManager* spawner = SP_SpawnManager::share();
    if (_count <= 0 || !spawner || SuppliesTemplates.empty() || posY.empty()) return;
    for (int32_t i = 0; i < _count; ++i) {
        const float x = Random::Range(startPosX, endPosX);
        const size_t row = static_cast<size_t>(Random::Range(0, static_cast<int>(posY.size())));
        const size_t kind = static_cast<size_t>(Random::Range(0, static_cast<int>(SuppliesTemplates.size())));
        GameObject* supply = spawner->SpawnOne(SuppliesTemplates[kind], {x, posY[row]});
        // A failed spawn is skipped, not retried, so a wave may land fewer than _count.
        if (!supply) continue;
        suppliesList.emplace_back(supply);
        // The row index picks the layer, so the back row must stay first in posY.
        if (SP_Supplies* s = supply->GetComponent<SP_Supplies>())
            s->SetLayer(row == 0 ? SP_ItemLayer::BackGround : SP_ItemLayer::ForeGround);
    }
}

void SP_ItemManager::Prune() {
    // A supply may be switched off without being destroyed, so a live reference alone does not
    // mean it still lies there.
    std::erase_if(suppliesList,
                  [](const Weak<GameObject>& s) { return !s.Get() || !s.Get()->activeInHierarchy(); });
}

bool SP_ItemManager::isSuppliesNull() const { return GetFirstSupplies() == nullptr; }

GameObject* SP_ItemManager::GetFirstSupplies() const {
    for (const Weak<GameObject>& s : suppliesList)
        if (GameObject* go = s.Get(); go && go->activeInHierarchy()) return go;
    return nullptr;
}

void SP_ItemManager::RemoveSupplies(GameObject* go) {
    std::erase_if(suppliesList, [go](const Weak<GameObject>& s) { return s.Get() == go; });
    Prune();
}

void SP_ItemManager::OnProbe(Json& out) {
    int lying = 0;
    for (const Weak<GameObject>& s : suppliesList)
        if (GameObject* go = s.Get(); go && go->activeInHierarchy()) ++lying;
    out["supplies"] = lying;
}
