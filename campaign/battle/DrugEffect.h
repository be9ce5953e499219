#pragma once
#include "engine/core/Component.h"
#include "engine/tween/Sequence.h"

/// The short rise of a drunk potion's effect: it moves 2 units up and fades to 0.2 opacity in 1 s,
/// then goes. Needs a sprite renderer on its object and a running TweenSystem.
class DrugEffect : public Component {
public:
    Sequence sq;

    /// Units it rises, seconds it lasts, opacity it fades to.
    static constexpr float rise = 2;
    static constexpr float lifeTime = 1;
    static constexpr float endAlpha = 0.2f;

    void Start() override;
};
