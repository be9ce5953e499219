/*
 * Turns small definitions into UI objects and returns the component a caller may want to adjust
 * further. The builders stack: Rect makes the pinned object, Panel and Label each add a graphic to
 * one, and LabelButton puts a Button on a Panel with a Label as its child. The remaining helpers
 * restyle an existing control, set up the fight's joystick, or add a tween that waits to be
 * played. Nothing is remembered between calls.
 */
#include "scenes/ui/UiKit.h"

#include "engine/core/Scene.h"
#include "engine/joystick/VirtualJoystick.h"
#include "engine/tween/TweenPosition.h"
#include "engine/tween/TweenScale.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "foundation/PlayButtonSound.h"

namespace UiKit {

namespace {
// A button's caption is this share of the button's height.
constexpr float kCaptionShare = 0.36f;
}  // namespace

RectTransform* Rect(Scene& scene, const std::string& name, Transform* parent, Vector2 anchor,
                    Vector2 position, Vector2 size) {
    GameObject* go = scene.CreateObject(name, parent);
    auto* rt = go->AddComponent<RectTransform>();
    // With both anchors on one point the size delta is the object's full size, so it does not grow
    // or shrink with its parent.
    rt->SetAnchors(anchor, anchor);
    rt->SetSizeDelta(size);
    rt->SetAnchoredPosition(position);
    return rt;
}

RectTransform* Stretch(Scene& scene, const std::string& name, Transform* parent) {
    GameObject* go = scene.CreateObject(name, parent);
    auto* rt = go->AddComponent<RectTransform>();
    // With the anchors on opposite corners the size delta is the difference from the parent's
    // size, so zero means an exact fit that follows the parent.
    rt->SetAnchors({0, 0}, {1, 1});
    rt->SetSizeDelta({0, 0});
    rt->SetAnchoredPosition({0, 0});
    return rt;
}

Image* Panel(Scene& scene, const PanelDef& def) {
    RectTransform* rt = Rect(scene, def.name, def.parent, def.anchor, def.position, def.size);
    auto* image = rt->gameObject->AddComponent<Image>();
    image->color = def.color;
    image->sprite = def.sprite;
    return image;
}

Text* Label(Scene& scene, const LabelDef& def) {
    RectTransform* rt = Rect(scene, def.name, def.parent, def.anchor, def.position, def.size);
    auto* label = rt->gameObject->AddComponent<Text>();
    label->text = def.text;
    label->fontSize = def.fontSize;
    label->alignment = def.align;
    label->verticalAlignment = TextVerticalAlign::Middle;
    label->effect = TextEffect::Outline;
    // Without this a caption lying over a button could take the press meant for the face below it.
    label->raycastTarget = false;
    return label;
}

void Outlined(Text& text) {
    constexpr Vector2 kOutline{2, 2};  // design pixels
    text.bold = true;
    text.effect = TextEffect::Outline;
    text.effectColor = {0, 0, 0, 1};
    text.effectDistance = kOutline;
}

// Takes its definition by value so that `onClick` can be moved out of it; the fields read after
// the move are not touched by it.
Button* LabelButton(Scene& scene, LabelButtonDef def) {
    Image* face = Panel(scene, {.name = def.name,
                                .parent = def.parent,
                                .anchor = def.anchor,
                                .position = def.position,
                                .size = def.size,
                                .color = def.color,
                                .sprite = def.sprite});
    auto* button = face->gameObject->AddComponent<Button>();
    // The button's state colours tint the face, not the caption.
    button->targetGraphic = face;
    // An empty function is not registered, since calling an empty std::function throws.
    if (def.onClick) button->onClick.AddListener(std::move(def.onClick));
    if (def.clickSound) face->gameObject->AddComponent<PlayButtonSound>();
    // The caption's box is as large as the button and its font follows the height: a button 88
    // high gets 0.36 x 88 = 31.68.
    if (!def.caption.empty())
        Label(scene, {.name = "label",
                      .parent = face->transform,
                      .size = def.size,
                      .text = def.caption,
                      .fontSize = def.size.y * kCaptionShare});
    return button;
}

void Translucent(Selectable& control) {
    control.normalColor = {1, 1, 1, kFightControlRestAlpha};
    control.pressedColor = Color::White();
}

void Translucent(VirtualJoystick& stick) { stick.restAlpha = kFightControlRestAlpha; }

VirtualJoystick* FightJoystick(Scene& scene, Transform* canvas, Vector2 anchor, Vector2 position,
                               Vector2 size) {
    VirtualJoystick* joystick =
        VirtualJoystick::Create(scene, canvas, Sprite::Create("UI/joystick_base", 0, 0, 176, 176),
                                Sprite::Create("UI/joystick_knob", 0, 0, 88, 88));
    // Only the width counts for the knob's travel. A size of 200 x 200 gives a radius of 100 and a
    // knob of 100 x 100.
    joystick->radius = size.x / 2;
    if (RectTransform* base = joystick->baseRect.Get()) base->SetSizeDelta(size);
    if (RectTransform* knob = joystick->knobRect.Get()) knob->SetSizeDelta(size / 2);
    joystick->fixedAnchor = anchor;
    joystick->fixedOffset = position;
    Translucent(*joystick);
    // Comes after the fixed anchor and offset are set, so that the stick is placed by the new
    // values.
    joystick->ResetPlacement();
    return joystick;
}

TweenScale* PopIn(GameObject* go, float duration) {
    auto* tween = go->AddComponent<TweenScale>();
    tween->playOnStart = false;
    tween->duration = duration;
    tween->from = {0, 0};
    tween->to = {1, 1};
    tween->ease = Ease::OutBack;
    // The tween does not play on start, so the scale is set by hand here; otherwise the object
    // would stand at full size until the tween is played.
    go->transform.SetLocalScale({0, 0});
    return tween;
}

// Reads the object's position at the time of the call, so place the object first. Built at (0,
// -300) with a shift of (0, 200), it ends at (0, -100).
TweenPosition* SlideIn(GameObject* go, float duration, Vector2 shift) {
    auto* tween = go->AddComponent<TweenPosition>();
    tween->playOnStart = false;
    tween->duration = duration;
    tween->ease = Ease::OutBack;
    // The tween moves the local position; the anchored places differ from it by the same offset.
    tween->from = go->transform.localPosition();
    tween->to = tween->from + shift;
    return tween;
}

}  // namespace UiKit
