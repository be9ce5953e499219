/*
 * Blends both axes by one factor, so the path is a straight line.
 */
#include "engine/tween/TweenPosition.h"

void TweenPosition::Apply(float factor) { transform->SetLocalPosition(from + (to - from) * factor); }
