#include "engine/ui/CanvasRenderer.h"

#include "engine/render/RenderSystem.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Graphic.h"

namespace {
void DrawTree(RenderBackend& backend, const Transform& t, const Transform& canvasSpace) {
    if (!t.gameObject->activeSelf()) return;
    // Index loops: drawing never changes the tree, but a graphic may size itself on first draw.
    const auto& components = t.gameObject->components();
    for (size_t i = 0; i < components.size(); ++i)
        if (auto* g = dynamic_cast<Graphic*>(components[i].get()); g && g->enabled())
            g->Draw(backend, canvasSpace);
    for (const Transform* child : t.children()) DrawTree(backend, *child, canvasSpace);
}
}  // namespace

CanvasRenderer::CanvasRenderer(RenderSystem& system)
    : system_(system), overlay_(system.AddOverlay([](RenderBackend& backend) { DrawCanvases(backend); })) {}

CanvasRenderer::~CanvasRenderer() { system_.RemoveOverlay(overlay_); }

void CanvasRenderer::DrawCanvases(RenderBackend& backend) {
    for (Canvas* canvas : Canvas::RootCanvases()) DrawCanvas(backend, *canvas);
}

void CanvasRenderer::DrawCanvas(RenderBackend& backend, const Canvas& canvas) {
    DrawTree(backend, *canvas.transform, *canvas.transform);
}
