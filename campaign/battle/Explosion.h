#pragma once
#include <cstdint>

#include "engine/core/Component.h"

class SpriteRenderer;

/// A bomb's blast: a trigger that gives a big hit to the hero's pick-up area ("HeroPick") and to
/// enemies ("Enemy") each time one enters it.
class Explosion : public Component {
public:
    int32_t atkPoint = 20;
    Transform* mTransform = nullptr;
    SpriteRenderer* _spriteRenderer = nullptr;

    /// Far ("BackGround") when y > -0.9, near ("ForeGround") otherwise.
    void Awake() override;
    void OnTriggerEnter2D(Collider2D* other) override;
};
