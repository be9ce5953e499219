#pragma once
#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "engine/render/Sprite.h"
#include "engine/ui/UiEvent.h"

class RectTransform;
class Scene;

/// The on-screen joystick: a base with a knob that follows the thumb within `radius`, read as a
/// direction. The object carrying it should cover the canvas (Create does that); the base is its
/// child (pivot at its centre) and the knob the base's child.
///
/// Placement: fixed, a press on the base starts a drag; dynamic, a press anywhere in the touch
/// area moves the base under the thumb. When not always shown, base and knob are hidden until a
/// drag starts and again on release. Switching the component off (SetEnabled(false)) ends any drag,
/// centres the knob and reads the axis as zero until it is switched on again.
///
/// It reads Input's pointer in its Update, so UI handlers that run in the event system earlier in
/// the frame can switch it off before a press reaches it.
class VirtualJoystick : public Component {
public:
    Weak<RectTransform> baseRect;
    Weak<RectTransform> knobRect;
    /// How far the knob travels from the base's centre, canvas units.
    float radius = 80;
    /// Knob distances up to this (canvas units) read as no direction.
    float deadZone = 10;
    /// Dynamic placement: a press in the touch area brings the base under the thumb.
    bool dynamic = false;
    /// The touch area for dynamic placement, as fractions of this object's rectangle (the
    /// canvas): by default its left half.
    Vector2 touchAreaMin{0, 0};
    Vector2 touchAreaMax{0.5f, 1};
    /// The base's rest position for fixed placement: anchored at this point of the canvas
    /// (fractions; (0, 0) is the lower left corner) with its centre this far from it, canvas units.
    Vector2 fixedAnchor{0, 0};
    Vector2 fixedOffset{200, 180};
    /// Base and knob are drawn with this alpha while not dragged (a joystick seen through while it
    /// waits over the action), fully while dragged.
    float restAlpha = 1;
    /// Draws a ring of `radius` around the base, for tuning.
    bool showDebugRadius = true;
    /// Called when the pointer that dragged the knob is released. Switching the joystick off
    /// during a drag ends it silently (it may be going away with its scene).
    UiEvent<> onMoveEnd;

    /// The direction of the drag with length 1, or (0, 0) inside the dead zone, while not
    /// dragged and while switched off.
    Vector2 GetAxis() const { return axis_; }
    bool isDragging() const { return dragging_; }

    /// Base and knob shown even while not dragged. Allowed at any time.
    bool alwaysShown() const { return alwaysShown_; }
    void SetAlwaysShown(bool on);
    /// Puts the base back at its rest position (fixedAnchor, fixedOffset).
    void ResetPlacement();

    /// A joystick with the given pictures under `canvas` (the canvas object), fixed, always shown,
    /// placed at its rest position.
    static VirtualJoystick* Create(Scene& scene, Transform* canvas, SpriteRef baseSprite,
                                   SpriteRef knobSprite);

    void Start() override;
    void Update() override;
    void OnEnable() override;
    void OnDisable() override;

private:
    bool TryBegin(Vector2 screen);
    void Follow(Vector2 screen);
    void End();
    void UpdateVisibility();

    Vector2 axis_;
    bool dragging_ = false;
    bool alwaysShown_ = true;
};
