#include "campaign/battle/CharacterManager.h"

#include <algorithm>

#include "foundation/Tags.h"

void CharacterManager::Awake() { _share = this; }

void CharacterManager::OnDestroy() {
    characterList.clear();
    herosList.clear();
}

void CharacterManager::AddCharacter(GameObject* go) {
    if (!go) return;
    characterList.emplace_back(go);
    if (!go->CompareTag(Tags::Hero)) enemyList.emplace_back(go);
}

void CharacterManager::RemoveCharacter(GameObject* go) {
    auto it = std::find_if(characterList.begin(), characterList.end(),
                           [go](const Weak<GameObject>& entry) { return entry.Get() == go; });
    if (it != characterList.end()) characterList.erase(it);
}

void CharacterManager::AddHero(Component* hero) {
    if (hero) herosList.emplace_back(hero);
}

Component* CharacterManager::GetCurrentHero(int index) const {
    if (index < 0 || index >= static_cast<int>(herosList.size())) return nullptr;
    return herosList[static_cast<size_t>(index)].Get();
}
