#pragma once
#include "engine/core/EngineSystem.h"

class Engine;
class RenderBackend;
class RenderSystem;

/// A panel over everything that shows how long the last frames took (p50 and p95 of the last 300)
/// and which part of the frame spent it. F3 shows and hides it. Add it after the input system, so
/// the key is seen in the frame it is pressed.
class FrameTimeOverlay : public EngineSystem {
public:
    FrameTimeOverlay(const Engine& engine, RenderSystem& render);
    ~FrameTimeOverlay() override;
    FrameTimeOverlay(const FrameTimeOverlay&) = delete;
    FrameTimeOverlay& operator=(const FrameTimeOverlay&) = delete;

    bool shown = false;

    void BeginFrame() override;

private:
    void Draw(RenderBackend& backend) const;

    const Engine& engine_;
    RenderSystem& render_;
    int overlay_ = 0;
};
