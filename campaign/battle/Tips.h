#pragma once
#include <string>

#include "engine/core/Color.h"
#include "engine/core/Math.h"
#include "engine/render/Sprite.h"

class GameObject;
class Transform;

/// How a floating tip moves once it is made.
enum class TweenType { ToScale = 0, ToUp = 1, ToJump = 2, ToTarget = 3 };

/// Floating tips: a small UI element made over a world point on "Canvas/UI" (behind the other UI),
/// animated once and destroyed 0.8 s after it was made. Animations run on unscaled time (full
/// speed in slow motion and pause) except the ToUp fade and the ToTarget flight, which follow the
/// game's time scale. Needs a running TweenSystem and MainCamera; a missing template, canvas or
/// camera logs one line and makes nothing. Each call returns the tip, or nullptr.
class Tips {
public:
    /// Seconds from making a tip to its destruction, whatever its animation's length.
    static constexpr float lifeTime = 0.8f;
    /// Seconds of game time a rising tip stays fully opaque before it fades out over the rest of
    /// its life: a half-faded number reads as a smudge on a busy floor.
    static constexpr float riseHoldTime = 0.45f;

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
