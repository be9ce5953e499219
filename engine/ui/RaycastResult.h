#pragma once
#include "engine/core/Object.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Graphic.h"

/// What a pointer ray cast into the canvases hit.
struct RaycastResult {
    Weak<GameObject> gameObject;
    Weak<Graphic> graphic;
    Weak<Canvas> canvas;
    /// Where the ray was cast: screen pixels (bottom left origin, y up) and canvas units.
    Vector2 screenPosition;
    Vector2 canvasPosition;

    bool isValid() const { return gameObject.Get() != nullptr; }
};
