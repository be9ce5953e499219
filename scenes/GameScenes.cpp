#include "scenes/GameScenes.h"

#include <string>

#include "engine/core/Scene.h"
#include "engine/core/SceneManager.h"
#include "foundation/GameSetting.h"
#include "scenes/Layers.h"
#include "scenes/StandInScreens.h"
#include "scenes/campaign/BattleScene.h"
#include "scenes/campaign/BattleTemplates.h"
#include "scenes/campaign/BossTemplates.h"
#include "scenes/campaign/EnemyTemplates.h"
#include "scenes/campaign/HeroTemplate.h"

namespace {
// Each mode has a start screen (0), a select screen (1), a loading screen (2) and its fight (3).
// Until their own screens exist, simple stand-ins hold their places.
void RegisterStandIns(SceneManager& scenes, GameMode mode, const std::string& prefix,
                      const std::string& title) {
    const bool campaign = mode == GameMode::Campaign;
    const char* names[] = {"start", "select", "loading", "battle"};
    for (int i = 0; i < 4; ++i) {
        const std::string name = prefix + "/" + names[i];
        if (i == 2 && campaign)
            scenes.Register(mode, i, name, StandInScreens::BuildLoading);
        else
            scenes.Register(mode, i, name, [title, campaign](Scene& scene) {
                StandInScreens::BuildTitle(scene, title, campaign);
            });
    }
}
}  // namespace

void RegisterGameTemplates() {
    DefineGameLayers();
    RegisterBattleTemplates();
    RegisterEnemyTemplates();
    RegisterBossTemplates();
    RegisterHeroTemplates();
}

void RegisterGameScenes(SceneManager& scenes) {
    RegisterGameTemplates();
    RegisterStandIns(scenes, GameMode::Campaign, "campaign", "Campaign");
    scenes.Register(GameMode::Campaign, 3, "campaign/battle", BuildBattleScene);
    RegisterStandIns(scenes, GameMode::Championship, "championship", "Championship");
    RegisterStandIns(scenes, GameMode::Classic, "classic", "Classic");
}

int StartScene(GameMode, int scene, int level) {
    // The level a battle opens with, as the level select would have chosen it.
    if (level >= 0) GameSetting::curLevelId = level;
    if (scene >= 0) return scene;
    return level >= 0 ? 3 : 0;
}
