#pragma once
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "engine/ui/CanvasRect.h"

class Camera;

/// The root of a UI tree, drawn over the world. Its area is the design size, 1280 x 720 canvas
/// units, and it is scaled with the letterboxed window, so one canvas unit is one design pixel.
/// Canvas points are in the canvas object's local units: origin at the canvas centre, y up, x from
/// -640 to 640 and y from -360 to 360. Keep the canvas object unscaled at the origin; its children
/// are ordinary objects with a RectTransform, drawn in hierarchy order (first child behind).
class Canvas : public Component {
public:
    // A canvas coming or going changes the rectangles laid out in it.
    Canvas();
    ~Canvas() override;

    static constexpr float designWidth = 1280;
    static constexpr float designHeight = 720;
    /// The canvas' rectangle in its own units.
    static CanvasRect designRect() {
        return {-designWidth / 2, -designHeight / 2, designWidth, designHeight};
    }

    /// Canvases with a higher order draw later (in front) and take pointer hits first.
    int sortingOrder = 0;

    /// Screen points are output pixels of the letterboxed area, origin bottom left, y up (as
    /// Camera::WorldToScreenPoint gives them), for the current output size (Screen).
    static Vector2 ScreenToCanvasPoint(Vector2 screen);
    static Vector2 CanvasToScreenPoint(Vector2 canvasPoint);
    /// Window pixels (top left origin, y down: where Input reports the pointer) to screen points.
    static Vector2 WindowToScreenPoint(Vector2 window);
    /// A world point as `camera` shows it, in canvas units.
    static Vector2 WorldToCanvasPoint(const Camera& camera, Vector2 world);
    /// The same point in this canvas' own local units (it may sit inside an outer canvas).
    Vector2 WorldToLocalPoint(const Camera& camera, Vector2 world) const;
    /// A screen point in this canvas' own local units.
    Vector2 ScreenToLocalPoint(Vector2 screen) const;
    /// A canvas point in design pixels (top left origin, y down), where the drawing backend puts it.
    static Vector2 CanvasToDesignPoint(Vector2 canvasPoint);

    /// The outermost canvas on `t` or above it; nullptr outside any canvas.
    static Canvas* RootOf(const Transform& t);
    /// Enabled canvases on active objects that have no canvas above them, back to front.
    static std::vector<Canvas*> RootCanvases();

    void OnEnable() override;
    void OnDisable() override;

private:
    // A point on the root canvas in this nested canvas' units. Never inline: the walk up it takes
    // would make every conversion of a root canvas pay for saving its registers.
    [[gnu::noinline]] Vector2 FromRoot(Vector2 onRoot) const;

    static inline std::vector<Weak<Canvas>> enabled_;
};
