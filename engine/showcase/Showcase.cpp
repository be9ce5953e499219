/*
 * Builds a demonstration scene in code: a camera with three world sprites, then a canvas holding
 * titles, working controls and fight widgets. BuildShowcase is the entry point and passes the
 * canvas transform to the UI builders, which place everything by fixed offsets from an anchor on
 * the parent. Panel and Label both go through Rect, so position and size mean the same for
 * pictures and text. The helpers return the new component, and callers set on it whatever the
 * parameters do not cover.
 */
#include "engine/showcase/Showcase.h"

#include <string>

#include "engine/core/Scene.h"
#include "engine/joystick/VirtualJoystick.h"
#include "engine/render/Camera.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "engine/ui/Toggle.h"

namespace {
// Both anchors get the same point, which pins the rect to one spot of its parent, so `size` is the
// full width and height rather than a margin.
RectTransform* Rect(Scene& scene, const std::string& name, Transform* parent, Vector2 anchor,
                    Vector2 position, Vector2 size) {
    GameObject* go = scene.CreateObject(name, parent);
    auto* rt = go->AddComponent<RectTransform>();
    rt->SetAnchors(anchor, anchor);
    rt->SetSizeDelta(size);
    rt->SetAnchoredPosition(position);
    return rt;
}

// Leaves the image without a sprite, so it shows as a plain coloured box. A caller that wants a
// picture sets one on the returned image, as the skill icon does.
Image* Panel(Scene& scene, const std::string& name, Transform* parent, Vector2 anchor, Vector2 position,
             Vector2 size, Color color) {
    auto* image = Rect(scene, name, parent, anchor, position, size)->gameObject->AddComponent<Image>();
    image->color = color;
    return image;
}

Text* Label(Scene& scene, const std::string& name, Transform* parent, Vector2 anchor, Vector2 position,
            Vector2 size, const std::string& text, float fontSize, TextAlign align = TextAlign::Center) {
    auto* label = Rect(scene, name, parent, anchor, position, size)->gameObject->AddComponent<Text>();
    label->text = text;
    label->fontSize = fontSize;
    label->alignment = align;
    label->verticalAlignment = TextVerticalAlign::Middle;
    // Labels lie over controls, and the button's label covers its whole 220 by 88 face. As a
    // raycast target it would take the press meant for the control below.
    label->raycastTarget = false;
    return label;
}

// `name` is also the picture's name: "hero" loads "Showcase/hero". Renaming an object here
// therefore changes which sprite it asks for.
void WorldSprite(Scene& scene, const std::string& name, const std::string& layer, Vector2 position,
                 Vector2 scale) {
    GameObject* go = scene.CreateObject(name);
    go->transform.SetPosition(position);
    go->transform.SetLocalScale(scale);
    auto* sr = go->AddComponent<SpriteRenderer>();
    sr->sprite = Sprite::Create("Showcase/" + name);
    sr->SetSortingLayerName(layer);
}

// The camera and one sprite on each sorting layer.
void BuildWorld(Scene& scene) {
    GameObject* cam = scene.CreateObject("Main Camera");
    cam->tag = "MainCamera";
    auto* camera = cam->AddComponent<Camera>();
    camera->orthographicSize = 2.4f;
    camera->backgroundColor = {0.16f, 0.2f, 0.28f, 1};

    // The positions make the layers overlap so that their order shows. With centred pictures one
    // unit square, the hero spans y -1.4 to -0.4, reaching over the hills' lower edge at -0.5 and
    // under the bush's upper edge at -1.35.
    WorldSprite(scene, "far_hills", "BackGround", {0, 0.6f}, {7, 2.2f});
    WorldSprite(scene, "hero", "Default", {-0.6f, -0.9f}, {1, 1});
    WorldSprite(scene, "near_bush", "ForeGround", {0.2f, -1.7f}, {2.2f, 0.7f});
}

// The title with an outline and a line of other scripts with a shadow.
void BuildTitles(Scene& scene, Transform* root) {
    // Offsets run down from the top edge. With centred pivots the title spans -14 to -74 and the
    // next line -74 to -110, so the two touch without overlapping.
    Text* title =
        Label(scene, "title", root, {0.5f, 1}, {0, -44}, {900, 60}, "Showcase: sprites, UI and joystick", 36);
    title->bold = true;
    title->effect = TextEffect::Outline;
    title->effectDistance = {2, 2};
    Text* unicode = Label(scene, "unicode", root, {0.5f, 1}, {0, -92}, {900, 36},
                          "Unicode: Ünïcödé · Ελληνικά · Кириллица · ★ ♥ ✓", 22);
    unicode->effect = TextEffect::Shadow;
    unicode->effectDistance = {2, -2};
}

// A button, a toggle and a slider, each with its label.
void BuildControls(Scene& scene, Transform* root) {
    // A button at the lower right, where the attack button sits in a battle.
    Image* buttonImage =
        Panel(scene, "Button", root, {1, 0}, {-170, 110}, {220, 88}, {0.2f, 0.45f, 0.85f, 1});
    buttonImage->gameObject->AddComponent<Button>();
    Label(scene, "label", buttonImage->transform, {0.5f, 0.5f}, {0, 0}, {220, 88}, "Button", 30);

    // A toggle, switched on, at the upper left.
    Image* box = Panel(scene, "Toggle", root, {0, 1}, {80, -170}, {56, 56}, {0.92f, 0.92f, 0.92f, 1});
    Image* check =
        Panel(scene, "check", box->transform, {0.5f, 0.5f}, {0, 0}, {36, 36}, {0.15f, 0.65f, 0.25f, 1});
    // The tick covers the middle of the box. Letting rays through means a press there still
    // reaches the box, which carries the Toggle.
    check->raycastTarget = false;
    auto* toggle = box->gameObject->AddComponent<Toggle>();
    // Set before SetIsOn, so the toggle already has its tick when the state is applied.
    toggle->graphic = check;
    toggle->SetIsOn(true);
    // Anchored to the middle of the box's right edge: a centre at 150 and a width of 260 start the
    // text 20 units from the box.
    Label(scene, "label", box->transform, {1, 0.5f}, {150, 0}, {260, 56}, "Toggle (on)", 26, TextAlign::Left);

    // A slider at the upper right, at 0.6.
    Image* track = Panel(scene, "Slider", root, {1, 1}, {-250, -170}, {360, 20}, {0.35f, 0.35f, 0.4f, 1});
    // Starts with no size of its own; its extent is left to the slider that receives it as
    // fillRect.
    Image* fill = Panel(scene, "fill", track->transform, {0, 0}, {0, 0}, {0, 0}, {1, 0.6f, 0.15f, 1});
    fill->raycastTarget = false;
    Image* handle = Panel(scene, "handle", track->transform, {0, 0}, {0, 0}, {24, 0}, Color::White());
    handle->rectTransform()->SetSizeDelta({24, 28});
    auto* slider = track->gameObject->AddComponent<Slider>();
    // Both parts are connected before SetValue, so the starting value finds them in place. The
    // label below is fixed text and must be edited along with that value.
    slider->fillRect = fill->rectTransform();
    slider->handleRect = handle->rectTransform();
    slider->SetValue(0.6f);
    Label(scene, "label", track->transform, {0.5f, 0}, {0, -36}, {360, 36}, "Slider 0.6", 24);
}

// A skill icon under a cool-down mask, and the joystick.
void BuildFightPieces(Scene& scene, Transform* root) {
    // A skill icon under a cool-down mask that still covers 35 % of it.
    Image* icon = Panel(scene, "SkillIcon", root, {1, 0}, {-380, 110}, {120, 120}, Color::White());
    icon->sprite = Sprite::Create("Showcase/skill_icon");
    Image* mask =
        Panel(scene, "cooldown", icon->transform, {0.5f, 0.5f}, {0, 0}, {120, 120}, {0, 0, 0, 0.65f});
    // The fill method and amount take effect only on a Filled image. An amount of 0.35 is 126 of
    // the 360 degrees.
    mask->type = Image::Type::Filled;
    mask->fillMethod = Image::FillMethod::Radial360;
    mask->fillAmount = 0.35f;
    mask->raycastTarget = false;
    Label(scene, "label", icon->transform, {0.5f, 0}, {0, -24}, {200, 30}, "Radial 0.35", 22);

    // The joystick at its fixed place, knob pushed up and right to show it.
    VirtualJoystick* joystick = VirtualJoystick::Create(scene, root, Sprite::Create("Showcase/joystick_base"),
                                                        Sprite::Create("Showcase/joystick_knob"));
    // Moves the knob's transform directly, 50 units from its parent's origin (40 across, 30 up),
    // without simulating any touch.
    joystick->knobRect->transform->SetLocalPosition({40, 30});
    Label(scene, "label", joystick->baseRect->transform, {0.5f, 0}, {0, -24}, {260, 30}, "Joystick", 22);
}
}  // namespace

// All objects are created between BeginBuild and EndBuild, so an added builder belongs inside that
// pair. The canvas has to exist before the UI builders run, because they parent their widgets to
// its transform; the world sprites stay outside it.
void BuildShowcase(Scene& scene) {
    scene.BeginBuild();
    BuildWorld(scene);
    GameObject* canvasObject = scene.CreateObject("Canvas");
    canvasObject->AddComponent<Canvas>();
    Transform* root = &canvasObject->transform;
    BuildTitles(scene, root);
    BuildControls(scene, root);
    BuildFightPieces(scene, root);
    scene.EndBuild();
}
