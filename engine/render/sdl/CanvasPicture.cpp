/*
 * Owns an SDL surface in ARGB8888 and an index of its rows by opacity. The constructor takes over
 * the surface, converts it when needed and calls CutRuns, which fills one run list for all rows
 * plus the offsets where each row starts. Row and Runs then read these without checks, so they
 * need a picture that is ok() and a row in range.
 */
#include "engine/render/sdl/CanvasPicture.h"

#include <SDL.h>

#include <algorithm>
#include <limits>
#include <utility>

namespace {
// Runs shorter than this (pixels) go into a see-through run: a copy pays more to switch between
// short runs than it saves by not blending them.
constexpr int kShortestRun = 8;

CanvasPicture::Kind KindOf(uint32_t pixel) {
    const uint32_t alpha = pixel >> 24;
    return alpha == 0     ? CanvasPicture::Kind::Clear
           : alpha == 255 ? CanvasPicture::Kind::Solid
                          : CanvasPicture::Kind::SeeThrough;
}
}  // namespace

CanvasPicture::CanvasPicture(SDL_Surface* surface) {
    if (!surface) return;
    // A run's end is a uint16_t, so 65535 is the widest row it can describe. The surface is freed
    // on this path too, as the caller has given it up.
    if (surface->w > std::numeric_limits<uint16_t>::max()) {
        SDL_FreeSurface(surface);
        return;
    }
    if (surface->format->format == SDL_PIXELFORMAT_ARGB8888) {
        pixels_ = surface;
    } else {
        pixels_ = SDL_ConvertSurfaceFormat(surface, SDL_PIXELFORMAT_ARGB8888, 0);
        SDL_FreeSurface(surface);
        if (!pixels_) return;
    }
    width_ = pixels_->w;
    height_ = pixels_->h;
    CutRuns();
}

CanvasPicture::~CanvasPicture() { SDL_FreeSurface(pixels_); }

// The source loses its surface and so is no longer ok(), though its width and height keep their
// old values.
CanvasPicture::CanvasPicture(CanvasPicture&& other) noexcept
    : pixels_(std::exchange(other.pixels_, nullptr)),
      width_(other.width_),
      height_(other.height_),
      solid_(other.solid_),
      runs_(std::move(other.runs_)),
      rowRuns_(std::move(other.rowRuns_)) {}

CanvasPicture& CanvasPicture::operator=(CanvasPicture&& other) noexcept {
    if (this != &other) {
        SDL_FreeSurface(pixels_);
        pixels_ = std::exchange(other.pixels_, nullptr);
        width_ = other.width_;
        height_ = other.height_;
        solid_ = other.solid_;
        runs_ = std::move(other.runs_);
        rowRuns_ = std::move(other.rowRuns_);
    }
    return *this;
}

const uint32_t* CanvasPicture::Row(int y) const {
    // Rows are pitch bytes apart, which may be more than width times 4.
    return reinterpret_cast<const uint32_t*>(static_cast<const uint8_t*>(pixels_->pixels) +
                                             static_cast<ptrdiff_t>(y) * pixels_->pitch);
}

std::span<const CanvasPicture::Run> CanvasPicture::Runs(int y) const {
    const size_t y0 = static_cast<size_t>(y);
    // There is one offset more than there are rows, so y + 1 is valid for the last row as well.
    return {runs_.data() + rowRuns_[y0], runs_.data() + rowRuns_[y0 + 1]};
}

void CanvasPicture::CutRuns() {
    rowRuns_.assign(1, 0);
    std::vector<Run> exact;
    for (int y = 0; y < height_; ++y) {
        const uint32_t* row = Row(y);
        exact.clear();
        for (int x = 0; x < width_; ++x) {
            const Kind kind = KindOf(row[x]);
            // A change of kind opens a run, and each pixel then pushes the end of the current one
            // forward.
            if (exact.empty() || exact.back().kind != kind) exact.push_back({0, kind});
            exact.back().end = static_cast<uint16_t>(x + 1);
        }
        const size_t rowFirst = runs_.size();
        uint16_t start = 0;
        for (Run run : exact) {
            // Length is measured on the exact runs, before joining. Solid 20, see-through 3, solid
            // 4, clear 30 becomes solid 20, see-through 7, clear 30.
            if (run.end - start < kShortestRun) run.kind = Kind::SeeThrough;
            start = run.end;
            // Joining stops at rowFirst, so a run does not grow into the row above.
            if (runs_.size() > rowFirst && runs_.back().kind == run.kind)
                runs_.back().end = run.end;
            else
                runs_.push_back(run);
        }
        rowRuns_.push_back(static_cast<uint32_t>(runs_.size()));
    }
    runs_.shrink_to_fit();
    // Short solid runs were turned into see-through ones, so an opaque picture with rows under 8
    // pixels wide counts as not solid and is blended.
    solid_ = std::all_of(runs_.begin(), runs_.end(), [](const Run& run) { return run.kind == Kind::Solid; });
}
