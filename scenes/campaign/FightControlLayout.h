#pragma once
#include "engine/core/Math.h"

/// Where the campaign battle's touch controls stand by default, in canvas units of the 1280 x 720
/// design: each is pinned at `anchor` of the screen (fractions, (1, 0) the lower right corner) with
/// its centre `position` away from it. The battle builds its controls from these, and a layout the
/// player changed starts from and resets to them.
///
/// The right-hand cluster sits tight around the thumb in the lower right corner: the attack button
/// in the corner and the three skills on an arc just beyond it, no two overlapping, so the fight
/// ahead of the hero stays in the open middle of the screen.
namespace FightControlLayout {

struct Place {
    Vector2 anchor;
    Vector2 position;
    Vector2 size;
};

inline constexpr Vector2 kLowerLeft{0, 0}, kLowerRight{1, 0}, kUpperRight{1, 1};

inline constexpr Place kAttack{kLowerRight, {-104, 104}, {160, 160}};
/// Skills 1 to 3, from the one beside the attack button round to the one above it.
inline constexpr Place kSkills[3] = {
    {kLowerRight, {-238, 94}, {96, 96}},
    {kLowerRight, {-232, 232}, {96, 96}},
    {kLowerRight, {-100, 238}, {96, 96}},
};
/// The fixed joystick's base; its knob travels half this size from the centre.
inline constexpr Place kJoystick{kLowerLeft, {190, 170}, {160, 160}};
inline constexpr Place kPause{kUpperRight, {-64, -56}, {96, 96}};

}  // namespace FightControlLayout
