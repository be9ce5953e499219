#pragma once
#include <string_view>

/// The tag names campaign objects carry and triggers compare against.
class Tags {
public:
    static constexpr std::string_view Hero = "Hero";
    static constexpr std::string_view Enemy = "Enemy";
    static constexpr std::string_view Ground = "Ground";
    static constexpr std::string_view Boss = "Boss";
    /// Quick-slot cells of the potion bar.
    static constexpr std::string_view ShortCut = "ShortCut";
    /// Potion items in the bag.
    static constexpr std::string_view packItem = "packItem";
    static constexpr std::string_view Casks = "Casks";
    static constexpr std::string_view HeroEffect = "HeroEffect";
    /// The hero's hit box.
    static constexpr std::string_view HeroDamagePos = "HeroDamagePos";
    /// The hero's pick-up area.
    static constexpr std::string_view HeroPick = "HeroPick";
};
