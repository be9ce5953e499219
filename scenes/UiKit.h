#pragma once
#include <functional>
#include <string>

#include "engine/core/Color.h"
#include "engine/core/Math.h"
#include "engine/render/Sprite.h"
#include "engine/ui/Text.h"

class Button;
class GameObject;
class Image;
class RectTransform;
class Scene;
class Transform;

/// Small builders for the scenes' UI, so a screen reads as its layout. Positions and sizes are in
/// canvas units (the 1280 x 720 design), relative to the anchor point in the parent.
namespace UiKit {

/// An empty UI object pinned at `anchor` of its parent (0..1 each way) with the pivot at its centre.
RectTransform* Rect(Scene& scene, const std::string& name, Transform* parent, Vector2 anchor,
                    Vector2 position, Vector2 size);
/// An object that covers its whole parent.
RectTransform* Stretch(Scene& scene, const std::string& name, Transform* parent);
/// A flat coloured panel, or a picture when `sprite` is given.
Image* Panel(Scene& scene, const std::string& name, Transform* parent, Vector2 anchor, Vector2 position,
             Vector2 size, Color color, SpriteRef sprite = nullptr);
/// A text that takes no pointer hits.
Text* Label(Scene& scene, const std::string& name, Transform* parent, Vector2 anchor, Vector2 position,
            Vector2 size, const std::string& text, float fontSize, TextAlign align = TextAlign::Center);
/// A panel with a caption that calls `onClick` when clicked.
Button* LabelButton(Scene& scene, const std::string& name, Transform* parent, Vector2 anchor,
                    Vector2 position, Vector2 size, Color color, const std::string& caption,
                    std::function<void()> onClick);

}  // namespace UiKit
