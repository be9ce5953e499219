#pragma once
#include "engine/core/Math.h"
#include "engine/tween/Tweener.h"

/// Scales its object's local scale from `from` to `to`.
class TweenScale : public Tweener {
public:
    Vector2 from{1, 1};
    Vector2 to{1, 1};

protected:
    void Apply(float factor) override;
};
