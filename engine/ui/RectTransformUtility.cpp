/*
 * Converts points between the screen, a camera's world, the window and a rectangle's local units,
 * using the transform of the rectangle's outermost canvas as the space in between. The conversions
 * first fetch that transform through CanvasSpace and stop before touching their output when there
 * is none. Canvas then does the step between canvas and screen or world, and RectTransform the
 * step between canvas and rectangle.
 */
#include "engine/ui/RectTransformUtility.h"

#include "engine/render/Screen.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"

namespace {
const Transform* CanvasSpace(const RectTransform& rect) {
    const Canvas* canvas = rect.canvas();
    return canvas ? canvas->transform : nullptr;
}
}  // namespace

bool RectTransformUtility::ScreenPointToLocalPointInRectangle(const RectTransform& rect, Vector2 screen,
                                                              Vector2& local) {
    const Transform* space = CanvasSpace(rect);
    if (!space) return false;
    local = rect.PointFrom(*space, Canvas::ScreenToCanvasPoint(screen));
    return true;
}

bool RectTransformUtility::CentreToWindowPoint(const RectTransform& rect, Vector2& window) {
    const Transform* space = CanvasSpace(rect);
    if (!space) return false;
    Vector2 centre{};
    // The mean of the corners is the centre under rotation and scale too: (0, 0), (4, 0), (4, 2),
    // (0, 2) give (2, 1).
    for (Vector2 corner : rect.CornersIn(*space)) centre = centre + corner * 0.25f;
    window = Screen::letterbox().DesignToWindow(Canvas::CanvasToDesignPoint(centre));
    return true;
}

bool RectTransformUtility::RectangleContainsScreenPoint(const RectTransform& rect, Vector2 screen) {
    Vector2 local;
    // The conversion must stay left of the &&: `local` is unset when it fails.
    return ScreenPointToLocalPointInRectangle(rect, screen, local) && rect.rect().Contains(local);
}

bool RectTransformUtility::WorldPointToLocalPointInRectangle(const RectTransform& rect, const Camera& camera,
                                                             Vector2 world, Vector2& local) {
    const Transform* space = CanvasSpace(rect);
    if (!space) return false;
    local = rect.PointFrom(*space, Canvas::WorldToCanvasPoint(camera, world));
    return true;
}

Vector2 RectTransformUtility::PivotToScreenPoint(const RectTransform& rect) {
    const Transform* space = CanvasSpace(rect);
    if (!space) return {};
    return Canvas::CanvasToScreenPoint(space->InverseTransformPoint(rect.transform->position()));
}
