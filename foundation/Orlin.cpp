/*
 * Plain arithmetic without state: one-sided and two-sided clamps, and distances along a single
 * axis that ignore the other one.
 */
#include "foundation/Orlin.h"

#include <cmath>

int32_t Orlin::ClampMin(int32_t value, int32_t minValue) { return value <= minValue ? minValue : value; }
float Orlin::ClampMin(float value, float minValue) { return value <= minValue ? minValue : value; }
int32_t Orlin::ClampMax(int32_t value, int32_t maxValue) { return value >= maxValue ? maxValue : value; }
float Orlin::ClampMax(float value, float maxValue) { return value >= maxValue ? maxValue : value; }

int32_t Orlin::Clamp(int32_t value, int32_t minValue, int32_t maxValue) {
    // The maximum is tested first, which matters only for crossed limits: with min 5 and max 3,
    // value 4 gives 3 but value 2 gives 5.
    if (value >= maxValue) return maxValue;
    if (value <= minValue) return minValue;
    return value;
}

float Orlin::Clamp(float value, float minValue, float maxValue) {
    // NaN fails both comparisons and comes back unchanged.
    if (value >= maxValue) return maxValue;
    if (value <= minValue) return minValue;
    return value;
}

float Orlin::GetDisX(Vector2 a, Vector2 b) { return std::fabs(a.x - b.x); }
float Orlin::GetDisY(Vector2 a, Vector2 b) { return std::fabs(a.y - b.y); }
