#pragma once
#include <string_view>

/// The tag names championship objects carry and triggers compare against.
class SP_Tags {
public:
    /// The fighter's body.
    static constexpr std::string_view Player = "Player";
    /// The fighter's foot collider (depth and pick-ups).
    static constexpr std::string_view Player_Leg = "Player_Leg";
    /// A boss's body.
    static constexpr std::string_view Enemy = "Enemy";
    /// A boss's foot collider.
    static constexpr std::string_view Enemy_Leg = "Enemy_Leg";
};
