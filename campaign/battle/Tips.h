#pragma once
#include <string>

#include "engine/core/Color.h"
#include "engine/core/Math.h"
#include "engine/render/Sprite.h"
#include "foundation/FloatingTip.h"

class GameObject;
class Transform;

/// The campaign battle's floating tips (FloatingTip): made on "Canvas/UI" over a world point as the
/// battle camera shows it. The ToUp fade and the ToTarget flight follow the game's time scale. Needs
/// a running TweenSystem and MainCamera; a missing template, canvas or camera logs one line and
/// makes nothing. Each call returns the tip, or nullptr.
class Tips {
public:
    /// Damage numbers of a heavy blow (one that knocks its target down) are this much bigger and
    /// drawn in this colour, so the blows that count stand out.
    static constexpr float heavyBlowScale = 1.4f;
    static constexpr Color heavyBlowColor{1, 0.45f, 0.15f, 1};

    /// A text from "Prefabs/tips".
    static GameObject* DrawText(const std::string& text, Vector2 position, TweenType type);
    /// The damage number "-value" over an enemy or a boss, bigger and hotter for a heavy blow.
    static GameObject* DrawDamage(int32_t value, Vector2 position, TweenType type, bool heavy);
    /// A text from "Prefabs/tips_hero" over the hero, in `color` (white without one).
    static GameObject* DrawTextForHero(const std::string& text, Vector2 position, TweenType type,
                                       Color color);
    static GameObject* DrawTextForHero(const std::string& text, Vector2 position, TweenType type);
    /// A picture from "Prefabs/tips_image". ToTarget is for the targeted form only.
    static GameObject* DrawImage(SpriteRef sprite, Vector2 position, TweenType type);
    /// A picture that can fly to `target` (ToTarget: re-parented under it, moved to its origin).
    static GameObject* DrawImage(SpriteRef sprite, Vector2 position, TweenType type, Transform* target);
};
