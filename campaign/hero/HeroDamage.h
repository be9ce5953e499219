#pragma once
#include <cstdint>

#include "engine/core/Component.h"
#include "engine/core/Object.h"

class Animator;
class HeroDate;
class HeroMove;

/// Receives the blows dealt to the campaign hero: decides whether it can be hurt now, lowers HP
/// through HeroDate, plays the hurt animations and sounds, throws the hero down on a heavy blow
/// through HeroMove, and runs its death. Others reach it through GameManager2D::currentHeroDamage,
/// or by the calls by name "TakeDamage" and "TakeBigDamage" (an int damage).
///
/// Animator parameters: triggers "damage" and "bigDamage", bool "dead"; it reads the layer-0 state
/// name "atk2" and the tag "skill".
class HeroDamage : public Component {
public:
    /// Own components, taken at creation.
    Weak<Animator> _animator;
    Weak<HeroDate> _heroDate;
    Weak<HeroMove> _heroMove;

    /// Registers "TakeDamage" and "TakeBigDamage" by name.
    HeroDamage();

    /// Fills GameManager2D::currentHeroDamage and takes the own components.
    void Awake() override;
    /// Key R: TakeDamage(20).
    void Update() override;
    /// isDead and canBigDamage (hurtable now).
    void OnProbe(Json& out) override;

    /// An ordinary blow of `value` (before defence). Ignored while not hurtable or at 0 HP; the
    /// blow that takes the last HP fires "bigDamage" and runs Dead.
    void TakeDamage(int32_t value);
    /// A heavy blow: the hero is knocked down (not controllable until it gets up) and thrown
    /// backwards; at 0 HP it dies. Ignored while not hurtable or at 0 HP.
    void TakeBigDamage(int32_t value);
    /// The death: thrown, lying, collider off, slow motion (0.2 for 0.2 s), the battle manager
    /// told (OnHeroDie).
    void Dead();
    /// False while a layer-0 state tagged "skill" or named "atk2" plays.
    bool CanBigDamage() const;
};
