#pragma once
#include "engine/anim/AnimatorParameterId.h"

/// The animator parameters the hero and the enemies set, numbered once, as their states change
/// every frame. Names as the characters' controllers spell them.
class AnimParams {
public:
    static inline const AnimatorParameterId atk{"atk"};
    static inline const AnimatorParameterId bigDamage{"bigDamage"};
    static inline const AnimatorParameterId damage{"damage"};
    /// The enemies' flinch, spelled as their controllers' trigger is.
    static inline const AnimatorParameterId damge{"damge"};
    static inline const AnimatorParameterId dead{"dead"};
    static inline const AnimatorParameterId fallCount{"fallCount"};
    static inline const AnimatorParameterId getUp{"getUp"};
    static inline const AnimatorParameterId run{"run"};
    static inline const AnimatorParameterId skill{"skill"};
    static inline const AnimatorParameterId skill1{"skill1"};
    static inline const AnimatorParameterId skill2{"skill2"};
    static inline const AnimatorParameterId skill3{"skill3"};
    static inline const AnimatorParameterId walk{"walk"};
};
