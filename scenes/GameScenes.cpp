#include "scenes/GameScenes.h"

#include <string>

#include "engine/core/Log.h"
#include "engine/core/Scene.h"
#include "engine/core/SceneManager.h"
#include "foundation/GameSetting.h"
#include "foundation/SP_GameSetting.h"
#include "scenes/Layers.h"
#include "scenes/StandInScreens.h"
#include "scenes/campaign/BattleScene.h"
#include "scenes/campaign/BattleTemplates.h"
#include "scenes/campaign/BossTemplates.h"
#include "scenes/campaign/EnemyTemplates.h"
#include "scenes/campaign/HeroTemplate.h"
#include "scenes/championship/ArenaBossTemplates.h"
#include "scenes/championship/ArenaScene.h"
#include "scenes/championship/FighterTemplates.h"
#include "scenes/classic/ClassicScenes.h"

namespace {
// The championship ladder: rung n fights boss kFirstBossId + n.
constexpr int kRungs = 6;
constexpr int kFirstBossId = 3001;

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
    RegisterFighterTemplates();
    RegisterArenaBossTemplates();
}

void RegisterGameScenes(SceneManager& scenes) {
    RegisterGameTemplates();
    RegisterStandIns(scenes, GameMode::Campaign, "campaign", "Campaign");
    scenes.Register(GameMode::Campaign, 3, "campaign/battle", BuildBattleScene);
    RegisterStandIns(scenes, GameMode::Championship, "championship", "Championship");
    scenes.Register(GameMode::Championship, 3, "championship/arena", BuildArenaScene);
    RegisterClassicScenes(scenes);
}

int StartScene(GameMode mode, int scene, int level) {
    // The level a battle opens with, as the level select would have chosen it; in the
    // championship the rung of the ladder, whose boss the select screen would have set.
    if (level >= 0 && mode == GameMode::Championship) {
        if (level < kRungs) {
            SP_GameSetting::curLevelId = level;
            SP_GameSetting::curEnemyId = kFirstBossId + level;
        } else {
            Log::Warn("--level " + std::to_string(level) + ": the ladder has rungs 0 to " +
                      std::to_string(kRungs - 1) + "; boss " + std::to_string(SP_GameSetting::curEnemyId) +
                      " stays");
        }
    } else if (level >= 0) {
        GameSetting::curLevelId = level;
    }
    if (scene >= 0) return scene;
    return level >= 0 ? 3 : 0;
}
