#pragma once

/// Shapes of a tween's progress over time (the usual Penner set).
enum class Ease {
    Linear,
    InSine,
    OutSine,
    InOutSine,
    InQuad,
    OutQuad,
    InOutQuad,
    InCubic,
    OutCubic,
    InOutCubic,
    InQuart,
    OutQuart,
    InOutQuart,
    InExpo,
    OutExpo,
    InOutExpo,
    InCirc,
    OutCirc,
    InOutCirc,
    InBack,
    OutBack,
    InOutBack,
    InElastic,
    OutElastic,
    InOutElastic,
    InBounce,
    OutBounce,
    InOutBounce,
};

namespace Easing {
/// The eased value of progress `t` (0 to 1). Every ease gives 0 at 0 and 1 at 1; Back and Elastic
/// overshoot in between.
float Evaluate(Ease ease, float t);
}  // namespace Easing
