#pragma once
#include "engine/core/Math.h"

class Canvas;

/// Asks whether the pointer (or a screen point) is over a UI element that takes hits. Screen
/// points are output pixels of the letterboxed area, origin bottom left, y up. Without a current
/// EventSystem every answer is false.
class IPointerOverUI {
public:
    /// The one instance, made on first use.
    static IPointerOverUI& Instance();

    /// A ray cast into `canvas` alone at `screenPosition` hits at least one element.
    bool IsPointerOverUIObject(const Canvas* canvas, Vector2 screenPosition) const;
    /// A ray cast into every canvas at the current pointer position hits anything.
    bool IsPointerOverUIObject() const;
    /// The same at screen point (x, y).
    bool IsPointerOverUIObject(float x, float y) const;

private:
    IPointerOverUI() = default;
};
