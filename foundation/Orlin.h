#pragma once
#include <cstdint>

#include "engine/core/Math.h"

/// Clamps and axis distances shared by the actors.
class Orlin {
public:
    /// min when value <= min, else value.
    static int32_t ClampMin(int32_t value, int32_t minValue);
    static float ClampMin(float value, float minValue);
    /// max when value >= max, else value.
    static int32_t ClampMax(int32_t value, int32_t maxValue);
    static float ClampMax(float value, float maxValue);
    /// max when value >= max, else min when value <= min, else value (max wins if min > max).
    static int32_t Clamp(int32_t value, int32_t minValue, int32_t maxValue);
    static float Clamp(float value, float minValue, float maxValue);
    /// |a.x - b.x| and |a.y - b.y|.
    static float GetDisX(Vector2 a, Vector2 b);
    static float GetDisY(Vector2 a, Vector2 b);
};
