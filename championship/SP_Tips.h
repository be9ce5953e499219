#pragma once
#include <string>

#include "engine/core/Color.h"
#include "engine/core/Math.h"
#include "engine/render/Sprite.h"
#include "foundation/FloatingTip.h"

class GameObject;
class Transform;
struct Template;

/// The arena's floating tips (FloatingTip): numbers and pictures made on "Canvas/UI" over a world
/// point as the arena camera shows it, every motion on real time (they play on in pause and slow
/// motion), each gone 0.8 s after it was made. A missing "Canvas/UI" is made under "Canvas"; a
/// missing template, canvas or camera logs one line and makes nothing. Each call returns the tip,
/// or nullptr.
class SP_Tips {
public:
    /// A text from "Prefabs/tips" (damage on a boss).
    static GameObject* DrawText(const std::string& str, Vector2 pos, TweenType type);
    /// A text from "Prefabs/tips_hero_addHP" in `_color` (white without one).
    static GameObject* DrawTextForHero(const std::string& str, Vector2 pos, TweenType type);
    static GameObject* DrawTextForHero(const std::string& str, Vector2 pos, TweenType type, Color _color);
    /// A text from the given template (the fighter's "Prefabs/tips_hero_costHP").
    static GameObject* DrawTip(const Template& _text, const std::string& str, Vector2 pos, TweenType type);
    /// A picture from "Prefabs/tips_image".
    static GameObject* DrawImage(SpriteRef sprite, Vector2 pos, TweenType type);
    static GameObject* DrawImage(SpriteRef sprite, Vector2 pos, TweenType type, Transform* target);
    /// Animates a made tip (ToTarget stands still without a target).
    static void ToTween(GameObject* rect, TweenType type);
    static void ToTween(GameObject* rect, TweenType type, Transform* target);
};
