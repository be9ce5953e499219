#pragma once
#include <cstdint>
#include <vector>

#include "engine/core/Color.h"
#include "engine/core/Component.h"

class Canvas;
class RectTransform;
class RenderBackend;

/// Something drawn on a canvas over its object's RectTransform (an image, a text). Graphics are
/// what pointer ray casts hit.
class Graphic : public Component {
public:
    Graphic();
    ~Graphic() override;

    /// `component` as a graphic; nullptr when it is none. Cheaper than a dynamic_cast, for walks
    /// over every component of a canvas.
    static Graphic* Cast(const Component* component) {
        const uint32_t slot = component->Slot();
        Graphic* g = bySlot_ && slot < bySlot_->size() ? (*bySlot_)[slot] : nullptr;
        return g == component ? g : nullptr;
    }

    /// Multiplies the picture or text; alpha fades it.
    Color color = Color::White();
    /// Pointer ray casts hit this graphic; off, they pass through to whatever lies behind.
    bool raycastTarget = true;
    /// Multiplies color too; buttons, toggles and sliders set it to show pressed and disabled states.
    Color tint = Color::White();

    /// The object's RectTransform; nullptr when it has none (then nothing is drawn or hit).
    RectTransform* rectTransform() const;
    /// The root canvas above this object; nullptr outside a canvas.
    Canvas* canvas() const;
    /// color times tint.
    Color drawColor() const;

    /// True when a point (canvas units of `canvasSpace`, the canvas object's transform) hits
    /// this graphic: inside its rectangle and accepted by IsRaycastLocationValid. Ignores
    /// raycastTarget and activation (the ray cast checks those).
    bool Raycast(const Transform& canvasSpace, Vector2 canvasPoint) const;
    /// Asked for points inside the rectangle, in the object's local units (relative to its pivot).
    /// Override for hit areas of other shapes.
    virtual bool IsRaycastLocationValid(Vector2 /*localPoint*/) const { return true; }

    /// Draws the graphic; `canvasSpace` is the canvas object's transform. Called by CanvasRenderer.
    virtual void Draw(RenderBackend& backend, const Transform& canvasSpace) = 0;

    void Awake() override;

private:
    // The live graphics by their object slot. A plain pointer, like the slots' own table, so it
    // outlives every graphic.
    inline static std::vector<Graphic*>* bySlot_ = nullptr;
};
