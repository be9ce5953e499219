#pragma once
#include <cstdint>

#include "engine/core/Component.h"
#include "engine/core/Object.h"

class Collider2D;

/// A supply's kind; its value is the health it gives.
enum class SupplyType : int32_t { Big = 100, Middle = 50, Small = 30 };
/// The sorting layer a supply is drawn on.
enum class SP_ItemLayer : int32_t { BackGround = 0, ForeGround = 1 };

/// A health pack on the arena floor: whoever's feet touch it first, fighter or boss, is healed by
/// its kind; untouched, it vanishes after 15 s.
class SP_Supplies : public Component {
public:
    SP_ItemLayer itemLayer = SP_ItemLayer::ForeGround;
    SupplyType type = SupplyType::Small;
    Weak<Collider2D> curCollider;
    /// Seconds of scaled time an untouched supply lies on the floor.
    float lifeTime = 15;

    /// Registers "DestroyThis" by name.
    SP_Supplies();
    /// Each drop starts its 15 s afresh.
    void OnEnable() override;
    void OnTriggerEnter2D(Collider2D* other) override;

    /// The child "supplies" is drawn behind (BackGround) or in front of (ForeGround) the fighters.
    void SetLayer(SP_ItemLayer layer);
    void SupplyToPlayer();
    void SupplyToEnemy();
    /// Leaves the floor and the supply list.
    void DestroyThis();
};
