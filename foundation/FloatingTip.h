#pragma once
#include <optional>
#include <string>

#include "engine/core/Color.h"
#include "engine/core/Math.h"
#include "engine/render/Sprite.h"

class GameObject;
struct Template;
class Transform;

/// How a floating tip moves once it is made.
enum class TweenType { ToScale = 0, ToUp = 1, ToJump = 2, ToTarget = 3 };

/// Which of a tip's motions follow the game's time scale. The campaign lets a rising tip's fade
/// and a picture's flight to its target slow with the game; the championship plays every tip
/// motion on real time.
enum class TipClock { FadeAndFlightScaled, AllUnscaled };

/// The one maker of floating tips for both modes (each mode's front, Tips and SP_Tips, finds its
/// own UI layer and camera): a copy of a template made as the first child of a UI layer (behind
/// the other UI) over a point, animated once and destroyed 0.8 s after it was made, whatever its
/// animation's length. The grow, rise and jump always run on unscaled time.
class FloatingTip {
public:
    /// Seconds from making a tip to its destruction.
    static constexpr float lifeTime = 0.8f;
    /// Seconds of game time a rising tip stays fully opaque before it fades out over the rest of
    /// its life: a half-faded number reads as a smudge on a busy floor.
    static constexpr float riseHoldTime = 0.45f;

    /// A copy of `recipe` under `layer` as its first child, scale 1, at the local point `at`;
    /// nullptr when the copy cannot be made.
    static GameObject* Make(const Template& recipe, Transform* layer, Vector2 at);
    /// Puts the text (and the colour, when given) on the tip's Text; logs when it has none.
    static void SetText(GameObject* tip, const std::string& text, std::optional<Color> color);
    /// Puts the sprite on the tip's Image; logs when it has none.
    static void SetSprite(GameObject* tip, SpriteRef sprite);
    /// The animation of a text tip or an untargeted picture; ToTarget stands still.
    static void Animate(GameObject* tip, TweenType type, TipClock clock);
    /// The animation of a picture that can fly to `target` (ToTarget: re-parented under it, moved
    /// to its origin while shrinking to 0.8; ToJump: a small hop in place).
    static void Animate(GameObject* tip, TweenType type, Transform* target, TipClock clock);
};
