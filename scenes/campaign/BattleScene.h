#pragma once
#include "scenes/campaign/HeroTemplate.h"

class Scene;

/// The campaign battle (scene 3): the stage below, the hero and, with GameSetting::autoPlay, the
/// bot, for the level in GameSetting::curLevelId.
void BuildBattleScene(Scene& scene);
/// The battle without its hero: camera, background, enemy waves, pick-ups, the battle manager and
/// its screen. Returns what the screen hands the hero.
HeroSceneRefs BuildBattleStage(Scene& scene);
