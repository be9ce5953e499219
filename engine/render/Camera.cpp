/*
 * Picks the camera that draws the world and converts points between world, viewport, screen and
 * design space. OnEnable and OnDisable maintain a shared list of enabled cameras and invalidate
 * the remembered pick, so the next main() searches the list again. Point conversions pass through
 * viewport coordinates, where the camera's position and size enter; screen and design points only
 * scale or flip that result.
 */
#include "engine/render/Camera.h"

#include <algorithm>
#include <vector>

#include "engine/core/GameObjectTag.h"
#include "engine/core/Transform.h"
#include "engine/render/Screen.h"

namespace {
// A static inside a function is built on first use, so it does not depend on the initialisation
// order of other files.
std::vector<Weak<Camera>>& EnabledCameras() {
    static std::vector<Weak<Camera>> cameras;
    return cameras;
}

// A size of zero or less would divide by zero; keep the view tiny instead.
float SafeSize(float size) { return std::max(size, 1e-4f); }
}  // namespace

// A tagged camera ends the search; otherwise the earliest enabled one stands. A null answer is
// remembered too, so having no camera does not cost a search per call.
Camera* Camera::FindMain() {
    Camera* answer = nullptr;
    for (const Weak<Camera>& weak : EnabledCameras()) {
        Camera* camera = weak.Get();
        if (!camera || !camera->isActiveAndEnabled()) continue;
        if (camera->gameObject->CompareTag("MainCamera")) {
            answer = camera;
            break;
        }
        if (!answer) answer = camera;
    }
    kept_ = answer;
    keptTagChanges_ = GameObjectTag::changes();
    return answer;
}

void Camera::OnEnable() {
    // No real tag count is expected to reach this value, so the comparison in main() fails and
    // FindMain runs.
    keptTagChanges_ = kForgotten;
    auto& cameras = EnabledCameras();
    // Removing an existing entry first prevents duplicates and puts a re-enabled camera at the end
    // of the order.
    std::erase_if(cameras, [this](const Weak<Camera>& c) { return !c || c == this; });
    cameras.emplace_back(this);
}

void Camera::OnDisable() {
    keptTagChanges_ = kForgotten;
    std::erase_if(EnabledCameras(), [this](const Weak<Camera>& c) { return !c || c == this; });
}

// With size 5 and the camera at the origin, world y 5 gives 5 / 10 + 0.5 = 1, the top edge, and y
// 0 gives 0.5.
Vector2 Camera::WorldToViewportPoint(Vector2 world) const {
    Vector2 centre = transform->position();
    float size = SafeSize(orthographicSize);
    return {(world.x - centre.x) / (2 * size * aspect) + 0.5f, (world.y - centre.y) / (2 * size) + 0.5f};
}

Vector2 Camera::ViewportToWorldPoint(Vector2 viewport) const {
    Vector2 centre = transform->position();
    float size = SafeSize(orthographicSize);
    return {centre.x + (viewport.x - 0.5f) * 2 * size * aspect, centre.y + (viewport.y - 0.5f) * 2 * size};
}

void Camera::ViewEdgesX(float& left, float& right) const {
    const float centre = transform->position().x;
    const float size = SafeSize(orthographicSize);
    const float width = Screen::width();
    // ScreenToWorldPoint's own arithmetic, with the camera's place read once for both edges.
    const auto at = [&](float screenX) { return centre + (screenX / width - 0.5f) * 2 * size * aspect; };
    left = at(0);
    right = at(width);
}

Vector2 Camera::WorldToScreenPoint(Vector2 world) const {
    Vector2 v = WorldToViewportPoint(world);
    return {v.x * Screen::width(), v.y * Screen::height()};
}

Vector2 Camera::ScreenToWorldPoint(Vector2 screen) const {
    return ViewportToWorldPoint({screen.x / Screen::width(), screen.y / Screen::height()});
}

Vector2 Camera::WorldToDesignPoint(Vector2 world) const {
    Vector2 v = WorldToViewportPoint(world);
    // Viewport y points up and design y down, hence 1 - v.y.
    return {v.x * Letterbox::designWidth, (1 - v.y) * Letterbox::designHeight};
}

float Camera::designPixelsPerUnit() const {
    // Size 5 shows 10 units over 720 design pixels, so 72 pixels per unit.
    return Letterbox::designHeight / (2 * SafeSize(orthographicSize));
}
