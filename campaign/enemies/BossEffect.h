#pragma once
#include <cstdint>

#include "engine/core/Component.h"
#include "engine/core/Object.h"

class SpriteRenderer;

/// A boss's projectile or area effect: travels along its own x axis, sorts itself in depth
/// against the hero or enemy it touches, and gives the hero a big hit of `atkPoint` when the
/// chosen collider of the hero enters its trigger. A copy spawned mirrored (x scale negated,
/// the spawner's "turned by 180°") travels the other way.
class BossEffect : public Component {
public:
    /// Which of the hero's colliders it hits: tag "Hero" (the body) or "HeroPick" (the pick-up area).
    enum class AtkObject : int32_t { Hero = 0, HeroPick = 1 };

    AtkObject atkType = AtkObject::HeroPick;
    Transform* mTransform = nullptr;
    /// Travels at `moveSpeed` world units per second. Template.
    bool isMove = false;
    /// Faces and travels to the left of its own axes. Template.
    bool isLeft = false;
    /// Has hit already (single-hit effects).
    bool isAtked = false;
    float moveSpeed = 4;
    /// Damage, set by the boss that spawns it; given to the hero truncated toward zero.
    float atkPoint = 0;
    /// Hits only once per spawn. Template.
    bool isAttackOne = true;
    Weak<SpriteRenderer> _spriteRenderer;

    void Awake() override;
    /// Each spawn (the pool hands the template's scale back): faces by `isLeft` and may hit again.
    void OnEnable() override;
    void Update() override;
    void OnTriggerEnter2D(Collider2D* other) override;
};
