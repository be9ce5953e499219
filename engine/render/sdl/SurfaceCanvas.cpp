#include "engine/render/sdl/SurfaceCanvas.h"

#include <SDL.h>

#include <algorithm>
#include <cmath>

namespace {
constexpr uint32_t kOpaque = 0xFF000000u;

// x / 255, rounded, for x up to 255 * 255.
inline uint32_t Div255(uint32_t x) {
    x += 128;
    return (x + (x >> 8)) >> 8;
}

// `s` laid over `d` with `alpha` (0-255) of it showing; both 0x??RRGGBB. Red and blue are mixed
// together in one word, green in another.
inline uint32_t Mix(uint32_t d, uint32_t s, uint32_t alpha) {
    const uint32_t rest = 255 - alpha;
    uint32_t rb = (s & 0xFF00FFu) * alpha + (d & 0xFF00FFu) * rest + 0x800080u;
    uint32_t g = (s & 0x00FF00u) * alpha + (d & 0x00FF00u) * rest + 0x008000u;
    rb = ((rb + ((rb >> 8) & 0xFF00FFu)) >> 8) & 0xFF00FFu;
    g = ((g + ((g >> 8) & 0x00FF00u)) >> 8) & 0x00FF00u;
    return kOpaque | rb | g;
}

// The colour channels of `s` multiplied by the tint's.
inline uint32_t Modulate(uint32_t s, SurfaceCanvas::Tint t) {
    const uint32_t r = Div255(((s >> 16) & 0xFF) * t.r), g = Div255(((s >> 8) & 0xFF) * t.g),
                   b = Div255((s & 0xFF) * t.b);
    return (s & kOpaque) | (r << 16) | (g << 8) | b;
}

// One channel of a pixel with a colour's channel laid over it: `part` is that channel times the
// colour's alpha, plus 128 to round; `rest` is 255 - alpha.
inline uint8_t Over(uint8_t d, uint16_t part, uint16_t rest) {
    const auto v = static_cast<uint16_t>(part + static_cast<uint16_t>(d * rest));
    return static_cast<uint8_t>(static_cast<uint16_t>(v + (v >> 8)) >> 8);
}

// `count` pixels with `color` laid over them, `alpha` (0-255) of it showing. Four pixels at a
// time byte by byte, which the compiler does in vector registers (a screenful of dimming).
void FillRow(uint32_t* row, int count, uint32_t color, uint32_t alpha) {
    constexpr int kBlock = 16;  // bytes, four pixels
    const auto rest = static_cast<uint16_t>(255 - alpha);
    uint16_t part[kBlock];
    for (int k = 0; k < kBlock; ++k)
        part[k] = static_cast<uint16_t>(((color >> (8 * (k % 4))) & 0xFF) * alpha + 128);
    auto* bytes = reinterpret_cast<uint8_t*>(row);
    const int size = 4 * count, blocks = size - size % kBlock;
    for (int i = 0; i < blocks; i += kBlock)
        for (int k = 0; k < kBlock; ++k) bytes[i + k] = Over(bytes[i + k], part[k], rest);
    for (int i = blocks; i < size; ++i) bytes[i] = Over(bytes[i], part[i % 4], rest);
}

inline void Put(uint32_t& d, uint32_t s, uint32_t alpha) {
    if (alpha == 255)
        d = s | kOpaque;
    else if (alpha != 0)
        d = Mix(d, s, alpha);
}

// One row of a copy: picture pixels src[columns[i]] onto dst[i].
template <bool kTinted, bool kBlend>
void CopyRow(uint32_t* dst, const uint32_t* src, const int* columns, int count, SurfaceCanvas::Tint tint) {
    for (int i = 0; i < count; ++i) {
        uint32_t s = src[columns[i]];
        if constexpr (kTinted) s = Modulate(s, tint);
        if constexpr (kBlend) {
            uint32_t alpha = s >> 24;
            if (tint.a != 255) alpha = Div255(alpha * tint.a);
            Put(dst[i], s, alpha);
        } else {
            dst[i] = s | kOpaque;
        }
    }
}

using RowCopier = void (*)(uint32_t*, const uint32_t*, const int*, int, SurfaceCanvas::Tint);

// The pixel of a row or column of `size` pixels at `f` pixels along it, the nearest end when `f`
// is outside it (or not a number).
int ToIndex(float f, int size) {
    if (!(f >= 0)) return 0;
    if (f >= static_cast<float>(size)) return size - 1;
    return static_cast<int>(f);
}

// `f` rounded down into [low, high] (low when it is not a number).
int ToIndex(float f, int low, int high) {
    if (!(f >= static_cast<float>(low))) return low;
    if (f >= static_cast<float>(high)) return high;
    return static_cast<int>(f);
}

// The source pixel under output pixel `pixel`'s centre, a span of `size` source pixels being
// stretched over `length` output pixels from `at`.
int SourceIndex(int pixel, float at, float length, int size, bool flip) {
    const int k = ToIndex((static_cast<float>(pixel) + 0.5f - at) * static_cast<float>(size) / length, size);
    return flip ? size - 1 - k : k;
}

float Edge(const SDL_FPoint& p, const SDL_FPoint& q, float x, float y) {
    return (q.x - p.x) * (y - p.y) - (q.y - p.y) * (x - p.x);
}

// Pixels centred exactly on an edge belong to the triangle only across its top and left edges
// (the triangle counter-clockwise on a y-down screen), so a fan of triangles blends each pixel once.
bool OwnsBoundary(const SDL_FPoint& p, const SDL_FPoint& q) {
    const float dx = q.x - p.x, dy = q.y - p.y;
    return dy < 0 || (dy == 0 && dx > 0);
}
}  // namespace

bool SurfaceCanvas::CanDrawInto(const SDL_Surface* surface) {
    if (!surface || surface->format->BytesPerPixel != 4) return false;
    const SDL_PixelFormat& f = *surface->format;
    return f.Rmask == 0xFF0000u && f.Gmask == 0x00FF00u && f.Bmask == 0x0000FFu;
}

void SurfaceCanvas::SetTarget(SDL_Surface* surface) {
    target_ = surface;
    clearPending_ = false;
    clipX0_ = clipY0_ = 0;
    clipX1_ = surface ? surface->w : 0;
    clipY1_ = surface ? surface->h : 0;
}

void SurfaceCanvas::SetClip(const SDL_Rect& clip) {
    if (!target_) return;
    clipX0_ = std::clamp(clip.x, 0, target_->w);
    clipY0_ = std::clamp(clip.y, 0, target_->h);
    clipX1_ = std::clamp(clip.x + clip.w, clipX0_, target_->w);
    clipY1_ = std::clamp(clip.y + clip.h, clipY0_, target_->h);
}

uint32_t* SurfaceCanvas::Row(int y) const {
    return reinterpret_cast<uint32_t*>(static_cast<uint8_t*>(target_->pixels) +
                                       static_cast<ptrdiff_t>(y) * target_->pitch);
}

SurfaceCanvas::Span SurfaceCanvas::Cover(float from, float to, int low, int high) {
    // Pixel i's centre is i + 0.5: inside when from <= i + 0.5 < to.
    if (!(from <= to)) return {low, low};  // also when either is not a number
    float first = std::ceil(from - 0.5f), end = std::ceil(to - 0.5f);
    if (!(first >= static_cast<float>(low))) first = static_cast<float>(low);
    if (!(first <= static_cast<float>(high))) first = static_cast<float>(high);
    if (!(end <= static_cast<float>(high))) end = static_cast<float>(high);
    if (!(end >= first)) end = first;
    return {static_cast<int>(first), static_cast<int>(end)};
}

void SurfaceCanvas::Clear(const SDL_FRect& area, Tint background) {
    clearArea_ = area;
    clearColor_ = background;
    clearPending_ = target_ != nullptr;
}

void SurfaceCanvas::Finish() { Settle(false); }

void SurfaceCanvas::Settle(bool coveredWhole) {
    if (!clearPending_) return;
    clearPending_ = false;
    if (coveredWhole) return;
    const int clip[4] = {clipX0_, clipY0_, clipX1_, clipY1_};
    clipX0_ = clipY0_ = 0;
    clipX1_ = target_->w;
    clipY1_ = target_->h;
    const SDL_FRect whole{0, 0, static_cast<float>(target_->w), static_cast<float>(target_->h)};
    const Span xs = Cover(clearArea_.x, clearArea_.x + clearArea_.w, 0, target_->w);
    const Span ys = Cover(clearArea_.y, clearArea_.y + clearArea_.h, 0, target_->h);
    if (xs.first > 0 || ys.first > 0 || xs.end < target_->w || ys.end < target_->h) Fill(whole, {0, 0, 0});
    Fill(clearArea_, clearColor_);
    clipX0_ = clip[0];
    clipY0_ = clip[1];
    clipX1_ = clip[2];
    clipY1_ = clip[3];
}

bool SurfaceCanvas::CoversWhole(Span xs, Span ys) const {
    return target_ && xs.first == 0 && ys.first == 0 && xs.end == target_->w && ys.end == target_->h;
}

void SurfaceCanvas::Fill(const SDL_FRect& rect, Tint color) {
    if (!target_ || color.a == 0 || !(rect.w > 0) || !(rect.h > 0)) return;
    const Span xs = Cover(rect.x, rect.x + rect.w, clipX0_, clipX1_);
    const Span ys = Cover(rect.y, rect.y + rect.h, clipY0_, clipY1_);
    Settle(color.a == 255 && CoversWhole(xs, ys));
    const uint32_t s = kOpaque | (uint32_t(color.r) << 16) | (uint32_t(color.g) << 8) | color.b;
    for (int y = ys.first; y < ys.end; ++y) {
        uint32_t* row = Row(y);
        if (color.a == 255)
            std::fill(row + xs.first, row + xs.end, s);
        else
            FillRow(row + xs.first, xs.end - xs.first, s, color.a);
    }
}

void SurfaceCanvas::Copy(const CanvasPicture& picture, const SDL_Rect& source, const SDL_FRect& dest,
                         Tint tint, bool flipX, bool flipY) {
    if (!target_ || !picture.ok() || tint.a == 0 || !(dest.w > 0) || !(dest.h > 0)) return;
    // The source rectangle, within the picture.
    const int sx0 = std::max(source.x, 0), sy0 = std::max(source.y, 0);
    const int sw = std::min(source.x + source.w, picture.width()) - sx0;
    const int sh = std::min(source.y + source.h, picture.height()) - sy0;
    if (sw <= 0 || sh <= 0) return;
    const Span xs = Cover(dest.x, dest.x + dest.w, clipX0_, clipX1_);
    const Span ys = Cover(dest.y, dest.y + dest.h, clipY0_, clipY1_);
    if (xs.first >= xs.end || ys.first >= ys.end) return;
    Settle(tint.a == 255 && picture.solid() && CoversWhole(xs, ys));

    const int count = xs.end - xs.first;
    columns_.resize(static_cast<size_t>(count));
    for (int x = xs.first; x < xs.end; ++x)
        columns_[static_cast<size_t>(x - xs.first)] = sx0 + SourceIndex(x, dest.x, dest.w, sw, flipX);

    // Solid runs are copied when the draw is not see-through itself; see-through runs are blended.
    const bool tinted = tint.r != 255 || tint.g != 255 || tint.b != 255;
    static constexpr RowCopier copiers[2][2] = {{CopyRow<false, false>, CopyRow<false, true>},
                                                {CopyRow<true, false>, CopyRow<true, true>}};
    const RowCopier copySolid = copiers[tinted][tint.a != 255], blend = copiers[tinted][true];
    const int* columns = columns_.data();
    // edges_[c - sx0]: how many output pixels sample source columns before c, or from c on when
    // mirrored (columns then fall along the row). A run of source columns [from, to) is then the
    // stretch of output pixels [edges[from], edges[to]), mirrored [edges[to], edges[from]).
    edges_.resize(static_cast<size_t>(sw) + 1);
    for (int k = 0, i = 0; k <= sw; ++k) {
        const int c = flipX ? sx0 + sw - k : sx0 + k;
        while (i < count && (flipX ? columns[i] >= c : columns[i] < c)) ++i;
        edges_[static_cast<size_t>(c - sx0)] = i;
    }
    const int* edges = edges_.data() - sx0;
    for (int y = ys.first; y < ys.end; ++y) {
        const int sy = sy0 + SourceIndex(y, dest.y, dest.h, sh, flipY);
        const uint32_t* src = picture.Row(sy);
        const std::span<const CanvasPicture::Run> runs = picture.Runs(sy);
        uint32_t* dst = Row(y) + xs.first;
        auto run = std::upper_bound(runs.begin(), runs.end(), sx0,
                                    [](int c, const CanvasPicture::Run& r) { return c < r.end; });
        for (int start = run == runs.begin() ? 0 : std::prev(run)->end; run != runs.end() && start < sx0 + sw;
             start = run->end, ++run) {
            const int from = std::max(start, sx0), to = std::min(int{run->end}, sx0 + sw);
            const int first = flipX ? edges[to] : edges[from], end = flipX ? edges[from] : edges[to];
            if (first >= end || run->kind == CanvasPicture::Kind::Clear) continue;
            (run->kind == CanvasPicture::Kind::Solid ? copySolid : blend)(dst + first, src, columns + first,
                                                                          end - first, tint);
        }
    }
}

void SurfaceCanvas::Triangles(const CanvasPicture* picture, std::span<const SDL_Vertex> vertices,
                              std::span<const int> indices) {
    if (!target_) return;
    Settle(false);
    auto vertex = [&](size_t i) -> const SDL_Vertex* {
        const size_t k = indices.empty() ? i : static_cast<size_t>(indices[i]);
        return k < vertices.size() ? &vertices[k] : nullptr;
    };
    const size_t count = indices.empty() ? vertices.size() : indices.size();
    for (size_t i = 0; i + 2 < count; i += 3) {
        const SDL_Vertex *a = vertex(i), *b = vertex(i + 1), *c = vertex(i + 2);
        if (a && b && c) Triangle(picture, *a, *b, *c);
    }
}

void SurfaceCanvas::Triangle(const CanvasPicture* picture, const SDL_Vertex& a, const SDL_Vertex& first,
                             const SDL_Vertex& second) {
    float area = Edge(a.position, first.position, second.position.x, second.position.y);
    if (!std::isfinite(area) || area == 0) return;
    // Counter-clockwise on the screen, so the inside is where every edge function is positive.
    const SDL_Vertex& b = area > 0 ? first : second;
    const SDL_Vertex& c = area > 0 ? second : first;
    const float perArea = 1 / std::fabs(area);

    const float minX = std::min({a.position.x, b.position.x, c.position.x});
    const float maxX = std::max({a.position.x, b.position.x, c.position.x});
    const float minY = std::min({a.position.y, b.position.y, c.position.y});
    const float maxY = std::max({a.position.y, b.position.y, c.position.y});
    const Span xs = Cover(minX, maxX + 1, clipX0_, clipX1_), ys = Cover(minY, maxY + 1, clipY0_, clipY1_);
    if (xs.first >= xs.end || ys.first >= ys.end) return;

    const bool ownsA = OwnsBoundary(b.position, c.position), ownsB = OwnsBoundary(c.position, a.position),
               ownsC = OwnsBoundary(a.position, b.position);
    auto inside = [](float e, bool owns) { return e > 0 || (e == 0 && owns); };
    auto sameColor = [](const SDL_Color& p, const SDL_Color& q) {
        return p.r == q.r && p.g == q.g && p.b == q.b && p.a == q.a;
    };
    const bool flat = sameColor(a.color, b.color) && sameColor(a.color, c.color);
    auto channel = [](float wa, float wb, float wc, Uint8 ca, Uint8 cb, Uint8 cc) {
        return static_cast<uint8_t>(std::clamp(std::lround(wa * ca + wb * cb + wc * cc), 0L, 255L));
    };

    // Where along a row of centres at height cy the triangle can be: each edge bounds it on one side.
    // The span found is widened by a pixel at each end; the pixels in it are then tested exactly.
    auto rowSpan = [&](float cy) {
        float lo = static_cast<float>(xs.first), hi = static_cast<float>(xs.end);
        for (const auto& [p, q] : {std::pair{&b.position, &c.position}, std::pair{&c.position, &a.position},
                                   std::pair{&a.position, &b.position}}) {
            // The edge function along the row: (q.x - p.x) (cy - p.y) - (q.y - p.y) (x - p.x).
            const float dy = q->y - p->y, at = (q->x - p->x) * (cy - p->y);
            if (dy > 0)
                hi = std::min(hi, p->x + at / dy + 1.5f);
            else if (dy < 0)
                lo = std::max(lo, p->x + at / dy - 1.5f);
        }
        return Span{ToIndex(lo, xs.first, xs.end), ToIndex(hi, xs.first, xs.end)};
    };

    for (int y = ys.first; y < ys.end; ++y) {
        const float cy = static_cast<float>(y) + 0.5f;
        uint32_t* row = Row(y);
        const Span span = rowSpan(cy);
        for (int x = span.first; x < span.end; ++x) {
            const float cx = static_cast<float>(x) + 0.5f;
            const float ea = Edge(b.position, c.position, cx, cy), eb = Edge(c.position, a.position, cx, cy),
                        ec = Edge(a.position, b.position, cx, cy);
            if (!inside(ea, ownsA) || !inside(eb, ownsB) || !inside(ec, ownsC)) continue;
            const float wa = ea * perArea, wb = eb * perArea, wc = ec * perArea;
            Tint tint{a.color.r, a.color.g, a.color.b, a.color.a};
            if (!flat)
                tint = {channel(wa, wb, wc, a.color.r, b.color.r, c.color.r),
                        channel(wa, wb, wc, a.color.g, b.color.g, c.color.g),
                        channel(wa, wb, wc, a.color.b, b.color.b, c.color.b),
                        channel(wa, wb, wc, a.color.a, b.color.a, c.color.a)};
            uint32_t s = 0xFFFFFFFFu;  // flat: the tint alone
            if (picture && picture->ok()) {
                const float u = wa * a.tex_coord.x + wb * b.tex_coord.x + wc * c.tex_coord.x;
                const float v = wa * a.tex_coord.y + wb * b.tex_coord.y + wc * c.tex_coord.y;
                const int w = picture->width(), h = picture->height();
                s = picture->Row(
                    ToIndex(v * static_cast<float>(h), h))[ToIndex(u * static_cast<float>(w), w)];
            }
            s = Modulate(s, tint);
            Put(row[x], s, Div255((s >> 24) * tint.a));
        }
    }
}
