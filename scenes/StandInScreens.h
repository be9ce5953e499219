#pragma once
#include <string>

class Scene;

/// Simple screens that stand where the menus of a mode will be, so every scene of the game can be
/// opened.
namespace StandInScreens {

/// A titled screen with a note that the mode is on its way.
void BuildTitle(Scene& scene, const std::string& title);

}  // namespace StandInScreens
