#include "engine/render/sdl/OffscreenTarget.h"

#include <SDL.h>

#include "engine/core/Log.h"

OffscreenTarget::OffscreenTarget(int width, int height) {
    // Opaque pixels: the software renderer blends fastest into a surface without alpha.
    surface_ = SDL_CreateRGBSurfaceWithFormat(0, width, height, 32, SDL_PIXELFORMAT_RGB888);
    if (surface_) renderer_ = SDL_CreateSoftwareRenderer(surface_);
    if (!renderer_) {
        Log::Error(std::string("Render: cannot make the off-screen surface: ") + SDL_GetError());
        return;
    }
    backend_ = std::make_unique<SdlRenderBackend>(renderer_, false, surface_);
}

OffscreenTarget::~OffscreenTarget() {
    backend_.reset();
    if (renderer_) SDL_DestroyRenderer(renderer_);
    if (surface_) SDL_FreeSurface(surface_);
}

uint32_t OffscreenTarget::PixelAt(int x, int y) const {
    if (!surface_ || x < 0 || y < 0 || x >= surface_->w || y >= surface_->h) return 0;
    // The renderer may still hold queued drawing; flush it before reading the surface.
    SDL_RenderFlush(renderer_);
    const auto* row = static_cast<const uint8_t*>(surface_->pixels) + y * surface_->pitch;
    uint32_t pixel = reinterpret_cast<const uint32_t*>(row)[x];
    Uint8 r, g, b, a;
    SDL_GetRGBA(pixel, surface_->format, &r, &g, &b, &a);
    return (uint32_t(r) << 24) | (uint32_t(g) << 16) | (uint32_t(b) << 8) | a;
}
