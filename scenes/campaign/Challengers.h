#pragma once
#include <vector>

#include "engine/render/Sprite.h"

class BossChanllengeManager;
class Scene;

/// Places the four challengers who open levels 0, 3, 6 and 9 in the battle scene ("Mei", "Gong",
/// "Crow" and "Huo" under "BossChanllengeManager"), switched off, with the manager that chooses
/// one of them. Each has its drawn frames, its state machine ("Anim/challenger/NAME"), its shadow,
/// its skill's effect and sound, and its story chat.
BossChanllengeManager* PlaceChallengers(Scene& scene);

/// The challengers' portraits, in the manager's order, for the chat box with a speaker picture.
std::vector<SpriteRef> ChallengerPortraits();
