/*
 * Draws a sprite or flat colour over a rectangle and tests points against an optional polygon.
 * Draw first applies a pending native size, then maps the corners to design pixels and takes the
 * first path that fits: nothing, a placeholder, a plain copy or a triangle fan. The picture is
 * loaded on first need through Texture, which the sizing and drawing steps share.
 */
#include "engine/ui/Image.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Log.h"
#include "engine/render/Letterbox.h"
#include "engine/render/Placeholder.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"

namespace {
// True when the four corners, in design pixels, lie wholly beside, above or below the screen.
bool OffScreen(const Vector2 (&design)[4]) {
    // Tests the box around the corners, so a rotated picture may pass although none of it shows.
    float minX = design[0].x, maxX = minX, minY = design[0].y, maxY = minY;
    for (const Vector2& d : design) {
        minX = std::min(minX, d.x);
        maxX = std::max(maxX, d.x);
        minY = std::min(minY, d.y);
        maxY = std::max(maxY, d.y);
    }
    return maxX < 0 || minX > Letterbox::designWidth || maxY < 0 || minY > Letterbox::designHeight;
}

// The part of the rectangle to draw, as a fan around its first point, in fractions of the
// rectangle (0..1, y up).
std::vector<Vector2> FillShape(Image::Type type, Image::FillMethod method, float amount, bool clockwise) {
    if (type == Image::Type::Simple) return {{0, 0}, {1, 0}, {1, 1}, {0, 1}};
    const float f = Mathf::Clamp01(amount);
    // An empty shape makes Draw stop before it builds any triangles.
    if (f <= 0) return {};
    switch (method) {
        case Image::FillMethod::Horizontal:
            return {{0, 0}, {f, 0}, {f, 1}, {0, 1}};
        case Image::FillMethod::Vertical:
            return {{0, 0}, {1, 0}, {1, f}, {0, f}};
        case Image::FillMethod::Radial360:
            break;
    }
    // From the centre, along the square's edge from the top, through every corner passed.
    std::vector<Vector2> fan{{0.5f, 0.5f}};
    // With amount 0.25 clockwise, end is 90: the fan is the centre, (0.5, 1), the corner (1, 1)
    // and (1, 0.5), which is the top right quarter.
    const float end = 360 * f;
    auto edgePoint = [clockwise](float degrees) {
        const float a = degrees * Mathf::Deg2Rad;
        const Vector2 d{clockwise ? std::sin(a) : -std::sin(a), std::cos(a)};
        // Stretches the direction until its larger component is 0.5, which puts the point on the
        // square's edge. That component is at least about 0.7 before stretching, so the division
        // is always defined.
        const float t = 0.5f / std::max(std::fabs(d.x), std::fabs(d.y));
        return Vector2{0.5f + d.x * t, 0.5f + d.y * t};
    };
    fan.push_back(edgePoint(0));
    // The strict comparison keeps a sweep that ends exactly on a corner from adding it twice, as
    // the end point follows anyway.
    for (float corner : {45.0f, 135.0f, 225.0f, 315.0f})
        if (corner < end) fan.push_back(edgePoint(corner));
    fan.push_back(edgePoint(end));
    return fan;
}
}  // namespace

void Image::SetNativeSize() {
    RectTransform* rt = rectTransform();
    if (!rt || !sprite) return;
    if (sprite->hasRegion()) {
        rt->SetSize({sprite->width, sprite->height});
        nativeSizePending_ = false;
    } else {
        nativeSizePending_ = true;
    }
}

void Image::ApplyNativeSize(RenderBackend& backend) {
    // Cleared before the checks, so a request made without a RectTransform or sprite is dropped,
    // not retried each frame.
    nativeSizePending_ = false;
    RectTransform* rt = rectTransform();
    if (!rt || !sprite) return;
    const TextureId tex = Texture(backend);
    Vector2 s = backend.TextureSize(tex);
    // A missing picture is shown as a placeholder of the usual size.
    if (tex == NoTexture || s.x <= 0 || s.y <= 0) s = Placeholder::defaultSize * sprite->pixelsPerUnit;
    rt->SetSize(s);
}

bool Image::PolygonContains(std::span<const Vector2> polygon, Vector2 p) {
    bool inside = false;
    const size_t n = polygon.size();
    // j trails i by one and starts at the last point, which closes the polygon. With no points n -
    // 1 wraps around, but the loop never runs.
    for (size_t i = 0, j = n - 1; i < n; j = i++) {
        const Vector2 a = polygon[i], b = polygon[j];
        const Vector2 lo = a.y <= b.y ? a : b;
        const Vector2 hi = a.y <= b.y ? b : a;
        // Also skips level edges, where lo.y equals hi.y, so the division below never has a zero
        // divisor.
        if (p.y < lo.y || p.y >= hi.y) continue;
        const float xAtY = lo.x + (p.y - lo.y) * (hi.x - lo.x) / (hi.y - lo.y);
        // For the square (0,0) (4,0) (4,4) (0,4) and p (1,2), the right edge at x 4 flips the
        // result and the left edge at x 0 does not, so p is inside.
        if (p.x < xAtY) inside = !inside;
    }
    return inside;
}

bool Image::IsRaycastLocationValid(Vector2 localPoint) const {
    return hitPolygon.empty() || PolygonContains(hitPolygon, localPoint);
}

TextureId Image::Texture(RenderBackend& backend) {
    if (!sprite) return NoTexture;
    // A NoTexture result is remembered too: loading is not tried again until the backend or the
    // sprite's path changes.
    if (loadedBy_ != &backend || loadedPath_ != sprite->texture) {
        loadedBy_ = &backend;
        loadedPath_ = sprite->texture;
        texture_ = backend.LoadTexture(loadedPath_);
    }
    return texture_;
}

void Image::Draw(RenderBackend& backend, const Transform& canvasSpace) {
    // Must precede reading the corners so that the new size counts in this same draw. It loads the
    // picture even when the image is off the screen.
    if (nativeSizePending_) ApplyNativeSize(backend);
    RectTransform* rt = rectTransform();
    if (!rt) return;
    // Order is bottom left, bottom right, top right, top left; the indices used below rely on it.
    const auto corners = rt->CornersIn(canvasSpace);
    Vector2 design[4];
    for (int i = 0; i < 4; ++i) design[i] = Canvas::CanvasToDesignPoint(corners[i]);
    // A picture waiting off the screen (a chat box before it slides in) is not loaded until it shows.
    if (OffScreen(design)) return;
    const Color c = drawColor();
    const TextureId tex = Texture(backend);

    // A Filled image with a missing picture goes on to the triangles instead, so that its fill
    // amount still shows.
    if (sprite && tex == NoTexture && type == Type::Simple) {
        Placeholder::Draw(backend, sprite->texture, design, c);
        return;
    }
    // Upright and whole: plain copies, much cheaper than triangles on the software renderer.
    const bool upright = design[0].y == design[1].y && design[0].x == design[3].x;
    if (type == Type::Simple && upright) {
        // A mirrored rectangle still passes as upright, so the smaller coordinates and absolute
        // sizes are taken here and the mirroring goes to DrawTexture as two flip flags.
        const Rect dest{std::min(design[0].x, design[1].x), std::min(design[0].y, design[3].y),
                        std::fabs(design[1].x - design[0].x), std::fabs(design[3].y - design[0].y)};
        if (!sprite) {
            backend.FillRect(dest, c);
            return;
        }
        const Vector2 size = backend.TextureSize(tex);
        const Rect source = sprite->hasRegion() ? Rect{sprite->x, sprite->y, sprite->width, sprite->height}
                                                : Rect{0, 0, size.x, size.y};
        backend.DrawTexture(tex, source, dest, c, design[1].x<design[0].x, design[3].y> design[0].y);
        return;
    }
    const std::vector<Vector2> shape = FillShape(type, fillMethod, fillAmount, fillClockwise);
    if (shape.size() < 3) return;

    // Texture coordinates of the rectangle's bottom left and top right.
    Vector2 uv0{0, 1}, uv1{1, 0};
    Color vertexColor = c;
    if (sprite && tex != NoTexture && sprite->hasRegion()) {
        const Vector2 size = backend.TextureSize(tex);
        if (size.x > 0 && size.y > 0) {
            // A 16 by 32 region at (16, 0) of a 64 by 64 texture gives uv0 (0.25, 0.5) and uv1
            // (0.5, 0). The v values run downward, so the bottom edge has the larger one.
            uv0 = {sprite->x / size.x, (sprite->y + sprite->height) / size.y};
            uv1 = {(sprite->x + sprite->width) / size.x, sprite->y / size.y};
        }
    } else if (sprite && tex == NoTexture) {
        const Color p = Placeholder::ColorFor(sprite->texture);
        vertexColor = {p.r * c.r, p.g * c.g, p.b * c.b, p.a * c.a};
    }
    std::vector<Vertex> vertices;
    vertices.reserve((shape.size() - 2) * 3);
    auto vertexAt = [&](Vector2 f) {
        // Measures along the two edges that leave the bottom left corner, so rotation and
        // mirroring carry over to each point.
        const Vector2 pos = design[0] + (design[1] - design[0]) * f.x + (design[3] - design[0]) * f.y;
        const Vector2 uv{uv0.x + (uv1.x - uv0.x) * f.x, uv0.y + (uv1.y - uv0.y) * f.y};
        return Vertex{pos, vertexColor, uv};
    };
    // n points give n - 2 triangles sharing the first point: the four points of a bar make two.
    for (size_t i = 1; i + 1 < shape.size(); ++i) {
        vertices.push_back(vertexAt(shape[0]));
        vertices.push_back(vertexAt(shape[i]));
        vertices.push_back(vertexAt(shape[i + 1]));
    }
    backend.DrawTriangles(tex, vertices);
}
