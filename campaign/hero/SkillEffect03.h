#pragma once
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Object.h"

class HeroAttack;

class HeroAttack;

/// An effect that shows its pictures one after another, 0.1 s each, then removes itself: with n
/// entries it lasts n × 0.1 s of scaled time.
class SkillEffect03 : public Component {
public:
    /// Child objects shown in order; all hidden at the start. Template.
    std::vector<Weak<GameObject>> effects;
    /// The hero's attacks, from GameManager2D::currentHeroAttack.
    Weak<HeroAttack> _heroAttack;

    /// Takes the hero's attacks and starts HieAndShow.
    void Start() override;

    /// Each entry shown for 0.1 s in turn; then the own object is destroyed.
    Routine HieAndShow();
};
