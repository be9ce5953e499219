/*
 * The builders stack on one another: Rect makes the placed object, Panel and Label add a graphic
 * to it, and LabelButton joins a Panel, a Button and a Label. Each returns the component it added,
 * so a caller can adjust it further or reach the object through it.
 */
#include "scenes/UiKit.h"

#include "engine/core/Scene.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"

namespace UiKit {

// Both anchor corners sit on one point, so the size delta is the whole size and does not change
// with the parent's.
RectTransform* Rect(Scene& scene, const std::string& name, Transform* parent, Vector2 anchor,
                    Vector2 position, Vector2 size) {
    GameObject* go = scene.CreateObject(name, parent);
    auto* rt = go->AddComponent<RectTransform>();
    rt->SetAnchors(anchor, anchor);
    rt->SetSizeDelta(size);
    rt->SetAnchoredPosition(position);
    return rt;
}

// The anchors sit on opposite corners of the parent, so a zero size delta means exactly its size,
// and the object follows when the parent is resized.
RectTransform* Stretch(Scene& scene, const std::string& name, Transform* parent) {
    GameObject* go = scene.CreateObject(name, parent);
    auto* rt = go->AddComponent<RectTransform>();
    rt->SetAnchors({0, 0}, {1, 1});
    rt->SetSizeDelta({0, 0});
    rt->SetAnchoredPosition({0, 0});
    return rt;
}

// The colour is set with or without a sprite; a null sprite leaves the panel flat.
Image* Panel(Scene& scene, const std::string& name, Transform* parent, Vector2 anchor, Vector2 position,
             Vector2 size, Color color, SpriteRef sprite) {
    auto* image = Rect(scene, name, parent, anchor, position, size)->gameObject->AddComponent<Image>();
    image->color = color;
    image->sprite = std::move(sprite);
    return image;
}

Text* Label(Scene& scene, const std::string& name, Transform* parent, Vector2 anchor, Vector2 position,
            Vector2 size, const std::string& text, float fontSize, TextAlign align) {
    auto* label = Rect(scene, name, parent, anchor, position, size)->gameObject->AddComponent<Text>();
    label->text = text;
    label->fontSize = fontSize;
    label->alignment = align;
    label->verticalAlignment = TextVerticalAlign::Middle;
    label->effect = TextEffect::Outline;
    // A caption lies over its button's face and would otherwise take the pointer hits meant for
    // it.
    label->raycastTarget = false;
    return label;
}

// The face is both the graphic the button targets and the parent of the caption.
Button* LabelButton(Scene& scene, const std::string& name, Transform* parent, Vector2 anchor,
                    Vector2 position, Vector2 size, Color color, const std::string& caption,
                    std::function<void()> onClick) {
    Image* face = Panel(scene, name, parent, anchor, position, size, color);
    auto* button = face->gameObject->AddComponent<Button>();
    button->targetGraphic = face;
    // An empty function is never added, because calling one throws. Such a button can get its
    // listener later through the returned pointer.
    if (onClick) button->onClick.AddListener(std::move(onClick));
    // The caption box is as large as the face, and its font follows the height: a button 50 high
    // gets size 18. An empty caption creates no child at all.
    if (!caption.empty())
        Label(scene, "label", face->transform, {0.5f, 0.5f}, {0, 0}, size, caption, size.y * 0.36f);
    return button;
}

}  // namespace UiKit
