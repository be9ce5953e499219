#pragma once
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Object.h"

class SpriteRenderer;
class Tweener;

/// Skill 3's darkening veil: its tweens play forward when it appears; at the skill's end they play
/// backward, its sprites fade out over 1 s, and it is destroyed 1.2 s after.
class SkillEffect02 : public Component {
public:
    /// The veil's tween components. Template.
    std::vector<Weak<Tweener>> _tweens;
    /// The veil's sprites. Template.
    std::vector<Weak<SpriteRenderer>> srs;

    /// Registers "SetBack" by name.
    SkillEffect02();

    /// SetForward.
    void Start() override;

    /// Every tween forward.
    void SetForward();
    /// Every tween backward, then SetFade.
    void SetBack();
    /// Every sprite to alpha 0 over 1 s (scaled time); the object goes 1.2 s after the call.
    void SetFade();
};
