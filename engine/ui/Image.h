#pragma once
#include <span>
#include <string>
#include <vector>

#include "engine/render/RenderBackend.h"
#include "engine/render/Sprite.h"
#include "engine/ui/Graphic.h"

/// A sprite (or a flat colour when it has none) stretched over the object's rectangle, whole or
/// partly filled (bars, cool-down masks).
class Image : public Graphic {
public:
    enum class Type { Simple, Filled };
    enum class FillMethod { Horizontal, Vertical, Radial360 };

    /// Without a sprite the rectangle is filled with the colour. A sprite whose picture is missing
    /// draws a labelled placeholder.
    SpriteRef sprite;
    Type type = Type::Simple;
    /// Filled only. Horizontal fills from the left, Vertical from the bottom, Radial360 sweeps
    /// from the top around the centre.
    FillMethod fillMethod = FillMethod::Horizontal;
    /// Filled only: the part shown, 0 to 1 (values outside are clamped when drawn).
    float fillAmount = 1;
    /// Radial360 only: the sweep turns clockwise (else counter-clockwise).
    bool fillClockwise = true;
    /// An optional hit area, in the object's local units (relative to its pivot), taken as a closed
    /// polygon; empty means the whole rectangle. A point is inside by the even-odd rule.
    std::vector<Vector2> hitPolygon;

    /// Sizes the rectangle to the sprite's pixels (one canvas unit per pixel). When the sprite
    /// names a whole picture its size is only known to the drawing backend, so the rectangle is
    /// sized the next time the image is drawn.
    void SetNativeSize();

    /// Even-odd test of a closed polygon: a ray from `p` toward +x crosses an odd number of edges.
    /// An edge counts when p.y lies in [its lower end, its upper end) and p lies left of it, so a
    /// point level with a vertex is counted once.
    static bool PolygonContains(std::span<const Vector2> polygon, Vector2 p);

    bool IsRaycastLocationValid(Vector2 localPoint) const override;
    void Draw(RenderBackend& backend, const Transform& canvasSpace) override;

private:
    TextureId Texture(RenderBackend& backend);
    void ApplyNativeSize(RenderBackend& backend);

    RenderBackend* loadedBy_ = nullptr;
    std::string loadedPath_;
    TextureId texture_ = NoTexture;
    bool nativeSizePending_ = false;
};
