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

struct SDL_Renderer;
struct SDL_Surface;
struct SDL_Texture;
typedef struct _TTF_Font TTF_Font;

/// RenderBackend over an SDL_Renderer (a window's or a software renderer on a surface). Texts use
/// DejaVu Sans (regular and bold) through SDL_ttf.
class SdlRenderBackend : public RenderBackend {
public:
    /// How a row of a picture covers what is behind it.
    enum class RowCover : uint8_t { Clear, Mixed, Opaque };

    /// The renderer is not owned and must outlive this backend. With `present` EndFrame shows the
    /// frame (a window). `surface`, when not null, is the one a software renderer draws on (not
    /// owned either), on which see-through fills are blended directly. Resource paths are looked
    /// up under Resources::root().
    SdlRenderBackend(SDL_Renderer* renderer, bool present, SDL_Surface* surface);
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
    struct Picture {
        SDL_Texture* texture = nullptr;
        int width = 0, height = 0;
        bool opaque = false;         // every pixel fully covers what is behind it
        uint32_t format = 0;         // SDL's pixel format of the texture
        std::vector<RowCover> rows;  // top to bottom
        // Its pixels in `pixelsFormat`, read back for the software renderer's own scaling.
        std::vector<uint32_t> pixels;
        uint32_t pixelsFormat = 0;
    };
    struct ClipPixels {
        int x = 0, y = 0, w = 0, h = 0;
        bool operator==(const ClipPixels&) const = default;
    };
    // What a frame draws is kept until its end: the software renderer's surface keeps the last
    // frame, so a frame drawing just what the last one drew (a paused battle under its bag) is not
    // drawn again.
    struct Command {
        enum class Kind : uint8_t { Clip, Picture, Triangles, Fill, Text } kind = Kind::Clip;
        TextureId texture = NoTexture;
        SDL_Texture* text = nullptr;
        Rect source, dest;  // a text's dest: output pixels
        Color color;
        bool flipX = false, flipY = false;
        int first = 0, count = 0, firstIndex = 0, indexCount = 0;  // triangles, in the frame's lists
        ClipPixels clip;
        bool operator==(const Command&) const = default;
    };
    /// Draws the frame's commands.
    void Run();
    void RunPicture(const Command& draw);
    void RunFill(const Command& fill);
    /// Blends a fill straight onto the software renderer's surface with SDL's own arithmetic, a few
    /// times faster than SDL does it; false when it cannot (no known surface or another layout).
    bool BlendFillOnSurface(const struct SDL_FRect& rect, uint8_t r, uint8_t g, uint8_t b, uint8_t a);
    struct RenderedText {
        SDL_Texture* texture = nullptr;
        int width = 0, height = 0;
        long lastUsed = 0;
        int shownAt = -1;  // the game frame (Time::frameCount) it was last drawn in
    };
    // Rendered white and tinted when drawn, so a fading or recoloured text reuses its texture.
    using TextKey = std::tuple<std::string, int, bool, int, int,
                               int>;  // text, pixel size, bold, outline, wrap width, align

    void UpdateLetterbox();
    /// Works out the clip of the current PushClip nesting and records it.
    void RecordClip();
    /// Sets the clip being drawn with again (after drawing into a texture).
    void RestoreClip();
    TTF_Font* Font(int pixelSize, bool bold);
    // A rendered text drawn at `scale` times its size (a stand-in for a size not rendered yet).
    struct SizedText {
        RenderedText* rendered = nullptr;
        float scale = 1;
        float width() const { return static_cast<float>(rendered->width) * scale; }
        float height() const { return static_cast<float>(rendered->height) * scale; }
    };
    SizedText Text(std::string_view text, int pixelSize, bool bold, int outline, int wrapWidth,
                   TextAlign align);
    void Blit(const SizedText& text, int x, int y, Color tint);
    void EvictTexts();
    // A picture's region made ready at one size on the output, so the software renderer draws it
    // with a plain copy: scaling it at every draw costs the most of a software frame, and SDL scales
    // a mirrored draw, or one reaching past the output's edge, into a temporary of the draw's size.
    struct ScaledCopy {
        TextureId picture = NoTexture;
        int sx = 0, sy = 0, sw = 0, sh = 0;  // source rectangle, picture pixels
        int width = 0, height = 0;           // on the output, pixels
        int flip = 0;
        // A veil: a large opaque picture drawn see-through, made with its tint's colour in it on a
        // texture without alpha, which the software renderer blends several times faster than it
        // scales, tints and blends the picture itself (a fading full-screen fog).
        bool veil = false;
        uint8_t r = 255, g = 255, b = 255;  // a veil's tint
        SDL_Texture* copy = nullptr;
        long lastUsed = 0;
    };
    /// The copy's texture, nullptr when it cannot be made.
    SDL_Texture* MakeCopy(const ScaledCopy& made, uint32_t format);
    /// Lists a copy (or a size asked for, without one yet), dropping those of its picture at other
    /// sizes that were not drawn this frame.
    ScaledCopy& AddCopy(const ScaledCopy& made);
    /// Draws through a veil when the draw is one; false when it is not (or the copy cannot be made).
    bool DrawVeil(TextureId texture, const struct SDL_Rect& source, const struct SDL_FRect& dest, Color tint,
                  int flip);
    /// Draws a mirrored draw, a scaled one reaching past the output's edge or a large one scaled
    /// inside it, with the very pixels SDL would give but without its temporaries and blending only
    /// the rows that need it; false when it is not such a draw (or not software).
    bool DrawScaledCopy(TextureId texture, const struct SDL_Rect& source, const struct SDL_FRect& dest,
                        Color tint, bool blend, int flip);
    /// Scales the picture's region over `at` (output pixels) as SDL's nearest scaling does, making
    /// only what the clip shows, in `format`, and blends that. `doubled`: each pixel is made twice
    /// across and halved again as SDL blends a scaled picture, which rounds otherwise than a copy.
    bool DrawStretched(TextureId texture, const struct SDL_Rect& source, const struct SDL_Rect& at, int flip,
                       uint32_t format, uint8_t r, uint8_t g, uint8_t b, uint8_t a, bool blend, bool doubled);
    /// Draws `from`, its pixels from `corner` on laid one to one over `to` (output pixels), where
    /// the picture's `source` region drawn over `at` puts them, with `from`'s tint (`doubled`: `from`
    /// holds each pixel twice across).
    void BlendRows(SDL_Texture* from, struct SDL_Point corner, const struct SDL_Rect& to, TextureId texture,
                   const struct SDL_Rect& source, const struct SDL_Rect& at, int flip, bool blend,
                   bool doubled);
    /// The picture's pixels in `format`, read back once; nullptr when they cannot be read.
    const std::vector<uint32_t>* PicturePixels(TextureId texture, uint32_t format);
    void EvictCopies();

    SDL_Renderer* renderer_;
    SDL_Surface* surface_;
    Letterbox letterbox_;
    std::vector<Picture> pictures_;
    std::unordered_map<std::string, TextureId, TextHash, std::equal_to<>> byPath_;
    std::vector<Command> commands_, lastCommands_;
    std::vector<struct SDL_Vertex> vertexBuffer_, lastVertices_;
    std::vector<int> indices_, lastIndices_;
    Color background_, lastBackground_;
    int lastOutputWidth_ = 0, lastOutputHeight_ = 0;
    bool lastDrawn_ = false;
    // One face per weight, set to each size as it is asked for: a face per size would hold the
    // font's tables (shaping, kerning) again for each of the forty-odd sizes the screens use.
    struct SizedFont {
        TTF_Font* font = nullptr;
        int pixelSize = 0;
        bool opened = false;
    };
    SizedFont fonts_[2];  // regular, bold
    std::map<TextKey, RenderedText> texts_;
    std::map<TextKey, int> askedTexts_;  // sizes drawn by a stand-in, with the game frame they were asked in
    std::vector<ScaledCopy> copies_;
    // Where DrawStretched puts what it scaled before blending it, one of the output's size for each
    // layout asked for.
    struct Scratch {
        uint32_t format = 0;
        SDL_Texture* texture = nullptr;
        int width = 0, height = 0;
    };
    std::vector<Scratch> scratches_;
    bool software_ = false;
    std::vector<Rect> clips_;
    bool clipEmpty_ = false;
    ClipPixels clipPixels_;  // the clip drawn with, in output pixels
    std::string pendingScreenshot_;
    bool present_;
    long frame_ = 0;
    bool ttfReady_ = false;
    bool fontMissingLogged_ = false;
    // Set when frames never reach a real screen through OpenGL (SDL's offscreen driver): its
    // swap is a no-op, so the driver keeps every frame's queued drawing until told to finish.
    void (*finishFrame_)() = nullptr;
};
