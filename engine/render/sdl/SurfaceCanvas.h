#pragma once
#include <SDL_rect.h>

#include <cstdint>
#include <span>
#include <vector>

#include "engine/render/sdl/CanvasPicture.h"

struct SDL_Surface;
struct SDL_Vertex;

/// Draws straight into a 32-bit surface whose pixels read 0x??RRGGBB, as the software renderer's
/// targets here do: scaled, tinted and mirrored copies of pictures blended by their own alpha, filled
/// rectangles and triangles, all inside one clip rectangle. SDL's software renderer does the same through
/// general blitters and a temporary surface for each mirrored or clipped scaled draw; this does it in one
/// pass with nothing allocated, the cost of a software frame.
///
/// A pixel is covered when its centre lies inside the shape, and takes the picture's pixel under
/// that centre (nearest sampling), so shapes that share an edge neither overlap nor leave a gap.
class SurfaceCanvas {
public:
    /// A draw's colour: it multiplies the picture's channels (white draws the picture as it is).
    struct Tint {
        uint8_t r = 255, g = 255, b = 255, a = 255;
    };

    /// True when `surface` has the pixel layout this draws into.
    static bool CanDrawInto(const SDL_Surface* surface);

    /// Draws into `surface` (one that CanDrawInto) from now on, clipped to the whole of it.
    void SetTarget(SDL_Surface* surface);
    /// Limits drawing to `clip` (pixels) within the target.
    void SetClip(const SDL_Rect& clip);

    /// Makes the target black but for `area` (pixels), filled with `background`. That waits for the
    /// next draw and is left out when the draw covers the whole target with solid pixels (a sky):
    /// two screenfuls of writing a frame saved.
    void Clear(const SDL_FRect& area, Tint background);
    /// Does what is still waiting; before the target's pixels are read or shown.
    void Finish();

    void Fill(const SDL_FRect& rect, Tint color);
    /// `source` of `picture` stretched over `dest`.
    void Copy(const CanvasPicture& picture, const SDL_Rect& source, const SDL_FRect& dest, Tint tint,
              bool flipX, bool flipY);
    /// Triangles, three vertices each or through `indices`; colours multiply the picture (sampled at
    /// the texture coordinates, 0 to 1) or are drawn flat when `picture` is null.
    void Triangles(const CanvasPicture* picture, std::span<const SDL_Vertex> vertices,
                   std::span<const int> indices);

private:
    struct Span {
        int first = 0, end = 0;  // pixels first .. end-1
    };
    /// Pixels whose centres lie in [from, to) along one axis, within the clip's [low, high).
    static Span Cover(float from, float to, int low, int high);
    /// Does a waiting Clear, unless the draw about to be made covers the whole target with solid pixels.
    void Settle(bool coveredWhole);
    bool CoversWhole(Span xs, Span ys) const;
    void FillSpans(Span xs, Span ys, Tint color);
    void Triangle(const CanvasPicture* picture, const SDL_Vertex& a, const SDL_Vertex& b,
                  const SDL_Vertex& c);
    uint32_t* Row(int y) const;

    SDL_Surface* target_ = nullptr;
    // A copy's source column for each output column, and where each source column's output
    // pixels begin; kept between draws.
    std::vector<int> columns_, edges_;
    bool clearPending_ = false;
    SDL_FRect clearArea_{};
    Tint clearColor_;
    int clipX0_ = 0, clipY0_ = 0, clipX1_ = 0, clipY1_ = 0;  // clip, pixels [x0, x1) x [y0, y1)
};
