#pragma once
#include <span>
#include <string>
#include <string_view>

#include "engine/core/Color.h"
#include "engine/core/Math.h"
#include "engine/render/Letterbox.h"

/// A loaded picture; NoTexture when loading failed (or for untextured drawing).
using TextureId = int;
inline constexpr TextureId NoTexture = -1;

/// A rectangle in design pixels: top left corner, x right, y down.
struct Rect {
    float x = 0, y = 0, width = 0, height = 0;
    bool Contains(Vector2 p) const { return p.x >= x && p.x <= x + width && p.y >= y && p.y <= y + height; }
};

/// One corner of a triangle: position in design pixels, colour (multiplies the texture), and
/// texture coordinates from 0 to 1 (ignored when drawing untextured).
struct Vertex {
    Vector2 position;
    Color color;
    Vector2 uv;
};

enum class TextAlign { Left, Center, Right };
enum class TextVerticalAlign { Top, Middle, Bottom };
enum class TextEffect { None, Outline, Shadow };

/// How a text is drawn. Sizes and distances are in design pixels; the text is rendered at the
/// output's real pixel size so it stays sharp in a large window.
struct TextStyle {
    float size = 24;
    Color color = Color::White();
    bool bold = false;
    TextAlign align = TextAlign::Left;
    TextVerticalAlign verticalAlign = TextVerticalAlign::Top;
    /// Break lines at the box's width (lines always break at '\n').
    bool wrap = false;
    TextEffect effect = TextEffect::None;
    Color effectColor = Color::Black();
    /// Outline thickness, or the shadow's offset (x right, y down).
    Vector2 effectDistance{1, 1};
};

/// What the world renderer and the UI draw through. All positions are design pixels (see
/// Letterbox.h); the backend maps them onto the letterboxed output. Drawing calls are allowed only
/// between BeginFrame and EndFrame; loading and measuring at any time.
class RenderBackend {
public:
    virtual ~RenderBackend() = default;

    /// Loads a picture once and keeps it: a file path with extension, or a resource path without
    /// one (a .png under the resource folder). A picture that cannot be loaded gives NoTexture and
    /// logs one line the first time it is asked for.
    virtual TextureId LoadTexture(std::string_view path) = 0;
    /// Size in pixels; (0, 0) for NoTexture.
    virtual Vector2 TextureSize(TextureId texture) const = 0;

    /// Starts a frame: bars black, the design area filled with `background`.
    virtual void BeginFrame(Color background) = 0;
    /// Ends the frame (a window shows it).
    virtual void EndFrame() = 0;

    /// Triangles, three vertices each in order, or through `indices` when given. NoTexture draws
    /// flat colours.
    virtual void DrawTriangles(TextureId texture, std::span<const Vertex> vertices,
                               std::span<const int> indices = {}) = 0;
    /// The `source` region of a picture (pixels from its top left) stretched over `dest`, tinted,
    /// optionally mirrored. Much faster than triangles on the software renderer: use it for
    /// anything not rotated.
    virtual void DrawTexture(TextureId texture, const Rect& source, const Rect& dest, Color tint,
                             bool flipX = false, bool flipY = false) = 0;
    virtual void FillRect(const Rect& rect, Color color) = 0;
    /// Draws `text` (UTF-8) inside `box`, placed by the style's alignment. Rendered texts are
    /// cached; ones unused for a while are dropped.
    virtual void DrawText(std::string_view text, const Rect& box, const TextStyle& style) = 0;
    /// Size of `text` in design pixels as DrawText would draw it without wrapping.
    virtual Vector2 MeasureText(std::string_view text, const TextStyle& style) = 0;

    /// Limits drawing to `rect` intersected with the current clip, until the matching PopClip.
    virtual void PushClip(const Rect& rect) = 0;
    virtual void PopClip() = 0;

    /// Where the design area sits on the output.
    virtual const Letterbox& letterbox() const = 0;

    /// Writes what has been drawn so far (the whole output, bars included) as a PNG, creating its
    /// folder. On a window call it before EndFrame; an off-screen target keeps its last frame.
    /// Returns false and logs the reason on failure.
    virtual bool SaveScreenshot(const std::string& file) = 0;
};
