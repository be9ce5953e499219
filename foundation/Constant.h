#pragma once
#include <string_view>

/// Names of the two input axes (each -1 to 1).
class Constant {
public:
    static constexpr std::string_view Horizontal = "Horizontal";
    static constexpr std::string_view Vertical = "Vertical";
};
