#include "foundation/LevelEvent.h"

#include <charconv>

#include "engine/core/Json.h"
#include "engine/core/Log.h"
#include "engine/core/SceneManager.h"
#include "foundation/CampaignScenes.h"
#include "foundation/GameSetting.h"

void LevelEvent::OnClick() {
    int32_t id = 0;
    const char* end = level.ID.data() + level.ID.size();
    auto [at, ec] = std::from_chars(level.ID.data(), end, id);
    if (level.ID.empty() || ec != std::errc() || at != end) {
        Log::Warn("LevelEvent: level id \"" + level.ID + "\" is not a number; the level does not start");
        return;
    }
    GameSetting::NextSceneId = CampaignScenes::Battle;
    GameSetting::curLevelId = id;
    SceneManager::LoadScene(CampaignScenes::Loading);
}

void LevelEvent::OnProbe(Json& out) {
    out["levelId"] = level.ID;
    out["levelName"] = level.Name;
    out["unLock"] = level.UnLock;
}
