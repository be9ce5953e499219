#pragma once
#include <cstdint>

#include "engine/core/Component.h"

class SpriteRenderer;

/// A bomb's blast: a trigger that gives a big hit of `atkPoint` to the hero's pick-up area
/// ("HeroPick") and to enemies ("Enemy") each time one enters it. The hit is the call
/// "TakeBigDamage" with `atkPoint`, made on the nearest object that answers it, from the touched
/// collider's own object up through its parents.
class Explosion : public Component {
public:
    int32_t atkPoint = 20;
    Transform* mTransform = nullptr;
    SpriteRenderer* _spriteRenderer = nullptr;

    /// Far ("BackGround") when y > -0.9, near ("ForeGround") otherwise.
    void Awake() override;
    void OnTriggerEnter2D(Collider2D* other) override;
};
