#pragma once
#include <cstdint>
#include <span>
#include <vector>

struct SDL_Surface;

/// A picture as SurfaceCanvas draws it: ARGB8888 pixels, each row cut into runs of clear, solid and
/// see-through pixels so that a copy skips the clear ones and copies the solid ones without
/// blending (a background's open sky, a ground's opaque rows).
class CanvasPicture {
public:
    enum class Kind : uint8_t { Clear, Solid, SeeThrough };
    /// Pixels from the end of the run before it (or the row's start) to `end` - 1.
    struct Run {
        uint16_t end;
        Kind kind;
    };

    CanvasPicture() = default;
    /// Takes `surface` (any pixel format; it is freed). Not ok() when it cannot be converted or is
    /// wider than a run can tell.
    explicit CanvasPicture(SDL_Surface* surface);
    ~CanvasPicture();
    CanvasPicture(CanvasPicture&& other) noexcept;
    CanvasPicture& operator=(CanvasPicture&& other) noexcept;
    CanvasPicture(const CanvasPicture&) = delete;
    CanvasPicture& operator=(const CanvasPicture&) = delete;

    bool ok() const { return pixels_ != nullptr; }
    int width() const { return width_; }
    int height() const { return height_; }
    /// True when every pixel is fully opaque.
    bool solid() const { return solid_; }
    /// Row `y` (0 <= y < height()), width() pixels 0xAARRGGBB.
    const uint32_t* Row(int y) const;
    /// Row `y`'s runs, left to right, the last ending at width().
    std::span<const Run> Runs(int y) const;

private:
    void CutRuns();

    SDL_Surface* pixels_ = nullptr;
    int width_ = 0, height_ = 0;
    bool solid_ = false;
    std::vector<Run> runs_;
    std::vector<uint32_t> rowRuns_;  // row y's runs are runs_[rowRuns_[y]] .. runs_[rowRuns_[y + 1] - 1]
};
