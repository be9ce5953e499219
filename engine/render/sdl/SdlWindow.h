#pragma once
#include <functional>
#include <memory>
#include <string>

#include "engine/render/sdl/SdlRenderBackend.h"

union SDL_Event;
struct SDL_Window;
struct SDL_Renderer;

/// The program's window: resizable, titled with the application's name, vsync. F11 or Alt+Enter toggles
/// fullscreen; F12
/// writes a screenshot PNG into the screenshot folder at the end of the next frame. Everything else (Escape
/// included) is the game's business and goes to the event callback.
class SdlWindow {
public:
    SdlWindow() = default;
    ~SdlWindow();
    SdlWindow(const SdlWindow&) = delete;
    SdlWindow& operator=(const SdlWindow&) = delete;

    /// Opens the window at `width` x `height` pixels, over the whole desktop when `fullscreen`. Returns
    /// false with SDL's reason in error() when there is no display (or anything else fails); never
    /// waits for one.
    bool Open(int width = 1280, int height = 720, bool fullscreen = false);
    const std::string& error() const { return error_; }
    bool isOpen() const { return window_ != nullptr; }
    /// The SDL window, for facilities that need its size or id; null until Open succeeded.
    SDL_Window* handle() const { return window_; }

    /// Valid once Open succeeded.
    SdlRenderBackend& backend() { return *backend_; }

    /// Handles every pending event: each one goes to `onEvent` (when set), then F11, F12, resizes
    /// and the close button are dealt with here. Returns false once the window was asked to close.
    bool PumpEvents(const std::function<void(const SDL_Event&)>& onEvent = {});

    /// Where F12 writes "screenshot-<time>.png"; the persistent data folder until set.
    void SetScreenshotFolder(std::string folder) { screenshotFolder_ = std::move(folder); }
    void ToggleFullscreen();
    bool isFullscreen() const;
    /// The window's size in pixels when it is not full screen (its last one before going full screen).
    void WindowedSize(int& width, int& height) const;

private:
    SDL_Window* window_ = nullptr;
    SDL_Renderer* renderer_ = nullptr;
    std::unique_ptr<SdlRenderBackend> backend_;
    std::string error_;
    bool closeRequested_ = false;
    std::string screenshotFolder_;
    int windowedWidth_ = 0, windowedHeight_ = 0;
};
