#pragma once
#include <string>
#include <string_view>

/// Named drawing layers. "BackGround", "Default" and "ForeGround" exist from the start and are drawn
/// in that order; layers defined later are drawn after them, in the order they were defined. A
/// layer's id is its place in that order (smaller draws first).
class SortingLayer {
public:
    /// The id of layer `name`, defining it at the back of the drawing order when it is new.
    static int Define(std::string_view name);
    /// The id of an existing layer; an unknown name logs one line and gives "Default".
    static int NameToID(std::string_view name);
    /// The name of layer `id`; "Default" for an unknown id.
    static std::string IDToName(int id);
    static constexpr int backGround = 0;
    static constexpr int defaultLayer = 1;
    static constexpr int foreGround = 2;
};
