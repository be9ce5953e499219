#pragma once
#include <memory>
#include <string>

#include "engine/render/sdl/SdlRenderBackend.h"

struct SDL_Surface;
struct SDL_Renderer;

/// A 1280 x 720 software surface to draw frames into without any display: headless screenshots
/// (`--headless --screenshot FILE`), tests and benchmarks. Pixels are the same on every machine.
class OffscreenTarget {
public:
    OffscreenTarget(int width = 1280, int height = 720);
    ~OffscreenTarget();
    OffscreenTarget(const OffscreenTarget&) = delete;
    OffscreenTarget& operator=(const OffscreenTarget&) = delete;

    /// False when SDL could not make the surface (logged); nothing else then works.
    bool ok() const { return backend_ != nullptr; }
    /// Valid while ok().
    RenderBackend& backend() { return *backend_; }
    /// The last frame as a PNG (same as backend().SaveScreenshot).
    bool SavePng(const std::string& file) { return backend_ && backend_->SaveScreenshot(file); }
    /// The pixel at (x, y) of the surface as 0xRRGGBBAA; for tests.
    uint32_t PixelAt(int x, int y) const;

private:
    SDL_Surface* surface_ = nullptr;
    SDL_Renderer* renderer_ = nullptr;
    std::unique_ptr<SdlRenderBackend> backend_;
};
