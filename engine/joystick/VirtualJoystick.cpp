/*
 * Runs a drag in three steps: a press that TryBegin accepts sets dragging_, Follow places the knob
 * and derives axis_ from it each frame, and End clears both once the pointer is up.
 * UpdateVisibility works from dragging_ and alwaysShown_, so it has to run after either changes.
 * Update does nothing until both base and knob are set.
 */
#include "engine/joystick/VirtualJoystick.h"

#include "engine/core/Log.h"
#include "engine/core/Scene.h"
#include "engine/input/Input.h"
#include "engine/joystick/JoystickRadius.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/RectTransformUtility.h"

VirtualJoystick* VirtualJoystick::Create(Scene& scene, Transform* canvas, SpriteRef baseSprite,
                                         SpriteRef knobSprite) {
    GameObject* root = scene.CreateObject("Joystick", canvas);
    auto* area = root->AddComponent<RectTransform>();
    // Stretched over the whole canvas, because touchAreaMin and touchAreaMax are fractions of this
    // rectangle.
    area->SetAnchors({0, 0}, {1, 1});
    area->SetSizeDelta({0, 0});
    auto* joystick = root->AddComponent<VirtualJoystick>();

    GameObject* base = scene.CreateObject("Base", &root->transform);
    auto* baseRect = base->AddComponent<RectTransform>();
    // With radius 80 the base is 160 across and the knob 80, so the knob's centre can reach the
    // base's edge. Sizes are taken once here; a later change of radius does not resize the
    // pictures.
    baseRect->SetSizeDelta({joystick->radius * 2, joystick->radius * 2});
    base->AddComponent<Image>()->sprite = std::move(baseSprite);
    base->AddComponent<JoystickRadius>()->joystick = joystick;

    GameObject* knob = scene.CreateObject("Knob", &base->transform);
    auto* knobRect = knob->AddComponent<RectTransform>();
    knobRect->SetSizeDelta({joystick->radius, joystick->radius});
    knob->AddComponent<Image>()->sprite = std::move(knobSprite);

    joystick->baseRect = baseRect;
    joystick->knobRect = knobRect;
    joystick->ResetPlacement();
    return joystick;
}

void VirtualJoystick::SetAlwaysShown(bool on) {
    alwaysShown_ = on;
    UpdateVisibility();
}

void VirtualJoystick::ResetPlacement() {
    RectTransform* base = baseRect.Get();
    if (!base) return;
    base->SetAnchors(fixedAnchor, fixedAnchor);
    base->SetAnchoredPosition(fixedOffset);
}

void VirtualJoystick::Start() {
    if (!baseRect || !knobRect)
        Log::Warn("VirtualJoystick on '" + gameObject->name + "' has no base or knob: it reads nothing");
    UpdateVisibility();
}

void VirtualJoystick::Update() {
    if (!baseRect || !knobRect) return;
    const Vector2 screen = Canvas::WindowToScreenPoint(Input::pointerPosition());
    // An accepted press falls through to Follow in the same frame, so the axis can be set from the
    // first frame of a drag.
    if (Input::GetPointerDown() && !dragging_ && TryBegin(screen)) UpdateVisibility();
    if (!dragging_) return;
    if (Input::GetPointer()) {
        Follow(screen);
    } else {
        // Released (also when pressed and released within one frame): the last position counts.
        Follow(screen);
        End();
    }
}

void VirtualJoystick::OnEnable() { UpdateVisibility(); }

void VirtualJoystick::OnDisable() {
    // Cleared before UpdateVisibility, which would otherwise still treat the joystick as dragged.
    dragging_ = false;
    axis_ = {};
    if (RectTransform* knob = knobRect.Get()) knob->transform->SetLocalPosition({});
    UpdateVisibility();
}

// Decides whether a press starts a drag, and in dynamic mode moves the base to it. A refused press
// changes nothing.
bool VirtualJoystick::TryBegin(Vector2 screen) {
    RectTransform* base = baseRect.Get();
    RectTransform* area = RectTransform::Of(gameObject);
    Vector2 local;
    if (!area || !RectTransformUtility::ScreenPointToLocalPointInRectangle(*area, screen, local))
        return false;
    if (dynamic) {
        const CanvasRect r = area->rect();
        if (r.width <= 0 || r.height <= 0) return false;
        // On a 1280 wide area starting at x = -640, a press at local x -320 gives 0.25 and lies in
        // the default left half; one at 64 gives 0.55 and is refused.
        const Vector2 f{(local.x - r.x) / r.width, (local.y - r.y) / r.height};
        if (f.x < touchAreaMin.x || f.x > touchAreaMax.x || f.y < touchAreaMin.y || f.y > touchAreaMax.y)
            return false;
        // The point is local to this object, so it fits the base only as its direct child. The
        // base stays there after release until the next press or ResetPlacement.
        base->transform->SetLocalPosition(local);
    } else {
        if (!RectTransformUtility::RectangleContainsScreenPoint(*base, screen)) return false;
    }
    dragging_ = true;
    return true;
}

void VirtualJoystick::Follow(Vector2 screen) {
    RectTransform* base = baseRect.Get();
    Vector2 offset;
    if (!RectTransformUtility::ScreenPointToLocalPointInRectangle(*base, screen, offset)) return;
    // With radius 80, an offset of (60, 80) has length 100 and is cut to (48, 64), which reads as
    // the axis (0.6, 0.8). An offset of (6, 8) has length 10, not above the default dead zone, and
    // reads as (0, 0).
    if (offset.Magnitude() > radius) offset = offset.Normalized() * radius;
    knobRect->transform->SetLocalPosition(offset);
    axis_ = offset.Magnitude() > deadZone ? offset.Normalized() : Vector2{};
}

void VirtualJoystick::End() {
    dragging_ = false;
    axis_ = {};
    knobRect->transform->SetLocalPosition({});
    UpdateVisibility();
    // Invoked last, so listeners find the joystick already at rest.
    onMoveEnd.Invoke();
}

// Applies the drag state to both pictures. A new restAlpha takes effect only when this next runs.
void VirtualJoystick::UpdateVisibility() {
    RectTransform* base = baseRect.Get();
    if (!base) return;
    const bool shown = alwaysShown_ || dragging_;
    if (base->gameObject->activeSelf() != shown) base->gameObject->SetActive(shown);
    const float alpha = dragging_ ? 1 : restAlpha;
    for (RectTransform* part : {base, knobRect.Get()})
        if (auto* picture = part ? part->gameObject->GetComponent<Graphic>() : nullptr)
            picture->tint.a = alpha;
}
