#pragma once

class Canvas;
class RenderBackend;
class RenderSystem;

/// Draws the canvases over the world: registered as the render system's overlay while it lives.
/// Each root canvas (back to front by sorting order) draws its tree in hierarchy order, parents
/// before children and the first child behind its later siblings; inactive objects and disabled
/// subtrees are skipped, and so are disabled graphics (their children still draw).
class CanvasRenderer {
public:
    explicit CanvasRenderer(RenderSystem& system);
    ~CanvasRenderer();
    CanvasRenderer(const CanvasRenderer&) = delete;
    CanvasRenderer& operator=(const CanvasRenderer&) = delete;

    /// Every root canvas, into a frame already begun.
    static void DrawCanvases(RenderBackend& backend);
    static void DrawCanvas(RenderBackend& backend, const Canvas& canvas);

private:
    RenderSystem& system_;
    int overlay_;
};
