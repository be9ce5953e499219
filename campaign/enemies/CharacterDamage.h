#pragma once
#include "engine/core/Component.h"
#include "engine/core/Object.h"

class Animator;

/// A receiver that only reacts: "TakeDamage" triggers "damage" on objects tagged "Hero",
/// "TakeBigDamage" triggers "dead". A value sent with either call is ignored.
class CharacterDamage : public Component {
public:
    Transform* mTranform = nullptr;
    Weak<Animator> _animator;

    CharacterDamage();

    void Awake() override;
    void TakeDamage();
    void TakeBigDamage();
};
