#pragma once
#include <string>

class Scene;

/// Simple screens that stand where the menus of a mode will be, so every scene of the game can be
/// opened and a player can reach a fight from the start.
namespace StandInScreens {

/// A titled screen: for the campaign a "Fight" button (and the Enter key) that opens the battle
/// of the next level; for the other modes a note that they are on their way.
void BuildTitle(Scene& scene, const std::string& title, bool campaignFight);
/// The loading screen: opens the scene GameSetting::NextSceneId names on its first frame.
void BuildLoading(Scene& scene);

}  // namespace StandInScreens
