#pragma once
#include <cstdint>

#include "engine/core/Component.h"
#include "engine/core/Object.h"

class Animator;
class SP_PlayerAttack;
class SP_PlayerData;
class SP_PlayerMove;
class SP_PlayerSuond;

/// How a boss's blow lands on the fighter: a flinch, or a knock-down (also when a blow empties its
/// health). No blow hurts it during a skill, and none knocks it down during its third combo blow.
///
/// Animator parameters: triggers "damage" and "bigDamage", ints "atk" and "skill"; state tags
/// "skill" and "atk3".
class SP_PlayerDamage : public Component {
public:
    Weak<Animator> _animator;
    Weak<SP_PlayerMove> playerMove;
    Weak<SP_PlayerAttack> playerAttack;
    Weak<SP_PlayerData> playerData;
    Weak<SP_PlayerSuond> playerSound;
    /// A flinch is playing.
    bool isDamage = false;

    /// Registers "TakeDamage", "TakeBigDamage", "OnFinishDamage" and "DontDoSomeThingWhenDamage".
    SP_PlayerDamage();

    void Start() override;
    /// Development keys: R a knock-down blow of 10, E a blow of 10.
    void Update() override;

    void TakeDamage(int32_t val);
    void TakeBigDamage(int32_t val);
    void OnFinishDamage();
    /// A hit cancels a queued combo step or skill.
    void DontDoSomeThingWhenDamage();

private:
    bool InTag(const char* tag) const;
};
