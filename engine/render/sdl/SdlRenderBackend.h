#pragma once
#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <tuple>
#include <unordered_map>
#include <vector>

#include "engine/core/TextHash.h"
#include "engine/render/RenderBackend.h"
#include "engine/render/sdl/SurfaceCanvas.h"

struct SDL_Renderer;
struct SDL_Surface;
struct SDL_Texture;
typedef struct _TTF_Font TTF_Font;

/// RenderBackend over an SDL_Renderer (a window's or a software renderer on a surface). Texts use
/// DejaVu Sans (regular and bold) through SDL_ttf.
class SdlRenderBackend : public RenderBackend {
public:
    /// The renderer is not owned and must outlive this backend. With `present` EndFrame shows the
    /// frame (a window). `surface` is the one a software renderer was made on, if it was. Resource
    /// paths are looked up under Resources::root().
    SdlRenderBackend(SDL_Renderer* renderer, bool present, SDL_Surface* surface = nullptr);
    ~SdlRenderBackend() override;
    SdlRenderBackend(const SdlRenderBackend&) = delete;
    SdlRenderBackend& operator=(const SdlRenderBackend&) = delete;

    TextureId LoadTexture(std::string_view path) override;
    Vector2 TextureSize(TextureId texture) const override;
    void BeginFrame(Color background) override;
    void EndFrame() override;
    void DrawTriangles(TextureId texture, std::span<const Vertex> vertices,
                       std::span<const int> indices = {}) override;
    void DrawTexture(TextureId texture, const Rect& source, const Rect& dest, Color tint, bool flipX = false,
                     bool flipY = false) override;
    void FillRect(const Rect& rect, Color color) override;
    void DrawText(std::string_view text, const Rect& box, const TextStyle& style) override;
    Vector2 MeasureText(std::string_view text, const TextStyle& style) override;
    void PushClip(const Rect& rect) override;
    void PopClip() override;
    const Letterbox& letterbox() const override { return letterbox_; }
    bool SaveScreenshot(const std::string& file) override;

    /// Saves the frame being drawn as `file` just before the next EndFrame shows it.
    void RequestScreenshot(std::string file) { pendingScreenshot_ = std::move(file); }

    /// Texts not drawn for this many frames are dropped from the cache.
    static constexpr int textKeepFrames = 120;
    int cachedTextCount() const { return static_cast<int>(texts_.size()); }

private:
    // Drawn through SDL (a texture) or, with a software renderer, by the canvas (pixels).
    struct Picture {
        SDL_Texture* texture = nullptr;
        CanvasPicture pixels;
        int width = 0, height = 0;
        bool opaque = false;  // every pixel fully covers what is behind it
    };
    struct RenderedText {
        SDL_Texture* texture = nullptr;
        CanvasPicture pixels;
        int width = 0, height = 0;
        int pixelSize = 0, outline = 0;
        long lastUsed = 0;
        // The last size this text stood in for, and in which frame (see Text).
        int askedSize = 0, askedWrap = 0;
        long askedFrame = -1;
    };
    // A rendered text and the scale it is drawn at: 1, or another size's while it stands in.
    struct ShownText {
        RenderedText* text = nullptr;
        float scale = 1;
    };
    // Rendered white and tinted when drawn, so a fading or recoloured text reuses its texture.
    using TextKey = std::tuple<std::string, int, bool, int, int,
                               int>;  // text, pixel size, bold, outline, wrap width, align

    void UpdateLetterbox();
    void ApplyClip();
    TTF_Font* Font(int pixelSize, bool bold);
    ShownText Text(std::string_view text, int pixelSize, bool bold, int outline, int wrapWidth,
                   TextAlign align);
    /// Another size of the text drawn in this frame or the last, the one used last; null if none.
    RenderedText* StandIn(const TextKey& key);
    void Blit(const ShownText& shown, float x, float y, Color tint);
    void EvictTexts();
    /// What the software renderer draws into: the given surface or the window's.
    SDL_Surface* SoftwareTarget() const;

    SDL_Renderer* renderer_;
    Letterbox letterbox_;
    std::vector<Picture> pictures_;
    std::unordered_map<std::string, TextureId, TextHash, std::equal_to<>> byPath_;
    std::vector<struct SDL_Vertex> vertexBuffer_;
    // One face per weight, set to each size as it is asked for: a face per size would hold the
    // font's tables (shaping, kerning) again for each of the forty-odd sizes the screens use.
    struct SizedFont {
        TTF_Font* font = nullptr;
        int pixelSize = 0;
        bool opened = false;
    };
    SizedFont fonts_[2];  // regular, bold
    std::map<TextKey, RenderedText> texts_;
    SDL_Surface* surface_;
    // Set with a software renderer whose target the canvas can draw into: every draw then goes to
    // the canvas, several times faster than SDL's software drawing.
    bool drawDirect_ = false;
    SurfaceCanvas canvas_;
    std::vector<Rect> clips_;
    bool clipEmpty_ = false;
    std::string pendingScreenshot_;
    bool present_;
    long frame_ = 0;
    bool ttfReady_ = false;
    bool fontMissingLogged_ = false;
    // Set when frames never reach a real screen through OpenGL (SDL's offscreen driver): its
    // swap is a no-op, so the driver keeps every frame's queued drawing until told to finish.
    void (*finishFrame_)() = nullptr;
};
