#pragma once
#include "engine/core/Math.h"
#include "engine/tween/Tweener.h"

/// Moves its object's local position from `from` to `to`.
class TweenPosition : public Tweener {
public:
    Vector2 from;
    Vector2 to;

protected:
    void Apply(float factor) override;
};
