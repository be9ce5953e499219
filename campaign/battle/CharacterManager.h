#pragma once
#include <cstdint>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Object.h"

/// The battle's registry of characters: the hero and every enemy placed in the battle. One per
/// battle scene. Lists hold weak entries: a destroyed character reads as empty, and every reader
/// skips empty entries.
class CharacterManager : public Component {
public:
    /// The live registry; empty once its object is gone.
    static CharacterManager* share() { return _share.Get(); }
    static inline Weak<CharacterManager> _share;

    /// The campaign hero; set by the hero before its first frame.
    Weak<GameObject> currentHero;
    /// Every registered character, hero included, in registration order.
    std::vector<Weak<GameObject>> characterList;
    /// Every registered character not tagged "Hero" (untagged objects count as enemies).
    std::vector<Weak<GameObject>> enemyList;
    /// Frame-animated heroes (filled by Hero2D).
    std::vector<Weak<Component>> herosList;

    /// Sets `share`.
    void Awake() override;
    /// Clears `characterList` and `herosList`.
    void OnDestroy() override;

    /// Appends `go` to `characterList`, and to `enemyList` unless it is tagged "Hero".
    void AddCharacter(GameObject* go);
    /// Removes `go` from `characterList` only; `enemyList` keeps its entry, which reads as empty
    /// once `go` is destroyed.
    void RemoveCharacter(GameObject* go);
    /// The lists themselves, not copies.
    std::vector<Weak<GameObject>>& GetCharacterList() { return characterList; }
    std::vector<Weak<GameObject>>& GetEnemyList() { return enemyList; }

    /// The frame-animated hero's list.
    void AddHero(Component* hero);
    /// The hero at `index`, or nullptr when there is none there (or it is gone).
    Component* GetCurrentHero(int index) const;
    std::vector<Weak<Component>>& GetHeroList() { return herosList; }

    /// The cap on enemies attacking the hero at the same moment (BattleFeel::maxAttackers): true
    /// when `enemy` holds one of the places or has just taken a free one.
    bool TakeAttackSlot(GameObject* enemy);
    /// Gives up the place `enemy` holds, if any.
    void LeaveAttackSlot(GameObject* enemy);

private:
    // Bosses fight by their own rules but take their places among the attackers: those on their
    // feet within the waiting distance of the hero.
    int32_t BossesAtHand();

    std::vector<Weak<GameObject>> attackers_;
    int bossesCountedAt_ = -1;  // the frame bossesAtHand_ was counted in
    int32_t bossesAtHand_ = 0;
};
