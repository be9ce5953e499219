#pragma once
#include <string_view>

#include "engine/core/Color.h"
#include "engine/core/Math.h"

class RenderBackend;

/// Stand-in art for a picture that is missing: a semi-opaque rounded silhouette in a colour taken
/// from the path, with the picture's name written on it, so a missing file is obvious on screen
/// but the game stays playable.
class Placeholder {
public:
    /// Silhouette size in world units when the sprite gives no region.
    static constexpr Vector2 defaultSize{1.0f, 1.2f};

    /// The colour of a missing picture: the same for every picture of one folder.
    static Color ColorFor(std::string_view path);
    /// Draws the placeholder for `path` on the quad with corners in design pixels, in the order
    /// bottom left, bottom right, top right, top left (as they appear after mirroring or rotation).
    /// `tint` multiplies the colour (a fading sprite fades its placeholder).
    static void Draw(RenderBackend& backend, std::string_view path, const Vector2 corners[4], Color tint);
};
