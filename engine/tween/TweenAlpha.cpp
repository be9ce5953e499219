/*
 * Turns the eased factor into an alpha: 0.25 from 1 to 0 gives 0.75.
 */
#include "engine/tween/TweenAlpha.h"

void TweenAlpha::Apply(float factor) {
    if (setAlpha) setAlpha(from + (to - from) * factor);
}
