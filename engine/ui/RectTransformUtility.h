#pragma once
#include "engine/core/Math.h"

class Camera;
class RectTransform;

/// Conversions between screen points (output pixels of the letterboxed area, origin bottom left,
/// y up) and UI rectangles.
class RectTransformUtility {
public:
    /// The screen point in `rect`'s local units (relative to its pivot). False, leaving `local`
    /// alone, when the rectangle is on no canvas.
    static bool ScreenPointToLocalPointInRectangle(const RectTransform& rect, Vector2 screen, Vector2& local);
    /// True when the screen point lies inside the rectangle.
    static bool RectangleContainsScreenPoint(const RectTransform& rect, Vector2 screen);
    /// A world point as `camera` shows it, in `rect`'s local units; false when off any canvas.
    static bool WorldPointToLocalPointInRectangle(const RectTransform& rect, const Camera& camera,
                                                  Vector2 world, Vector2& local);
    /// Where the centre of `rect` appears in the window (pixels from the top left, where Input
    /// reports the pointer): the point a finger presses to press it. False when it is on no canvas.
    static bool CentreToWindowPoint(const RectTransform& rect, Vector2& window);
    /// Where the pivot of `rect` appears on the screen; (0, 0) when it is on no canvas.
    static Vector2 PivotToScreenPoint(const RectTransform& rect);
};
