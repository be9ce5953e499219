/*
 * Starts the level held by a button. Each mode parses the id, writes its choice into its own
 * static settings and then loads its loading scene, which learns from those settings what comes
 * next. An id that is not a number ends the click before a setting is touched.
 */
#include "foundation/LevelEvent.h"

#include "engine/core/Json.h"
#include "engine/core/Log.h"
#include "engine/core/Number.h"
#include "engine/core/SceneManager.h"
#include "foundation/CampaignScenes.h"
#include "foundation/GameSetting.h"
#include "foundation/MessageToJava.h"
#include "foundation/SP_GameSetting.h"

namespace {
// Rung n of the ladder fights boss kFirstBossId + n.
constexpr int32_t kFirstBossId = 3001;
constexpr int32_t kRungs = 6;
}  // namespace

void LevelEvent::OnClick() {
    const std::optional<int32_t> id = Number::ParseInt(level.ID);
    if (!id) {
        Log::Warn("LevelEvent: level id \"" + level.ID + "\" is not a number; the level does not start");
        return;
    }
    // Both settings must be in place before the loading scene is requested, since that scene reads
    // its destination from NextSceneId.
    GameSetting::NextSceneId = CampaignScenes::Battle;
    GameSetting::curLevelId = *id;
    SceneManager::LoadScene(CampaignScenes::Loading);
}

void LevelEvent::OnClick_SP() {
    const std::optional<int32_t> id = Number::ParseInt(level.ID);
    if (!id) {
        Log::Warn("LevelEvent: rung id \"" + level.ID + "\" is not a number; the match does not start");
        return;
    }
    // Rungs 0 to 5 give bosses 3001 to 3006, so id 2 fights 3003. Another id leaves curEnemyId as
    // it was.
    if (*id >= 0 && *id < kRungs) SP_GameSetting::curEnemyId = kFirstBossId + *id;
    SP_GameSetting::curLevelId = *id;
    SP_GameSetting::nextLevelId = SP_GameSetting::scene_play;
    SceneManager::LoadScene(SP_GameSetting::scene_loading);
    MessageToJava::SP_LevelStart();
}

void LevelEvent::OnProbe(Json& out) {
    out["levelId"] = level.ID;
    out["levelName"] = level.Name;
    out["unLock"] = level.UnLock;
}
