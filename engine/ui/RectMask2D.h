#pragma once
#include "engine/core/Component.h"

class Transform;

/// Clips the UI below its object to its rectangle: children are drawn only inside it and take
/// pointer hits only inside it (a strip of pages shows one page through it).
class RectMask2D : public Component {
public:
    /// True when `canvasPoint` (in `canvasSpace`) lies inside every enabled mask above `t`, itself
    /// included.
    static bool Reveals(const Transform& t, const Transform& canvasSpace, Vector2 canvasPoint);
};
