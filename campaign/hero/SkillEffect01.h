#pragma once
#include <cstdint>

#include "engine/core/Component.h"
#include "engine/core/Object.h"

class BoxCollider2D;
class SpriteRenderer;

/// Skill 1's projectile: flies along its own x axis (the axis of its rotation, so one spawned
/// turned by 180 degrees flies left), may spin and sink, and hurts every enemy whose collider
/// enters its trigger ("TakeDamage" or "TakeBigDamage" by name with atkPoint) and breaks casks.
/// It is not consumed by a hit; it is removed lifeTime seconds after its first frame.
class SkillEffect01 : public Component {
public:
    /// World units per second.
    float speed = 4;
    Transform* mTransform = nullptr;
    /// Flies along its own x axis.
    bool canMove = true;
    /// Turns about the view axis (a fresh angle each frame: 900 × frame time degrees).
    bool canRotate = false;
    /// Sinks along its own -y axis at `speed`.
    bool canDown = false;
    /// Its hits knock down ("TakeBigDamage").
    bool isBigTakeDamage = false;
    /// Damage per hit; skill 1 sets skill1Atk when spawning it.
    int32_t atkPoint = 0;
    /// Flies toward its own -x, drawn mirrored.
    bool isLeftDrict = false;
    /// Seconds of scaled time from its first frame to its removal.
    float lifeTime = 3;
    /// Own components, taken at creation.
    Weak<SpriteRenderer> spriteRenderer;
    /// Its trigger; off for the first 0.2 s.
    Weak<BoxCollider2D> _collider;

    /// Registers "EnableCollider" by name.
    SkillEffect01();

    void Awake() override;
    /// SetDriction, collider off, "EnableCollider" in 0.2 s, removal after lifeTime.
    void Start() override;
    /// Flies, spins and sinks as its switches say.
    void Update() override;
    /// "Enemy": the hit; "Casks": the cask breaks; anything else is left alone.
    void OnTriggerEnter2D(Collider2D* other) override;

    void EnableCollider();
    /// Mirrors it when isLeftDrict.
    void SetDriction();
};
