#pragma once
#include <functional>

#include "engine/tween/Tweener.h"

/// Fades an alpha from `from` to `to` through `setAlpha`, which the scene wires to whatever shows
/// the object (a sprite renderer, an image, a text); without it the component animates nothing.
class TweenAlpha : public Tweener {
public:
    float from = 1;
    float to = 1;
    std::function<void(float)> setAlpha;

protected:
    void Apply(float factor) override;
};
