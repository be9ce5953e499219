#pragma once
#include "engine/core/Math.h"

/// An axis-aligned rectangle in canvas units (or an element's local units): bottom left corner,
/// x right, y up.
struct CanvasRect {
    float x = 0, y = 0, width = 0, height = 0;

    Vector2 min() const { return {x, y}; }
    Vector2 max() const { return {x + width, y + height}; }
    Vector2 center() const { return {x + width * 0.5f, y + height * 0.5f}; }
    /// Edges count as inside.
    bool Contains(Vector2 p) const { return p.x >= x && p.x <= x + width && p.y >= y && p.y <= y + height; }
    bool operator==(const CanvasRect&) const = default;
};
