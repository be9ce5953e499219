/*
 * Builds the debug ring as a flat band of triangles in design space on each Draw call, reading the
 * radius from the joystick it is linked to, so a changed radius shows at the next draw.
 */
#include "engine/joystick/JoystickRadius.h"

#include <cmath>
#include <vector>

#include "engine/joystick/VirtualJoystick.h"
#include "engine/render/RenderBackend.h"
#include "engine/ui/Canvas.h"

JoystickRadius::JoystickRadius() {
    raycastTarget = false;
    color = {1, 1, 1, 0.6f};
}

void JoystickRadius::Draw(RenderBackend& backend, const Transform& canvasSpace) {
    const VirtualJoystick* j = joystick.Get();
    if (!j || !j->showDebugRadius || j->radius <= 0) return;
    constexpr int segments = 48;
    const Color c = drawColor();
    auto at = [&](float r, int i) {
        const float a = 2 * Mathf::PI * static_cast<float>(i) / segments;
        const Vector2 local{r * std::cos(a), r * std::sin(a)};
        return Vertex{
            Canvas::CanvasToDesignPoint(canvasSpace.InverseTransformPoint(transform->TransformPoint(local))),
            c,
            {}};
    };
    std::vector<Vertex> v;
    v.reserve(segments * 6);
    // The band straddles the radius: radius 80 and thickness 2 give 79 to 81.
    const float inner = j->radius - thickness / 2, outer = j->radius + thickness / 2;
    for (int i = 0; i < segments; ++i) {
        const Vertex a = at(inner, i), b = at(outer, i), c2 = at(outer, i + 1), d = at(inner, i + 1);
        // Two triangles share the diagonal a to c2, so 48 segments make 288 vertices; the last
        // segment ends at a full turn, which closes the ring.
        v.insert(v.end(), {a, b, c2, a, c2, d});
    }
    backend.DrawTriangles(NoTexture, v);
}
