#pragma once
#include <functional>

#include "scenes/campaign/HeroTemplate.h"

class GameManager2D;
class GameObject;
class Scene;

/// The campaign battle (scene 3): the stage below, the challengers of levels 0, 3, 6 and 9, the
/// hero and, with GameSetting::autoPlay, the bot, for the level in GameSetting::curLevelId.
void BuildBattleScene(Scene& scene);
/// The battle without its hero and props: camera, background, enemy waves, pick-ups and the screen
/// (HUD, fight controls, story chat boxes, pause menu, bag, result panel, overlays) around the
/// battle manager that `addManager` puts on the object "GameManager" (the campaign's GameManager2D
/// when none is given).
/// Returns what the screen hands the hero.
HeroSceneRefs BuildBattleStage(Scene& scene,
                               const std::function<GameManager2D*(GameObject&)>& addManager = {});
