#pragma once
#include <cstdint>

#include "engine/core/Component.h"

/// Which of the fighter's colliders a boss effect hurts.
enum class SP_AtkObject : int32_t { Player = 0, Player_Leg = 1 };

/// A damaging effect a boss spawns: it may fly sideways, and it knocks down the fighter whose body
/// (or feet) it touches. A hit does not remove it; its lifetime is its template's business.
class SP_BossEffect : public Component {
public:
    SP_AtkObject atkObject = SP_AtkObject::Player;
    bool isMove = false;
    /// World units per second.
    float moveSpeed = 6;
    bool isLeft = false;
    int32_t atkPoint = 0;

    void Update() override;
    void OnTriggerEnter2D(Collider2D* other) override;
};
