/*
 * Wires the game together at start-up: layers and templates first, then each scene with its mode,
 * build number, name and builder. The builders are only stored here and run when a scene is
 * opened. OpeningScene chooses the first scene and leaves the chosen level in the same static
 * settings that the battle wrapper reads when it builds.
 */
#include "scenes/GameScenes.h"

#include <string>

#include "engine/core/Log.h"
#include "engine/core/Scene.h"
#include "engine/core/SceneManager.h"
#include "foundation/CampaignScenes.h"
#include "foundation/GameSetting.h"
#include "foundation/SP_GameSetting.h"
#include "scenes/BattleTries.h"
#include "scenes/Layers.h"
#include "scenes/campaign/BattlePreload.h"
#include "scenes/campaign/BattleScene.h"
#include "scenes/campaign/BattleTemplates.h"
#include "scenes/campaign/BossTemplates.h"
#include "scenes/campaign/EnemyTemplates.h"
#include "scenes/campaign/HeroTemplate.h"
#include "scenes/campaign/MenuScenes.h"
#include "scenes/championship/ArenaBossTemplates.h"
#include "scenes/championship/ArenaScene.h"
#include "scenes/championship/FighterTemplates.h"
#include "scenes/championship/LadderScenes.h"
#include "scenes/classic/ClassicScenes.h"

namespace {
// The championship ladder: rung n fights boss kFirstBossId + n.
constexpr int kRungs = 6;
// Rungs count from 0, so rung 2 fights boss 3003 and the last, rung 5, boss 3006.
constexpr int kFirstBossId = 3001;
}  // namespace

// Layers are named before anything else, so they exist by the time a template or a scene is built.
void RegisterGameTemplates() {
    DefineGameLayers();
    RegisterBattleTemplates();
    RegisterEnemyTemplates();
    RegisterBossTemplates();
    RegisterHeroTemplates();
    RegisterFighterTemplates();
    RegisterArenaBossTemplates();
    RegisterArenaTemplates();
}

// Registers the templates itself, so a program calls either this or RegisterGameTemplates, not
// both: the layers are to be defined once.
void RegisterGameScenes(SceneManager& scenes) {
    RegisterGameTemplates();
    scenes.Register(GameMode::Campaign, CampaignScenes::Start, "campaign/start", BuildStartScene);
    scenes.Register(GameMode::Campaign, CampaignScenes::LevelSelect, "campaign/select",
                    BuildLevelSelectScene);
    scenes.Register(GameMode::Campaign, CampaignScenes::Loading, "campaign/loading", BuildLoadingScene);
    // Counted looks up the level when the battle is built, not here, so the tries follow whatever
    // level has been chosen by then.
    scenes.Register(GameMode::Campaign, CampaignScenes::Battle, "campaign/battle",
                    BattleTries::Counted(GameMode::Campaign, BuildBattleScene), BattlePreloadSteps());
    scenes.Register(GameMode::Championship, SP_GameSetting::scene_main, "championship/main",
                    BuildLadderMainScene);
    scenes.Register(GameMode::Championship, SP_GameSetting::scene_select, "championship/select",
                    BuildLadderSelectScene);
    scenes.Register(GameMode::Championship, SP_GameSetting::scene_loading, "championship/loading",
                    BuildLadderLoadingScene);
    scenes.Register(GameMode::Championship, SP_GameSetting::scene_play, "championship/arena",
                    BattleTries::Counted(GameMode::Championship, BuildArenaScene));
    RegisterClassicScenes(scenes);
}

// A negative `scene` or `level` means not given. The level is stored even when `scene` names
// another screen, so a battle entered from there can still find it.
int OpeningScene(GameMode mode, int scene, int level) {
    // The level a battle opens with, as the level select would have chosen it; in the
    // championship the rung of the ladder, whose boss the select screen would have set.
    if (level >= 0 && mode == GameMode::Championship) {
        // The rung and its boss are set together because the select screen that would pair them is
        // skipped.
        if (level < kRungs) {
            SP_GameSetting::curLevelId = level;
            SP_GameSetting::curEnemyId = kFirstBossId + level;
        } else {
            // Out of range, for example 6, both the rung and the boss keep their earlier values.
            // The battle still opens when no scene is given, since the choice below only asks
            // whether a level was passed.
            Log::Warn("--level " + std::to_string(level) + ": the ladder has rungs 0 to " +
                      std::to_string(kRungs - 1) + "; boss " + std::to_string(SP_GameSetting::curEnemyId) +
                      " stays");
        }
    } else if (level >= 0) {
        GameSetting::curLevelId = level;
    }
    if (scene >= 0) return scene;
    // These build numbers are returned whatever the mode, so each mode's start and battle scenes
    // have to be registered under the same numbers as the campaign's.
    return level >= 0 ? CampaignScenes::Battle : CampaignScenes::Start;
}
