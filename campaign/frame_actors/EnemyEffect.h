#pragma once
#include <cstdint>

#include "engine/core/Component.h"

/// A ranged foe's projectile: flies left or right along its own axes and knocks the frame-animated
/// hero down when it touches the hero's hit box (tag "HeroDamagePos"); gone 3 s after it was made
/// or at once after a hit.
class EnemyEffect : public Component {
public:
    enum class DamageType : int32_t { Hero = 0, HeroDamagePos = 1 };
    Transform* mTransform = nullptr;
    /// Template.
    bool isMove = true;
    bool isLeft = true;
    /// World units per second.
    float moveSpeed = 4;
    /// Set by the thrower.
    int32_t atkPoint = 0;
    DamageType damageType = DamageType::HeroDamagePos;
    /// Seconds from its making to its removal.
    float lifeTime = 3;

    void Awake() override;
    /// Mirrors the picture when it flies left; the thrower calls it after setting isLeft.
    void Aim();
    void Start() override { Aim(); }
    void Update() override;
    void OnTriggerEnter2D(Collider2D* other) override;

private:
    bool aimed_ = false;
};
