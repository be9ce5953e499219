/*
 * Answers each query with a ray cast through the current EventSystem, limited to one canvas or
 * open to all of them.
 */
#include "foundation/IPointerOverUI.h"

#include "engine/core/Log.h"
#include "engine/input/Input.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/EventSystem.h"

namespace {
// A null `only` means every canvas, so the overload that takes a canvas must refuse null itself or
// it would widen the question.
bool AnyHit(Vector2 screen, const Canvas* only) {
    const EventSystem* events = EventSystem::current();
    if (!events) {
        Log::Warn("IPointerOverUI: no EventSystem; the pointer counts as over nothing");
        return false;
    }
    return !events->RaycastAll(screen, only).empty();
}
}  // namespace

IPointerOverUI& IPointerOverUI::Instance() {
    static IPointerOverUI instance;
    return instance;
}

bool IPointerOverUI::IsPointerOverUIObject(const Canvas* canvas, Vector2 screenPosition) const {
    if (!canvas) {
        Log::Warn("IPointerOverUI: no canvas given");
        return false;
    }
    return AnyHit(screenPosition, canvas);
}

bool IPointerOverUI::IsPointerOverUIObject() const {
    // The ray cast takes letterboxed screen points, so the window position is converted first.
    return AnyHit(Canvas::WindowToScreenPoint(Input::pointerPosition()), nullptr);
}

bool IPointerOverUI::IsPointerOverUIObject(float x, float y) const { return AnyHit({x, y}, nullptr); }
