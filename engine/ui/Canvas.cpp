/*
 * Converts points between screen, canvas and design units and keeps the list of enabled canvases.
 * Static conversions work in the root canvas' units; the Local ones go on through FromRoot when
 * the canvas is nested. OnEnable and OnDisable maintain the list that RootCanvases filters and
 * sorts for drawing.
 */
#include "engine/ui/Canvas.h"

#include <algorithm>

#include "engine/render/Camera.h"
#include "engine/render/Screen.h"
#include "engine/ui/RectTransform.h"

// At scale 1.5, screen point (1920, 1080) becomes (1280 - 640, 720 - 360) = (640, 360), the top
// right corner.
Vector2 Canvas::ScreenToCanvasPoint(Vector2 screen) {
    const float scale = Screen::letterbox().scale;
    return {screen.x / scale - designWidth / 2, screen.y / scale - designHeight / 2};
}

Vector2 Canvas::CanvasToScreenPoint(Vector2 p) {
    const float scale = Screen::letterbox().scale;
    return {(p.x + designWidth / 2) * scale, (p.y + designHeight / 2) * scale};
}

Vector2 Canvas::WindowToScreenPoint(Vector2 window) { return Screen::letterbox().WindowToScreen(window); }

Vector2 Canvas::WorldToCanvasPoint(const Camera& camera, Vector2 world) {
    return ScreenToCanvasPoint(camera.WorldToScreenPoint(world));
}

Vector2 Canvas::WorldToLocalPoint(const Camera& camera, Vector2 world) const {
    return ScreenToLocalPoint(camera.WorldToScreenPoint(world));
}

Vector2 Canvas::ScreenToLocalPoint(Vector2 screen) const {
    const Vector2 onRoot = ScreenToCanvasPoint(screen);
    // A canvas at the top of its tree is its own root: no walk up for it (the usual case).
    return transform->parent() ? FromRoot(onRoot) : onRoot;
}

Vector2 Canvas::FromRoot(Vector2 onRoot) const {
    const Canvas* root = RootOf(*transform);
    if (!root || root == this) return onRoot;
    // Goes through world space, so the transforms of everything between the two canvases are
    // accounted for.
    return transform->InverseTransformPoint(root->transform->TransformPoint(onRoot));
}

// The top left corner (-640, 360) becomes (0, 0).
Vector2 Canvas::CanvasToDesignPoint(Vector2 p) { return {p.x + designWidth / 2, designHeight / 2 - p.y}; }

Canvas* Canvas::RootOf(const Transform& t) {
    Canvas* found = nullptr;
    for (const Transform* p = &t; p; p = p->parent())
        if (auto* c = p->gameObject->GetComponent<Canvas>()) found = c;
    return found;
}

std::vector<Canvas*> Canvas::RootCanvases() {
    std::vector<Canvas*> out;
    for (const Weak<Canvas>& w : enabled_) {
        Canvas* c = w.Get();
        if (!c || !c->isActiveAndEnabled()) continue;
        const Transform* parent = c->transform->parent();
        // Searched from the parent, so the canvas cannot count as its own outer one.
        if (parent && parent->gameObject->GetComponentInParent<Canvas>()) continue;
        out.push_back(c);
    }
    // Stable: canvases of one order keep the order they were enabled in.
    std::stable_sort(out.begin(), out.end(),
                     [](Canvas* a, Canvas* b) { return a->sortingOrder < b->sortingOrder; });
    return out;
}

Canvas::Canvas() { RectTransform::ForgetAll(); }
Canvas::~Canvas() { RectTransform::ForgetAll(); }

void Canvas::OnEnable() { enabled_.push_back(this); }

void Canvas::OnDisable() {
    // Also sweeps out entries whose canvas has been destroyed.
    std::erase_if(enabled_, [this](const Weak<Canvas>& w) { return !w || w.Get() == this; });
}
