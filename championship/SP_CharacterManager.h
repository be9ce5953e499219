#pragma once
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Object.h"

/// The arena's registry of live characters. Its boss list decides a match: empty means the boss
/// was beaten. Entries are weak: a destroyed character reads as empty and readers skip it.
class SP_CharacterManager : public Component {
public:
    /// The live registry; empty once its object is gone.
    static inline Weak<SP_CharacterManager> share;
    std::vector<Weak<GameObject>> characterList;
    std::vector<Weak<GameObject>> bossList;
    std::vector<Weak<GameObject>> playerList;

    /// Sets `share`.
    void Awake() override;
    /// Adds `go` to `playerList` when it is tagged "Player", otherwise (any other tag or none) to
    /// `bossList`; in both cases to `characterList`.
    void AddCharacter(GameObject* go);
    /// Removes `go` from `bossList` only.
    void RemoveBoss(GameObject* go);
    /// Removes `go` from `characterList` only.
    void RemoveCharacter(GameObject* go);
    /// The lists themselves, not copies.
    std::vector<Weak<GameObject>>& GetCharacterList() { return characterList; }
    std::vector<Weak<GameObject>>& GetBossList() { return bossList; }
    std::vector<Weak<GameObject>>& GetPlayerList() { return playerList; }
    /// True when no live boss is listed.
    bool NoBossLeft() const;
};
