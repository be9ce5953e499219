#pragma once
#include <algorithm>
#include <vector>

#include "engine/core/Scene.h"
#include "engine/joystick/VirtualJoystick.h"
#include "engine/render/Camera.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Selectable.h"

/// The fight in view, measured alike in every mode: where the player sees a foe (canvas units of
/// the 1280 x 720 design) against the rectangles of the controls shown at that moment. A foe under
/// an opaque control is hidden from the player; under a translucent one it is only seen through.
namespace ControlCover {

/// The share of sampled foe positions that may lie under an opaque control.
inline constexpr double kMostUnderOpaque = 0.15;
/// A control drawn at rest with at least this alpha hides what is behind it.
inline constexpr float kOpaqueAlpha = 0.9f;
inline constexpr float kSampleEvery = 0.25f;  // seconds of game time

struct Box {
    float left, bottom, right, top;
    bool Holds(Vector2 p) const { return left <= p.x && p.x <= right && bottom <= p.y && p.y <= top; }
    bool Overlaps(const Box& o) const {
        return left < o.right && o.left < right && bottom < o.top && o.bottom < top;
    }
};

struct Control {
    Box box;
    bool opaque;
};

/// The rectangle `rect` covers on the canvas.
inline Box BoxOf(const RectTransform& rect, const Transform& canvas) {
    const auto corners = rect.CornersIn(canvas);
    Box b{corners[0].x, corners[0].y, corners[0].x, corners[0].y};
    for (const Vector2& c : corners) {
        b.left = std::min(b.left, c.x);
        b.right = std::max(b.right, c.x);
        b.bottom = std::min(b.bottom, c.y);
        b.top = std::max(b.top, c.y);
    }
    return b;
}

/// Every control the player sees now: the buttons and toggles shown on the canvas, and the
/// joystick's base. The alpha it is drawn with tells whether it hides what lies behind it.
inline std::vector<Control> ShownControls(Scene& scene, const Transform& canvas) {
    std::vector<Control> out;
    for (Component* c : scene.components()) {
        const Graphic* picture = nullptr;
        if (auto* control = dynamic_cast<Selectable*>(c); control && control->isActiveAndEnabled())
            picture = control->targetGraphic.Get();
        else if (auto* stick = dynamic_cast<VirtualJoystick*>(c); stick && stick->isActiveAndEnabled())
            if (RectTransform* base = stick->baseRect.Get(); base && base->gameObject->activeInHierarchy())
                picture = base->gameObject->GetComponent<Graphic>();
        if (!picture || !picture->isActiveAndEnabled()) continue;
        const RectTransform* rect = RectTransform::Of(picture->gameObject);
        if (!rect) continue;
        out.push_back({BoxOf(*rect, canvas), picture->drawColor().a >= kOpaqueAlpha});
    }
    return out;
}

/// Foe positions seen on the screen, and how many of them lay under an opaque control and under any.
struct Tally {
    int samples = 0;
    int underOpaque = 0;
    int underAny = 0;
    double Share(int n) const { return samples ? static_cast<double>(n) / samples : 0; }
    double OpaqueShare() const { return Share(underOpaque); }
    double AnyShare() const { return Share(underAny); }

    /// Counts a foe standing at `world` through `camera`, unless it is off the screen.
    void Add(const Camera& camera, Vector2 world, const std::vector<Control>& controls) {
        const Vector2 seen = Canvas::WorldToCanvasPoint(camera, world);
        const Box screen{-Canvas::designWidth / 2, -Canvas::designHeight / 2, Canvas::designWidth / 2,
                         Canvas::designHeight / 2};
        if (!screen.Holds(seen)) return;
        ++samples;
        bool opaque = false, any = false;
        for (const Control& control : controls) {
            if (!control.box.Holds(seen)) continue;
            any = true;
            opaque = opaque || control.opaque;
        }
        underOpaque += opaque;
        underAny += any;
    }
};

}  // namespace ControlCover
