/*
 * Turns the enabled sprite renderers into backend draw calls once per frame. Render opens the
 * frame, lets DrawWorld collect, sort and draw the sprites, runs the overlays on top and closes
 * the frame. DrawSprite works out each sprite's size in world units, places its four corners
 * through the transform and the camera, drops it when it is off screen, and picks a placeholder, a
 * plain copy or textured triangles. The backend is borrowed and has to outlive its use here.
 */
#include "engine/render/RenderSystem.h"

#include <algorithm>
#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/render/Camera.h"
#include "engine/render/Placeholder.h"
#include "engine/render/RenderBackend.h"
#include "engine/render/SpriteRenderer.h"

int RenderSystem::AddOverlay(Overlay draw) {
    int id = nextOverlayId_++;
    overlays_.emplace_back(id, std::move(draw));
    return id;
}

void RenderSystem::RemoveOverlay(int id) {
    // An unknown id removes nothing, and ids come from a rising counter, so a late removal does
    // not hit a newer overlay.
    std::erase_if(overlays_, [id](const auto& entry) { return entry.first == id; });
}

void RenderSystem::Render() {
    if (!backend_) return;
    Camera* camera = Camera::main();
    // Without a camera the frame is still opened on black, so the overlays are drawn and the frame
    // is ended as usual.
    backend_->BeginFrame(camera ? camera->backgroundColor : Color::Black());
    if (camera) DrawWorld(*backend_, *camera);
    // A copy, so an overlay may add or remove overlays while drawing.
    const auto overlays = overlays_;
    for (const auto& [id, draw] : overlays) draw(*backend_);
    backend_->EndFrame();
}

void RenderSystem::DrawWorld(RenderBackend& backend, const Camera& camera) {
    // The list stays filled after drawing for lastDrawOrder. Its plain pointers do not keep
    // renderers alive, so it must be read before any of them is destroyed.
    order_.clear();
    for (const Weak<SpriteRenderer>& weak : SpriteRenderer::enabledRenderers())
        if (SpriteRenderer* renderer = weak.Get(); renderer && renderer->sprite) order_.push_back(renderer);
    // std::sort is not stable and the enabled list is reordered by removals, so the creation index
    // is what keeps equal sprites from swapping places between frames.
    std::sort(order_.begin(), order_.end(), [](const SpriteRenderer* a, const SpriteRenderer* b) {
        if (a->sortingLayerID != b->sortingLayerID) return a->sortingLayerID < b->sortingLayerID;
        if (a->sortingOrder != b->sortingOrder) return a->sortingOrder < b->sortingOrder;
        return a->creationIndex() < b->creationIndex();
    });
    for (const SpriteRenderer* renderer : order_) DrawSprite(backend, camera, *renderer);
}

void RenderSystem::DrawSprite(RenderBackend& backend, const Camera& camera, const SpriteRenderer& renderer) {
    const Sprite& sprite = *renderer.sprite;
    if (renderer.color.a <= 0) return;
    TextureId texture = backend.LoadTexture(sprite.texture);
    Vector2 textureSize = backend.TextureSize(texture);

    // The region in picture pixels; a missing picture keeps the region's size, or a default body.
    float rx = sprite.x, ry = sprite.y, rw = sprite.width, rh = sprite.height;
    // The default body is multiplied by pixelsPerUnit here and divided by it below, so it comes
    // out as 1 by 1.2 world units at any scale.
    if (!sprite.hasRegion()) {
        rx = ry = 0;
        bool known = texture != NoTexture;
        rw = known ? textureSize.x : Placeholder::defaultSize.x * sprite.pixelsPerUnit;
        rh = known ? textureSize.y : Placeholder::defaultSize.y * sprite.pixelsPerUnit;
    }
    float width = rw / sprite.pixelsPerUnit, height = rh / sprite.pixelsPerUnit;
    // The pivot becomes the local origin. A 200 by 100 region at 100 pixels per unit with pivot
    // (0.5, 0) spans x from -1 to 1 and y from 0 to 1.
    float left = -sprite.pivot.x * width, right = left + width;
    float bottom = -sprite.pivot.y * height, top = bottom + height;
    // Negating both edges mirrors around the pivot. Left may now exceed right, which is wanted:
    // corner 0 still carries the picture's left edge.
    if (renderer.flipX) {
        left = -left;
        right = -right;
    }

    const Transform& t = *renderer.transform;
    Vector2 position = t.position(), scale = t.lossyScale();
    float radians = t.rotation() * Mathf::Deg2Rad;
    float cs = std::cos(radians), sn = std::sin(radians);
    auto place = [&](float x, float y) {
        // Scale comes before rotation and position last; another order would skew a rotated sprite
        // or move it around the world origin.
        x *= scale.x;
        y *= scale.y;
        return camera.WorldToDesignPoint({position.x + x * cs - y * sn, position.y + x * sn + y * cs});
    };
    Vector2 corners[4] = {place(left, bottom), place(right, bottom), place(right, top), place(left, top)};

    float minX = corners[0].x, maxX = minX, minY = corners[0].y, maxY = minY;
    for (const Vector2& c : corners) {
        minX = std::min(minX, c.x);
        maxX = std::max(maxX, c.x);
        minY = std::min(minY, c.y);
        maxY = std::max(maxY, c.y);
    }
    // The bounding box is tested in design pixels. The picture has been loaded by now even if the
    // sprite is off screen, because its size decides the corners.
    if (maxX < 0 || minX > Letterbox::designWidth || maxY < 0 || minY > Letterbox::designHeight) return;

    if (texture == NoTexture) {
        Placeholder::Draw(backend, sprite.texture, corners, renderer.color);
        return;
    }
    if (sn == 0) {
        // Not rotated: a plain copy, mirrored when the corners came out swapped.
        bool flipX = corners[0].x > corners[1].x, flipY = corners[0].y < corners[3].y;
        Rect dest{minX, minY, maxX - minX, maxY - minY};
        backend.DrawTexture(texture, {rx, ry, rw, rh}, dest, renderer.color, flipX, flipY);
        return;
    }
    // Picture pixels become 0 to 1 coordinates with v growing downwards. A 64 by 64 region at (64,
    // 0) of a 256 by 128 picture gives u 0.25 to 0.5 and v 0 to 0.5.
    float u0 = rx / textureSize.x, u1 = (rx + rw) / textureSize.x;
    float vTop = ry / textureSize.y, vBottom = (ry + rh) / textureSize.y;
    const Vertex vertices[4] = {{corners[0], renderer.color, {u0, vBottom}},
                                {corners[1], renderer.color, {u1, vBottom}},
                                {corners[2], renderer.color, {u1, vTop}},
                                {corners[3], renderer.color, {u0, vTop}}};
    static constexpr int quad[6] = {0, 1, 2, 0, 2, 3};
    backend.DrawTriangles(texture, vertices, quad);
}
