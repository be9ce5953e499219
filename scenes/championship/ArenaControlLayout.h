#pragma once
#include "scenes/campaign/FightControlLayout.h"

/// Where the arena's touch controls stand by default, in canvas units of the 1280 x 720 design
/// (see FightControlLayout for the meaning of a place). The arena builds its controls from these,
/// and a layout the player changed starts from and resets to them.
///
/// The thumbs find the stick and the attack cluster where the campaign puts them, compact in the
/// lower corners so the fight stays in the open middle; the pause button sits under the fighter's
/// bars in the upper left, clear of the clock and the boss's bar.
namespace ArenaControlLayout {

using FightControlLayout::Place;

inline constexpr Vector2 kUpperLeft{0, 1};

inline constexpr Place kAttack = FightControlLayout::kAttack;
/// Skills 1 to 3, from the one beside the attack button round to the one above it.
inline constexpr Place kSkills[3] = {FightControlLayout::kSkills[0], FightControlLayout::kSkills[1],
                                     FightControlLayout::kSkills[2]};
inline constexpr Place kJoystick = FightControlLayout::kJoystick;
inline constexpr Place kPause{kUpperLeft, {70, -140}, {96, 96}};

}  // namespace ArenaControlLayout
