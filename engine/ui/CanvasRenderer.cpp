#include "engine/ui/CanvasRenderer.h"

#include <algorithm>

#include "engine/render/RenderBackend.h"
#include "engine/render/RenderSystem.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/RectMask2D.h"
#include "engine/ui/RectTransform.h"

namespace {
void DrawTree(RenderBackend& backend, const Transform& t, const Transform& canvasSpace) {
    if (!t.gameObject->activeSelf()) return;
    // A panel shrunk to nothing (a bag or a result panel waiting to grow in) shows nothing of its
    // tree; skipping it keeps its pictures and texts from being loaded before they are seen.
    if (t.localScale().x == 0 || t.localScale().y == 0) return;
    // Index loops: drawing never changes the tree, but a graphic may size itself on first draw.
    const auto& components = t.gameObject->components();
    for (size_t i = 0; i < components.size(); ++i)
        if (auto* g = dynamic_cast<Graphic*>(components[i].get()); g && g->enabled())
            g->Draw(backend, canvasSpace);
    const auto* mask = t.gameObject->GetComponent<RectMask2D>();
    const RectTransform* maskRect = mask && mask->enabled() ? RectTransform::Of(t.gameObject) : nullptr;
    if (maskRect) {
        // The children are clipped to the box around the mask's corners, in design pixels.
        Vector2 low{1e9f, 1e9f}, high{-1e9f, -1e9f};
        for (Vector2 corner : maskRect->CornersIn(canvasSpace)) {
            const Vector2 d = Canvas::CanvasToDesignPoint(corner);
            low = {std::min(low.x, d.x), std::min(low.y, d.y)};
            high = {std::max(high.x, d.x), std::max(high.y, d.y)};
        }
        backend.PushClip({low.x, low.y, high.x - low.x, high.y - low.y});
    }
    for (const Transform* child : t.children()) DrawTree(backend, *child, canvasSpace);
    if (maskRect) backend.PopClip();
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
