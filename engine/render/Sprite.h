#pragma once
#include <memory>
#include <string>

#include "engine/core/Math.h"

/// A region of a picture with a pivot and a scale from pixels to world units. Sprites are shared
/// read-only (animations hold arrays of them), so they are passed around as SpriteRef.
struct Sprite {
    /// A resource path without extension ("Sprites/hero/idle_0" finds resources/Sprites/hero/idle_0.png)
    /// or a file path with extension.
    std::string texture;
    /// The region of the picture in pixels, from its top left; width or height 0 means the whole picture.
    float x = 0, y = 0, width = 0, height = 0;
    /// Normalised pivot: (0, 0) is the region's bottom left, (0.5, 0.5) its centre, (0.5, 0) the bottom
    /// centre (actors).
    Vector2 pivot{0.5f, 0.5f};
    /// Picture pixels per world unit.
    float pixelsPerUnit = 100;

    /// The last segment of the texture path ("idle_0"): labels placeholders and log lines.
    std::string name() const;
    /// True when a region was given (otherwise the whole picture is used).
    bool hasRegion() const { return width > 0 && height > 0; }

    /// The whole picture at `texture`.
    static std::shared_ptr<const Sprite> Create(std::string texture, Vector2 pivot = {0.5f, 0.5f},
                                                float pixelsPerUnit = 100);
    /// A region of the picture (pixels, from its top left).
    static std::shared_ptr<const Sprite> Create(std::string texture, float x, float y, float width,
                                                float height, Vector2 pivot = {0.5f, 0.5f},
                                                float pixelsPerUnit = 100);
};

using SpriteRef = std::shared_ptr<const Sprite>;
