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

// The source pixel under output pixel `pixel`'s centre, a span of `size` source pixels being
// stretched over `length` output pixels from `at`.
int SourceIndex(int pixel, float at, float length, int size, bool flip) {
    const int k = ToIndex((static_cast<float>(pixel) + 0.5f - at) * static_cast<float>(size) / length, size);
    return flip ? size - 1 - k : k;
}

// One attribute of a triangle (a texture coordinate, a colour channel) as a plane over the screen:
// its value at (x, y) is at + dx (x - origin.x) + dy (y - origin.y).
struct Plane {
    float at = 0, dx = 0, dy = 0;
    SDL_FPoint origin{};

    Plane(const SDL_FPoint& a, const SDL_FPoint& b, const SDL_FPoint& c, float fa, float fb, float fc,
          float area)
        : at(fa), origin(a) {
        dx = ((fb - fa) * (c.y - a.y) - (fc - fa) * (b.y - a.y)) / area;
        dy = ((fc - fa) * (b.x - a.x) - (fb - fa) * (c.x - a.x)) / area;
    }
    float At(float x, float y) const { return at + dx * (x - origin.x) + dy * (y - origin.y); }
};

// Where an edge crosses the row of pixel centres at height cy, if it does. The edge is taken from
// its upper end (the lower y, then the lower x) whichever triangle it belongs to, so two triangles
// that share it find the same crossing to the last bit and share its pixels out exactly.
bool Crossing(SDL_FPoint p, SDL_FPoint q, float cy, float& x) {
    if (q.y < p.y || (q.y == p.y && q.x < p.x)) std::swap(p, q);
    if (!(p.y <= cy && cy < q.y)) return false;
    x = p.x + (cy - p.y) * (q.x - p.x) / (q.y - p.y);
    return true;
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
    // The clear ignores the clip: it is the frame's, not a draw's.
    const Span xs = Cover(clearArea_.x, clearArea_.x + clearArea_.w, 0, target_->w);
    const Span ys = Cover(clearArea_.y, clearArea_.y + clearArea_.h, 0, target_->h);
    if (!CoversWhole(xs, ys)) FillSpans({0, target_->w}, {0, target_->h}, {0, 0, 0});
    FillSpans(xs, ys, clearColor_);
}

bool SurfaceCanvas::CoversWhole(Span xs, Span ys) const {
    return target_ && xs.first == 0 && ys.first == 0 && xs.end == target_->w && ys.end == target_->h;
}

void SurfaceCanvas::Fill(const SDL_FRect& rect, Tint color) {
    if (!target_ || color.a == 0 || !(rect.w > 0) || !(rect.h > 0)) return;
    const Span xs = Cover(rect.x, rect.x + rect.w, clipX0_, clipX1_);
    const Span ys = Cover(rect.y, rect.y + rect.h, clipY0_, clipY1_);
    Settle(color.a == 255 && CoversWhole(xs, ys));
    FillSpans(xs, ys, color);
}

void SurfaceCanvas::FillSpans(Span xs, Span ys, Tint color) {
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

void SurfaceCanvas::Triangle(const CanvasPicture* picture, const SDL_Vertex& a, const SDL_Vertex& b,
                             const SDL_Vertex& c) {
    const SDL_FPoint &pa = a.position, &pb = b.position, &pc = c.position;
    const float area = (pb.x - pa.x) * (pc.y - pa.y) - (pc.x - pa.x) * (pb.y - pa.y);
    if (!std::isfinite(area) || area == 0) return;
    const Span ys = Cover(std::min({pa.y, pb.y, pc.y}), std::max({pa.y, pb.y, pc.y}), clipY0_, clipY1_);
    if (ys.first >= ys.end) return;

    auto same = [](const SDL_Color& p, const SDL_Color& q) {
        return p.r == q.r && p.g == q.g && p.b == q.b && p.a == q.a;
    };
    const bool flat = same(a.color, b.color) && same(a.color, c.color);
    const bool textured = picture && picture->ok();
    const int w = textured ? picture->width() : 0, h = textured ? picture->height() : 0;
    // Texture coordinates in picture pixels, and the colour channels when they vary.
    auto plane = [&](float fa, float fb, float fc) { return Plane(pa, pb, pc, fa, fb, fc, area); };
    const Plane u = plane(a.tex_coord.x * w, b.tex_coord.x * w, c.tex_coord.x * w);
    const Plane v = plane(a.tex_coord.y * h, b.tex_coord.y * h, c.tex_coord.y * h);
    const Plane channels[4] = {plane(a.color.r, b.color.r, c.color.r), plane(a.color.g, b.color.g, c.color.g),
                               plane(a.color.b, b.color.b, c.color.b),
                               plane(a.color.a, b.color.a, c.color.a)};
    const Tint flatTint{a.color.r, a.color.g, a.color.b, a.color.a};
    const uint32_t flatColor =
        kOpaque | uint32_t(flatTint.r) << 16 | uint32_t(flatTint.g) << 8 | uint32_t(flatTint.b);

    for (int y = ys.first; y < ys.end; ++y) {
        const float cy = static_cast<float>(y) + 0.5f;
        float crossings[3];
        int found = 0;
        for (const auto& [p, q] : {std::pair{pa, pb}, std::pair{pb, pc}, std::pair{pc, pa}})
            if (Crossing(p, q, cy, crossings[found])) ++found;
        if (found < 2) continue;
        const Span xs = Cover(std::min(crossings[0], crossings[1]), std::max(crossings[0], crossings[1]),
                              clipX0_, clipX1_);
        if (xs.first >= xs.end) continue;
        uint32_t* row = Row(y);
        if (flat && !textured) {
            if (flatTint.a == 255)
                std::fill(row + xs.first, row + xs.end, flatColor);
            else
                FillRow(row + xs.first, xs.end - xs.first, flatColor, flatTint.a);
            continue;
        }
        const float cx = static_cast<float>(xs.first) + 0.5f;
        float tu = u.At(cx, cy), tv = v.At(cx, cy);
        if (flat) {
            // A textured triangle of one colour (a bar's fill, a cooldown's sweep).
            const bool white = flatTint.r == 255 && flatTint.g == 255 && flatTint.b == 255;
            for (int x = xs.first; x < xs.end; ++x, tu += u.dx, tv += v.dx) {
                uint32_t s = picture->Row(ToIndex(tv, h))[ToIndex(tu, w)];
                if (!white) s = Modulate(s, flatTint);
                Put(row[x], s, flatTint.a == 255 ? s >> 24 : Div255((s >> 24) * flatTint.a));
            }
            continue;
        }
        float shade[4] = {channels[0].At(cx, cy), channels[1].At(cx, cy), channels[2].At(cx, cy),
                          channels[3].At(cx, cy)};
        for (int x = xs.first; x < xs.end; ++x, tu += u.dx, tv += v.dx) {
            Tint tint;
            uint8_t* parts[4] = {&tint.r, &tint.g, &tint.b, &tint.a};
            for (int k = 0; k < 4; ++k) {
                *parts[k] = static_cast<uint8_t>(ToIndex(shade[k] + 0.5f, 256));
                shade[k] += channels[k].dx;
            }
            uint32_t s = textured ? picture->Row(ToIndex(tv, h))[ToIndex(tu, w)] : 0xFFFFFFFFu;
            s = Modulate(s, tint);
            Put(row[x], s, Div255((s >> 24) * tint.a));
        }
    }
}
