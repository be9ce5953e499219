#pragma once
#include <functional>
#include <vector>

#include "engine/core/EngineSystem.h"

class Camera;
class RenderBackend;
class SpriteRenderer;

/// Draws the world each frame: the enabled sprite renderers sorted by layer, order in layer and
/// creation, as seen by Camera::main(), then the overlays (the UI canvas) over it.
class RenderSystem : public EngineSystem {
public:
    /// Without a backend nothing is drawn (headless runs that take no pictures).
    explicit RenderSystem(RenderBackend* backend = nullptr) : backend_(backend) {}

    RenderBackend* backend() const { return backend_; }
    void SetBackend(RenderBackend* backend) { backend_ = backend; }

    /// Something drawn over the world every frame, in design pixels. Overlays draw in the order
    /// they were added. Returns an id for RemoveOverlay.
    using Overlay = std::function<void(RenderBackend&)>;
    int AddOverlay(Overlay draw);
    void RemoveOverlay(int id);

    /// BeginFrame, the world, the overlays, EndFrame.
    void Render() override;

    /// The world only, into a frame already begun; for tools and benchmarks.
    void DrawWorld(RenderBackend& backend, const Camera& camera);
    /// The renderers in drawing order, as the last DrawWorld drew them.
    const std::vector<SpriteRenderer*>& lastDrawOrder() const { return order_; }

private:
    void DrawSprite(RenderBackend& backend, const Camera& camera, const SpriteRenderer& renderer);

    RenderBackend* backend_;
    std::vector<std::pair<int, Overlay>> overlays_;
    int nextOverlayId_ = 1;
    std::vector<SpriteRenderer*> order_;
};
