#pragma once
#include <cstdint>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Object.h"

class BoxCollider2D;
class GameObject;
class SpriteRenderer;

/// A skill's hit area, spawned or shown by the fighter: may fly sideways, tilt and sink, and
/// hurts every boss whose collider enters it ("TakeDamage" or "TakeBigDamage" by name with
/// `atkPoint`), each collider once. A fresh area hits nothing in its first 0.2 s. Hits do not
/// remove it; its lifetime is its template's business.
class SP_SkillEffect : public Component {
public:
    /// World units per second, for flying and sinking.
    float speed = 4;
    bool canMove = true;
    bool canRotate = false;
    bool canDown = false;
    /// Its hits knock down.
    bool isBigTakeDamage = false;
    int32_t atkPoint = 0;
    /// Flies to the left, mirrored.
    bool isLeftDrict = false;
    Weak<SpriteRenderer> spriteRenderer;
    Weak<BoxCollider2D> _collider;

    /// Registers "EnableCollider" and "OnSpawned" by name.
    SP_SkillEffect();

    void Awake() override;
    /// Mirrors it when isLeftDrict and arms it.
    void Start() override;
    /// Each time it is shown again (a skill's area under the fighter) it arms again.
    void OnEnable() override;
    void Update() override;
    void OnTriggerEnter2D(Collider2D* other) override;
    void EnableCollider();
    /// Flies left (mirrored) or right from now on.
    void SetLeft(bool left);
    /// Taken from the pool again: armed afresh.
    void OnSpawned();

private:
    void Arm();
    std::vector<Weak<GameObject>> hit_;
};
