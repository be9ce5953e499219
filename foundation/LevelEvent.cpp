#include "foundation/LevelEvent.h"

#include "engine/core/Json.h"
#include "engine/core/Log.h"
#include "engine/core/Number.h"
#include "engine/core/SceneManager.h"
#include "foundation/CampaignScenes.h"
#include "foundation/GameSetting.h"

void LevelEvent::OnClick() {
    const std::optional<int32_t> id = Number::ParseInt(level.ID);
    if (!id) {
        Log::Warn("LevelEvent: level id \"" + level.ID + "\" is not a number; the level does not start");
        return;
    }
    GameSetting::NextSceneId = CampaignScenes::Battle;
    GameSetting::curLevelId = *id;
    SceneManager::LoadScene(CampaignScenes::Loading);
}

void LevelEvent::OnProbe(Json& out) {
    out["levelId"] = level.ID;
    out["levelName"] = level.Name;
    out["unLock"] = level.UnLock;
}
