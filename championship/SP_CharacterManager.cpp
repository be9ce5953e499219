/*
 * Keeps weak lists of the arena's characters, sorted by tag when added. Bosses and characters are
 * removed separately, so taking a boss off one list leaves it on the other.
 */
#include "championship/SP_CharacterManager.h"

#include <algorithm>

#include "engine/core/GameObject.h"
#include "foundation/SP_Tags.h"

namespace {
void Remove(std::vector<Weak<GameObject>>& list, GameObject* go) {
    // Erases every matching entry, so an object added twice goes completely.
    std::erase_if(list, [go](const Weak<GameObject>& entry) { return entry.Get() == go; });
}
}  // namespace

void SP_CharacterManager::Awake() { share = this; }

void SP_CharacterManager::AddCharacter(GameObject* go) {
    if (!go) return;
    (go->tag == SP_Tags::Player ? playerList : bossList).emplace_back(go);
    characterList.emplace_back(go);
}

void SP_CharacterManager::RemoveBoss(GameObject* go) { Remove(bossList, go); }

void SP_CharacterManager::RemoveCharacter(GameObject* go) { Remove(characterList, go); }

bool SP_CharacterManager::NoBossLeft() const {
    // An empty list also gives true, as does one whose entries have all expired.
    return std::none_of(bossList.begin(), bossList.end(), [](const Weak<GameObject>& b) { return b.Get(); });
}
