#pragma once
#include <cstdint>

#include "engine/core/Color.h"
#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Math.h"

/// An orthographic camera looking at the world from its transform's position (rotation and scale
/// are ignored). Its view always has the design area's shape (16:9) and fills the letterboxed
/// area of the output. Screen points are output pixels of that area, origin at its bottom left,
/// y up (see Letterbox.h); viewport points go from (0, 0) bottom left to (1, 1) top right.
class Camera : public Component {
public:
    /// Half the view's height in world units.
    float orthographicSize = 5;
    /// Fills the design area before the world is drawn.
    Color backgroundColor{0.19f, 0.3f, 0.47f, 1};

    /// The camera that draws the world: the first enabled camera on an active object tagged
    /// "MainCamera", else the first enabled one; nullptr when there is none.
    static Camera* main() {
        if (keptTagChanges_ == GameObjectTag::changes() && (!kept_ || !kept_->gameObject->IsDestroying()))
            return kept_;
        return FindMain();
    }

    /// Width over height of the view.
    static constexpr float aspect = 1280.0f / 720.0f;
    /// Half the view's width in world units.
    float halfWidth() const { return orthographicSize * aspect; }

    /// Conversions for the current output size (Screen).
    Vector2 WorldToScreenPoint(Vector2 world) const;
    Vector2 ScreenToWorldPoint(Vector2 screen) const;
    Vector2 WorldToViewportPoint(Vector2 world) const;
    Vector2 ViewportToWorldPoint(Vector2 viewport) const;
    /// World x of the view's left edge (screen x 0) and right edge (screen x at the width), as
    /// ScreenToWorldPoint gives them, for the many in-view checks of a frame.
    void ViewEdgesX(float& left, float& right) const;
    /// World point to design pixels (top left origin, y down): where RenderBackend draws it.
    Vector2 WorldToDesignPoint(Vector2 world) const;
    /// Design pixels per world unit at the current size.
    float designPixelsPerUnit() const;

    void OnEnable() override;
    void OnDisable() override;

private:
    static Camera* FindMain();

    // The last answer of main(). It holds until a camera is enabled or disabled (which activating or
    // deactivating its object, destroying it and loading a scene all do) or a tag changes, or until
    // the answer is marked for destroying; nothing else changes what the search finds. A camera is
    // always disabled before it is freed, so the kept one never outlives it.
    static constexpr uint64_t kForgotten = UINT64_MAX;
    static inline Camera* kept_ = nullptr;
    static inline uint64_t keptTagChanges_ = kForgotten;
};
