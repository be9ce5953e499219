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
class Selectable;
class Transform;
class TweenPosition;
class TweenScale;
class VirtualJoystick;

/// Small builders for the scenes' UI, so a screen reads as its layout. Positions and sizes are in
/// canvas units (the 1280 x 720 design), relative to the anchor point in the parent (0..1 each way);
/// the pivot is at the object's centre.
namespace UiKit {

/// A flat coloured panel, or a picture when `sprite` is given.
struct PanelDef {
    std::string name{};
    Transform* parent = nullptr;
    Vector2 anchor{0.5f, 0.5f};
    Vector2 position{0, 0};
    Vector2 size{100, 100};
    Color color = Color::White();
    SpriteRef sprite = nullptr;
};

/// A text that takes no pointer hits.
struct LabelDef {
    std::string name{};
    Transform* parent = nullptr;
    Vector2 anchor{0.5f, 0.5f};
    Vector2 position{0, 0};
    Vector2 size{100, 100};
    std::string text{};
    float fontSize = 24;
    TextAlign align = TextAlign::Center;
};

/// A panel with a caption (none when empty) that calls `onClick` when clicked; its face is the
/// picture `sprite` when given (a drawn button), else a flat `color`.
struct LabelButtonDef {
    std::string name{};
    Transform* parent = nullptr;
    Vector2 anchor{0.5f, 0.5f};
    Vector2 position{0, 0};
    Vector2 size{100, 100};
    Color color = Color::White();
    std::string caption{};
    std::function<void()> onClick{};
    SpriteRef sprite = nullptr;
    /// Pressing it plays a click from "Sound/button"; off for fight controls, whose blows sound.
    bool clickSound = true;
};

/// An empty UI object pinned at `anchor` of its parent.
RectTransform* Rect(Scene& scene, const std::string& name, Transform* parent, Vector2 anchor,
                    Vector2 position, Vector2 size);
/// An object that covers its whole parent.
RectTransform* Stretch(Scene& scene, const std::string& name, Transform* parent);
Image* Panel(Scene& scene, const PanelDef& def);
Text* Label(Scene& scene, const LabelDef& def);
/// Bold with a heavy dark outline: HUD figures and names over a changing background.
void Outlined(Text& text);
Button* LabelButton(Scene& scene, LabelButtonDef def);

/// Fight controls stand over the action in every mode: seen through at rest (drawn with this
/// alpha), fully shown while pressed or dragged.
inline constexpr float kFightControlRestAlpha = 0.55f;
void Translucent(Selectable& control);
void Translucent(VirtualJoystick& stick);
/// The fight's stick under `canvas`: fixed at rest with its base of `size` centred `position` away
/// from `anchor` of the screen, the knob travelling half that size, seen through at rest.
VirtualJoystick* FightJoystick(Scene& scene, Transform* canvas, Vector2 anchor, Vector2 position,
                               Vector2 size);

/// A panel or a figure that pops in: hidden at scale 0 until the game plays the tween, which grows
/// it to full size over `duration` seconds, overshooting a little.
TweenScale* PopIn(GameObject* go, float duration);
/// A box that slides by `shift` (design units) from where it was built, over `duration` seconds,
/// overshooting a little, when the game plays the tween.
TweenPosition* SlideIn(GameObject* go, float duration, Vector2 shift);

}  // namespace UiKit
