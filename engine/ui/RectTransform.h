#pragma once
#include <array>
#include <cstdint>

#include "engine/core/Component.h"
#include "engine/ui/CanvasRect.h"

class Canvas;

/// The rectangle of a UI object, laid out in its parent's rectangle. Units are canvas units
/// (the canvas is 1280 x 720 of them), y up.
///
/// Anchors are fractions of the parent's rectangle: both at (0, 0) pin the object to the parent's
/// lower left corner, (0.5, 0.5) to its centre, min (0, 0) and max (1, 1) stretch it over the whole
/// parent. The pivot is a fraction of the object's own rectangle; the anchored position is the
/// pivot's offset from the anchor point (for stretched anchors, the point between them chosen by
/// the pivot). The size is the anchors' span of the parent plus sizeDelta.
///
/// The transform's local position remains the pivot's place relative to the parent's pivot, so
/// tweens, Translate and SetParent work on UI objects as on any other; the anchored position is
/// read and written through it. Changing anchors, pivot or size keeps the anchored positions of
/// this object and of everything under it.
///
/// The rectangle, the canvas and the corners are kept until something they depend on changes: this
/// transform or one above it (its change stamp), the space asked for, the anchors, pivot or size
/// of this rectangle or of one above it, or a rectangle or canvas coming or going.
class RectTransform : public Component {
public:
    RectTransform() { ForgetAll(); }
    ~RectTransform() override { ForgetAll(); }

    Vector2 anchorMin() const { return anchorMin_; }
    Vector2 anchorMax() const { return anchorMax_; }
    Vector2 pivot() const { return pivot_; }
    Vector2 sizeDelta() const { return sizeDelta_; }
    void SetAnchorMin(Vector2 a);
    void SetAnchorMax(Vector2 a);
    /// Both anchors at once (SetAnchors(p, p) pins the object to one point of the parent).
    void SetAnchors(Vector2 min, Vector2 max);
    void SetPivot(Vector2 p);
    void SetSizeDelta(Vector2 d);

    Vector2 anchoredPosition() const;
    void SetAnchoredPosition(Vector2 p);

    /// Width and height in canvas units (before any transform scale).
    Vector2 size() const;
    /// Sets sizeDelta so that the size becomes `s` with the current anchors.
    void SetSize(Vector2 s);

    /// The rectangle in this object's local units, relative to its pivot.
    CanvasRect rect() const;
    /// The parent's rectangle in the parent's local units: the parent's RectTransform, the canvas
    /// when the parent is one, otherwise an empty rectangle at the parent's origin.
    CanvasRect parentRect() const;

    /// The rectangle's corners in the local units of `space` (usually the canvas object), in the
    /// order bottom left, bottom right, top right, top left, with every scale and rotation between.
    std::array<Vector2, 4> CornersIn(const Transform& space) const;
    /// A point given in `space` (the canvas) in this object's local units.
    Vector2 PointFrom(const Transform& space, Vector2 point) const;
    /// The outermost canvas on this object or above it; nullptr outside any canvas.
    Canvas* canvas() const;

    /// Every rectangle forgets what it kept: a rectangle or a canvas came or went, which may change
    /// the rectangle that those under it are laid out in.
    static void ForgetAll() { ++layouts_; }
    /// Moves on whenever any rectangle's anchors, pivot or size change or a rectangle or canvas comes
    /// or goes. With the change stamp of a transform it tells whether the rectangle's place on the
    /// screen may have moved: a place worked out from it holds while both stay.
    static uint64_t layoutChanges() { return layouts_ + reshapes_; }

    /// The RectTransform of an object, nullptr when it has none (or no object).
    static RectTransform* Of(const GameObject* object);

private:
    void Forget() const;
    // Forgets what was kept before the last ForgetAll or the transform's last change.
    void Refresh() const;
    Vector2 AnchorReference() const;
    template <class Change>
    void KeepingPositions(Change change);

    Vector2 anchorMin_{0.5f, 0.5f};
    Vector2 anchorMax_{0.5f, 0.5f};
    Vector2 pivot_{0.5f, 0.5f};
    Vector2 sizeDelta_{100, 100};

    mutable CanvasRect rect_{};
    mutable bool rectKnown_ = false;
    mutable Canvas* canvas_ = nullptr;
    mutable bool canvasKnown_ = false;
    mutable std::array<Vector2, 4> corners_{};
    mutable const Transform* cornersSpace_ = nullptr;  // nullptr while no corners are kept
    mutable uint64_t cornersSpaceStamp_ = 0;
    mutable uint64_t keptAt_ = 0;     // layouts_ when the kept values were good
    mutable uint64_t keptStamp_ = 0;  // the transform's change stamp then
    static inline uint64_t layouts_ = 0;
    static inline uint64_t reshapes_ = 0;  // anchors, pivots and sizes set
};
