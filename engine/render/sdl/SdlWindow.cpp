/*
 * Opens an SDL window with a renderer, wraps the renderer in an SdlRenderBackend, and turns SDL's
 * event queue into window actions. Open has to succeed before the backend can be used; PumpEvents
 * is then called repeatedly, and its result tells the caller when to stop. Resizes seen there feed
 * both the remembered windowed size and Screen's output size. A screenshot key only leaves a file
 * name with the backend, which writes the image when the frame ends.
 */
#include "engine/render/sdl/SdlWindow.h"

#include <SDL.h>

#include <chrono>
#include <ctime>

#include "engine/core/Log.h"
#include "engine/platform/Application.h"
#include "engine/render/Screen.h"
#include "engine/resources/DataFolder.h"

namespace {
// Builds the name from local time plus the milliseconds within the second, so two shots in one
// second normally differ. The remainder is padded to three digits: 42 ms gives "-042.png".
std::string ScreenshotName() {
    auto now = std::chrono::system_clock::now();
    std::time_t seconds = std::chrono::system_clock::to_time_t(now);
    auto millis =
        std::chrono::duration_cast<std::chrono::milliseconds>(now.time_since_epoch()).count() % 1000;
    std::tm local{};
    localtime_r(&seconds, &local);
    char stamp[32];
    std::strftime(stamp, sizeof stamp, "%Y%m%d-%H%M%S", &local);
    char name[64];
    std::snprintf(name, sizeof name, "screenshot-%s-%03d.png", stamp, static_cast<int>(millis));
    return name;
}
}  // namespace

// The backend goes first because it uses the renderer without owning it, then the renderer, then
// its window. The video subsystem is released only with a window, since a failed Open has already
// released it.
SdlWindow::~SdlWindow() {
    backend_.reset();
    if (renderer_) SDL_DestroyRenderer(renderer_);
    if (window_) {
        SDL_DestroyWindow(window_);
        SDL_QuitSubSystem(SDL_INIT_VIDEO);
    }
}

bool SdlWindow::Open(int width, int height, bool fullscreen) {
    // A second call keeps the existing window and ignores the new size and mode.
    if (window_) return true;
    if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) {
        error_ = SDL_GetError();
        return false;
    }
    window_ = SDL_CreateWindow(Application::info().name.c_str(), SDL_WINDOWPOS_CENTERED,
                               SDL_WINDOWPOS_CENTERED, width, height,
                               SDL_WINDOW_RESIZABLE | (fullscreen ? SDL_WINDOW_FULLSCREEN_DESKTOP : 0));
    if (!window_) {
        error_ = SDL_GetError();
        SDL_QuitSubSystem(SDL_INIT_VIDEO);
        return false;
    }
    renderer_ = SDL_CreateRenderer(window_, -1, SDL_RENDERER_PRESENTVSYNC);
    // Without vsync support, any renderer will do.
    if (!renderer_) renderer_ = SDL_CreateRenderer(window_, -1, 0);
    if (!renderer_) {
        error_ = SDL_GetError();
        SDL_DestroyWindow(window_);
        // Back to the unopened state, so Open can be tried again and the destructor releases
        // nothing twice.
        window_ = nullptr;
        SDL_QuitSubSystem(SDL_INIT_VIDEO);
        return false;
    }
    backend_ = std::make_unique<SdlRenderBackend>(renderer_, true);
    windowedWidth_ = width;
    windowedHeight_ = height;
    return true;
}

bool SdlWindow::isFullscreen() const {
    return window_ && (SDL_GetWindowFlags(window_) & SDL_WINDOW_FULLSCREEN_DESKTOP) != 0;
}

void SdlWindow::WindowedSize(int& width, int& height) const {
    width = windowedWidth_;
    height = windowedHeight_;
}

void SdlWindow::ToggleFullscreen() {
    if (!window_) return;
    const bool full = isFullscreen();
    if (SDL_SetWindowFullscreen(window_, full ? 0 : SDL_WINDOW_FULLSCREEN_DESKTOP) != 0)
        Log::Warn(std::string("Window: cannot switch fullscreen: ") + SDL_GetError());
}

bool SdlWindow::PumpEvents(const std::function<void(const SDL_Event&)>& onEvent) {
    SDL_Event event;
    while (SDL_PollEvent(&event)) {
        if (onEvent) onEvent(event);
        switch (event.type) {
            case SDL_QUIT:
                closeRequested_ = true;
                break;
            case SDL_WINDOWEVENT:
                if (event.window.event == SDL_WINDOWEVENT_CLOSE) closeRequested_ = true;
                // Full screen sizes are skipped, so WindowedSize keeps the last windowed one.
                if (event.window.event == SDL_WINDOWEVENT_SIZE_CHANGED && !isFullscreen()) {
                    windowedWidth_ = event.window.data1;
                    windowedHeight_ = event.window.data2;
                }
                if (event.window.event == SDL_WINDOWEVENT_SIZE_CHANGED && renderer_) {
                    // Pointer events of this frame already need the new letterbox.
                    int w = 0, h = 0;
                    if (SDL_GetRendererOutputSize(renderer_, &w, &h) == 0) Screen::SetOutputSize(w, h);
                }
                break;
            case SDL_KEYDOWN:
                // Holding F11 would otherwise flip the mode over and over; the callback has still
                // received the repeats.
                if (event.key.repeat) break;
                if (event.key.keysym.sym == SDLK_F11 ||
                    (event.key.keysym.sym == SDLK_RETURN && (event.key.keysym.mod & KMOD_ALT)))
                    ToggleFullscreen();
                if (event.key.keysym.sym == SDLK_F12 && backend_) {
                    std::string folder =
                        screenshotFolder_.empty() ? DataFolder::persistentDataPath() : screenshotFolder_;
                    std::string file = (folder.empty() ? "." : folder) + "/" + ScreenshotName();
                    // A second press before the frame ends replaces this name, so one file
                    // results.
                    backend_->RequestScreenshot(file);
                    Log::Info("Window: screenshot " + file);
                }
                break;
            default:
                break;
        }
    }
    // The flag is never cleared, so every later call returns false too.
    return !closeRequested_;
}
