/*
 * Blends both scale axes by one factor, which overshooting eases take past `to`.
 */
#include "engine/tween/TweenScale.h"

void TweenScale::Apply(float factor) { transform->SetLocalScale(from + (to - from) * factor); }
