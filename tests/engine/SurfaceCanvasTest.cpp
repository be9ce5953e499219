/*
 * Tests drawing into an SDL surface in memory by reading its pixels back. Copies are compared with
 * ReferenceCopy, a slow version that works pixel by pixel, on two targets painted alike. The other
 * tests check that shapes with a common edge neither overlap nor leave gaps, that a frame's
 * clearing is not lost, and that unusable numbers leave the target as it was.
 */
#include <SDL.h>
#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <vector>

#include "engine/render/sdl/CanvasPicture.h"
#include "engine/render/sdl/SurfaceCanvas.h"

namespace {

constexpr int kWidth = 64, kHeight = 48;

// Owns its SDL_Surface and frees it at the end of its scope, so pass it by reference: a copy would
// free the same surface twice. The tests declare the canvas after its targets, so the canvas goes
// first.
struct Surface {
    SDL_Surface* s;
    Surface(int w, int h, uint32_t format = SDL_PIXELFORMAT_RGB888)
        : s(SDL_CreateRGBSurfaceWithFormat(0, w, h, 32, format)) {}
    ~Surface() { SDL_FreeSurface(s); }
    uint32_t& At(int x, int y) const {
        // The pitch is in bytes and may include padding, so the row is found with byte steps
        // before the cast to pixels. There is no range check; x and y must lie inside the surface.
        return reinterpret_cast<uint32_t*>(static_cast<uint8_t*>(s->pixels) + y * s->pitch)[x];
    }
};

// A target filled with a colour that varies by pixel, so a blend shows which pixel it mixed with.
void Paint(const Surface& target) {
    // The factors keep each channel within a byte: at most 63 * 4 = 252 for red and 47 * 5 = 235
    // for green.
    for (int y = 0; y < kHeight; ++y)
        for (int x = 0; x < kWidth; ++x)
            target.At(x, y) = 0xFF000000u | uint32_t(x * 4) << 16 | uint32_t(y * 5) << 8 | 77;
}

// A 13 x 9 picture with runs of clear, solid and see-through pixels of every length, so that each
// row cuts differently.
SDL_Surface* Picture() {
    SDL_Surface* p = SDL_CreateRGBSurfaceWithFormat(0, 13, 9, 32, SDL_PIXELFORMAT_ARGB8888);
    for (int y = 0; y < p->h; ++y)
        for (int x = 0; x < p->w; ++x) {
            // Steps of 7 along a row and 3 between rows, modulo 23, mix the three kinds of pixel.
            // In the top row x = 0 gives 0, a clear pixel; x = 1 gives 7, a solid one; x = 3 gives
            // 21, so an alpha of 231. Clear pixels mostly still carry a colour, so a blend that
            // ignores alpha is noticed.
            const int k = (x * 7 + y * 3) % 23;
            const uint32_t alpha = k < 6 ? 0 : k < 15 ? 255 : uint32_t(k * 11);
            reinterpret_cast<uint32_t*>(static_cast<uint8_t*>(p->pixels) + y * p->pitch)[x] =
                alpha << 24 | uint32_t(x * 19) << 16 | uint32_t(y * 27) << 8 | uint32_t((x + y) * 9);
        }
    return p;
}

// Divides by 255 to the nearest whole number without a division, for products of two bytes. 255 *
// 255 = 65025 gives 255; 127 gives 0 and 128 gives 1.
uint32_t Div255(uint32_t x) { return (x + 128 + ((x + 128) >> 8)) >> 8; }

// What a copy must give, pixel by pixel and by the plainest means: the picture's pixel under each
// covered centre, tinted, laid over by its alpha.
void ReferenceCopy(const Surface& target, const CanvasPicture& picture, SDL_Rect src, SDL_FRect dest,
                   SurfaceCanvas::Tint tint, bool flipX, bool flipY, SDL_Rect clip) {
    for (int y = 0; y < kHeight; ++y)
        for (int x = 0; x < kWidth; ++x) {
            // A pixel is covered when its centre lies inside the target rectangle. The near edge
            // counts and the far edge does not, so a centre exactly on a common edge belongs to
            // one of two neighbours.
            const float cx = x + 0.5f, cy = y + 0.5f;
            if (cx < dest.x || cx >= dest.x + dest.w || cy < dest.y || cy >= dest.y + dest.h) continue;
            if (x < clip.x || x >= clip.x + clip.w || y < clip.y || y >= clip.y + clip.h) continue;
            // Scales the offset from the target's corner back into the source. With a target
            // starting at 2.3 and 40.6 wide, pixel 10 gives 8.2 * 13 / 40.6 = 2.6, so source
            // column 2.
            int u = static_cast<int>((cx - dest.x) * src.w / dest.w),
                v = static_cast<int>((cy - dest.y) * src.h / dest.h);
            // Rounding close to the far edge could give a column or row just past the source, so
            // both are held to the last one.
            u = std::min(u, src.w - 1);
            v = std::min(v, src.h - 1);
            // Mirroring happens within the source rectangle, before its corner is added, so
            // flipping a part of the picture does not reach into the rest.
            if (flipX) u = src.w - 1 - u;
            if (flipY) v = src.h - 1 - v;
            const uint32_t p = picture.Row(src.y + v)[src.x + u];
            const uint32_t alpha = Div255((p >> 24) * tint.a);
            uint32_t& d = target.At(x, y);
            uint32_t out = 0xFF000000u;
            for (int shift : {16, 8, 0}) {
                // Shifts 16, 8 and 0 pick elements 0, 1 and 2 counted from tint.r, so this needs
                // r, g and b to lie one after the other in Tint.
                const uint32_t s = Div255(((p >> shift) & 0xFF) * (&tint.r)[(16 - shift) / 8]);
                const uint32_t under = (d >> shift) & 0xFF;
                // Both products are added before the one division. Dividing them separately would
                // round twice and could differ by one from a canvas that rounds once.
                out |= Div255(s * alpha + under * (255 - alpha)) << shift;
            }
            if (alpha) d = out;
        }
}

TEST(SurfaceCanvas, CopiesMatchPixelByPixelSamplingAtEveryScaleMirrorAndClip) {
    const CanvasPicture picture(Picture());
    ASSERT_TRUE(picture.ok());
    struct Case {
        SDL_Rect src;
        SDL_FRect dest;
        SurfaceCanvas::Tint tint;
        bool flipX, flipY;
        SDL_Rect clip;
    };
    const SurfaceCanvas::Tint white{}, faded{255, 255, 255, 140}, tinted{200, 90, 255, 255};
    const SDL_Rect whole{0, 0, kWidth, kHeight};
    const Case cases[] = {
        {{0, 0, 13, 9}, {3, 4, 13, 9}, white, false, false, whole},               // one to one
        {{0, 0, 13, 9}, {2.3f, 1.7f, 40.6f, 29.1f}, white, false, false, whole},  // enlarged, off the grid
        {{0, 0, 13, 9}, {5, 5, 6.2f, 4.4f}, white, false, false, whole},          // shrunk
        {{0, 0, 13, 9}, {1, 2, 39, 27}, white, true, false, whole},               // mirrored
        {{0, 0, 13, 9}, {1, 2, 39, 27}, white, true, true, whole},                // upside down too
        {{3, 2, 7, 5}, {-10.5f, -6, 60, 50}, white, false, false, whole},    // part of it, past the edges
        {{3, 2, 7, 5}, {4, 4, 50, 33}, faded, true, false, {9, 7, 30, 21}},  // faded and clipped
        {{0, 0, 13, 9}, {0, 0, 64, 48}, tinted, false, true, {0, 10, 64, 5}},
    };
    for (const Case& c : cases) {
        Surface got(kWidth, kHeight), want(kWidth, kHeight);
        Paint(got);
        Paint(want);
        SurfaceCanvas canvas;
        canvas.SetTarget(got.s);
        canvas.SetClip(c.clip);
        canvas.Copy(picture, c.src, c.dest, c.tint, c.flipX, c.flipY);
        ReferenceCopy(want, picture, c.src, c.dest, c.tint, c.flipX, c.flipY, c.clip);
        // Counting the differences gives one message per case instead of up to 3072, one for each
        // pixel.
        int wrong = 0;
        for (int y = 0; y < kHeight; ++y)
            for (int x = 0; x < kWidth; ++x) wrong += got.At(x, y) != want.At(x, y);
        EXPECT_EQ(wrong, 0) << "to " << c.dest.x << "," << c.dest.y << " " << c.dest.w << "x" << c.dest.h
                            << " flip " << c.flipX << c.flipY;
    }
}

// Shapes side by side at fractional edges: every pixel of the strip is covered exactly once, so a
// see-through colour comes out the same everywhere (no seam darker or lighter).
TEST(SurfaceCanvas, ShapesThatShareAnEdgeCoverEachPixelOnce) {
    const SurfaceCanvas::Tint half{255, 255, 255, 128};
    Surface rects(kWidth, kHeight), fan(kWidth, kHeight);
    SurfaceCanvas canvas;
    canvas.SetTarget(rects.s);
    canvas.Fill({0, 0, kWidth, kHeight}, {0, 0, 0});
    // Each strip begins where the last one ended: 0, 6.3, 12.6 and so on, past the right edge of
    // the target.
    for (float x = 0.0f; x < kWidth; x += 6.3f) canvas.Fill({x, 3.6f, 6.3f, 20.2f}, half);

    // A fan of triangles around a centre, as a radial fill draws them.
    canvas.SetTarget(fan.s);
    canvas.Fill({0, 0, kWidth, kHeight}, {0, 0, 0});
    std::vector<SDL_Vertex> vertices;
    const SDL_FPoint centre{31.3f, 23.7f};
    // Twelve triangles of 30 degrees each. Neighbours such as 3 and 4 both work out corner 4 from
    // the same angle, so their common edge has identical coordinates.
    for (int i = 0; i < 12; ++i) {
        auto at = [&](int k) {
            const float angle = static_cast<float>(k) * 3.14159265f / 6;
            return SDL_FPoint{centre.x + 20 * std::cos(angle), centre.y + 20 * std::sin(angle)};
        };
        for (SDL_FPoint p : {centre, at(i), at(i + 1)}) vertices.push_back({p, {255, 255, 255, 128}, {0, 0}});
    }
    canvas.Triangles(nullptr, vertices, {});

    // White at alpha 128 over black gives 128, or 0x80, when laid down once. A pixel covered twice
    // would come to 192 and one that was missed would stay black.
    const uint32_t grey = 0xFF808080u, black = 0xFF000000u;
    for (int y = 0; y < kHeight; ++y)
        for (int x = 0; x < kWidth; ++x) {
            // The targets' format has no alpha, so the unused top byte is filled in before
            // comparing.
            const uint32_t r = rects.At(x, y) | 0xFF000000u;
            ASSERT_TRUE(r == grey || r == black) << x << "," << y << std::hex << " " << r;
            // The strips reach from 3.6 to 23.8. The centre of row 3 is at 3.5, just outside, and
            // that of row 23 at 23.5, just inside, so rows 4 to 23 are grey.
            EXPECT_EQ(r == grey, y >= 4 && y < 24) << x << "," << y;
            const uint32_t f = fan.At(x, y) | 0xFF000000u;
            ASSERT_TRUE(f == grey || f == black) << x << "," << y << std::hex << " " << f;
        }
    // The loop would accept a fan that was never drawn, so one pixel beside its centre has to be
    // grey.
    EXPECT_EQ(fan.At(31, 23) | 0xFF000000u, grey);
}

// The clearing of a frame waits for its first draw; it is skipped only when that draw hides all of it.
TEST(SurfaceCanvas, AFrameIsClearedUnlessItsFirstDrawCoversItAllSolidly) {
    SDL_Surface* solid = SDL_CreateRGBSurfaceWithFormat(0, 4, 4, 32, SDL_PIXELFORMAT_ARGB8888);
    SDL_FillRect(solid, nullptr, 0xFF102030u);
    const CanvasPicture sky(solid);
    const CanvasPicture spotted(Picture());
    const SDL_FRect area{8, 0, 48, kHeight};  // bars at the sides
    const SDL_FRect all{0, 0, kWidth, kHeight};
    const uint32_t black = 0xFF000000u, background = 0xFF405060u, skyBlue = 0xFF102030u;
    enum class First { Nothing, SmallFill, WholeSky, SkyInArea, SpottedPicture };
    // The first point lies in the left bar, which is 8 wide, and the second inside the area. The
    // small fill at (20, 20) touches neither, so both show what the clearing left.
    struct Case {
        First first;
        uint32_t bar, inside;  // at (2, 30) and (30, 2)
    };
    // The spotted picture's top left pixel is clear: the bar's black shows through it at (0, 0).
    for (const Case c : {Case{First::Nothing, black, background}, Case{First::SmallFill, black, background},
                         Case{First::WholeSky, skyBlue, skyBlue}, Case{First::SkyInArea, black, skyBlue},
                         Case{First::SpottedPicture, 0, 0}}) {
        // The old content is never black at the points tested, so a clearing that was wrongly
        // skipped shows up.
        Surface target(kWidth, kHeight);
        Paint(target);
        SurfaceCanvas canvas;
        canvas.SetTarget(target.s);
        canvas.Clear(area, {0x40, 0x50, 0x60});
        if (c.first == First::SmallFill) canvas.Fill({20, 20, 2, 2}, {255, 0, 0});
        if (c.first == First::WholeSky) canvas.Copy(sky, {0, 0, 4, 4}, all, {}, false, false);
        if (c.first == First::SkyInArea) canvas.Copy(sky, {0, 0, 4, 4}, area, {}, false, false);
        if (c.first == First::SpottedPicture) canvas.Copy(spotted, {0, 0, 13, 9}, all, {}, false, false);
        // With First::Nothing no draw comes to set off the clearing that is still waiting, so
        // Finish has to do it.
        canvas.Finish();
        // Stretched over the target, this picture has pixels of differing alpha at the two usual
        // points, so only the corner, where it is clear, is checked.
        if (c.first == First::SpottedPicture) {
            EXPECT_EQ(target.At(0, 0) | black, black);
            continue;
        }
        EXPECT_EQ(target.At(2, 30) | black, c.bar) << static_cast<int>(c.first);
        EXPECT_EQ(target.At(30, 2) | black, c.inside) << static_cast<int>(c.first);
    }
}

TEST(SurfaceCanvas, BadNumbersDrawNothing) {
    const CanvasPicture picture(Picture());
    Surface target(kWidth, kHeight);
    Paint(target);
    std::vector<uint32_t> before;
    for (int y = 0; y < kHeight; ++y)
        for (int x = 0; x < kWidth; ++x) before.push_back(target.At(x, y));
    const float nan = std::numeric_limits<float>::quiet_NaN(), inf = std::numeric_limits<float>::infinity();
    SurfaceCanvas canvas;
    canvas.SetTarget(target.s);
    // In turn: no position, no width, an endless position, a negative width and a height of zero.
    for (SDL_FRect r : {SDL_FRect{nan, 0, 10, 10}, SDL_FRect{0, 0, nan, 10}, SDL_FRect{-inf, 0, 10, 10},
                        SDL_FRect{0, 0, -5, 10}, SDL_FRect{0, 0, 10, 0}}) {
        canvas.Fill(r, {});
        canvas.Copy(picture, {0, 0, 13, 9}, r, {}, false, false);
    }
    canvas.Copy(picture, {20, 20, 5, 5}, {0, 0, 10, 10}, {}, false, false);  // source outside the picture
    const SDL_Vertex bad[3] = {{{nan, 0}, {255, 255, 255, 255}, {0, 0}},
                               {{10, 0}, {255, 255, 255, 255}, {nan, 0}},
                               {{inf, 10}, {255, 255, 255, 255}, {0, 1}}};
    canvas.Triangles(&picture, bad, {});
    // Index 7 lies past the three vertices, so it has to be refused before anything is read
    // through it.
    const int outOfRange[3] = {0, 1, 7};
    canvas.Triangles(&picture, bad, outOfRange);
    // Walks the pixels in the same row order in which they were stored, so one running index is
    // enough.
    size_t i = 0;
    for (int y = 0; y < kHeight; ++y)
        for (int x = 0; x < kWidth; ++x) EXPECT_EQ(target.At(x, y), before[i++]) << x << "," << y;
}

}  // namespace
