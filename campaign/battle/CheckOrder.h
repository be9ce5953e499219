#pragma once
#include "engine/core/Component.h"
#include "engine/core/Object.h"

class Animator;
class SpriteRenderer;

/// Depth order and band clamps of a campaign fighter (the hero and every enemy), every frame:
/// while in view it sorts itself against the first registered character within 1 unit (the lower
/// one draws in front), then keeps its position on the level band.
class CheckOrder : public Component {
public:
    Transform* mTransform = nullptr;
    /// The fighter's sprite renderer (its own).
    Weak<SpriteRenderer> body;
    /// Not in a jump: the floor band's y limits apply.
    bool isGround = true;
    /// Carried by the hero (tagged "Hero"): clamped to the view instead of the level's x band.
    bool isPlayer = false;
    /// The carrier: the hero's movement (HeroMove) or the enemy's component (Enemy), set through
    /// SetCarrier.
    Weak<Component> _heroMove;
    Weak<Component> _enemy;

    /// Called by the carrier when it is created, with its jump flag (isJump), read every frame
    /// while the carrier lives. This keeps the hero and enemy classes out of this one; while no
    /// live carrier is set the fighter counts as grounded.
    void SetCarrier(Component* carrier, const bool* isJump);

    void Awake() override;
    void Start() override;
    void Update() override;

private:
    void CheckDepth();
    void CheckPos();
    bool CarrierJumping() const;
    const bool* isJump_ = nullptr;
    // The hero's animator: it walks the view's edges only out of "idle".
    Weak<Animator> animator_;
};
