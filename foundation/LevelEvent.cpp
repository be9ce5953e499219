#include "foundation/LevelEvent.h"

#include <cstdint>
#include <optional>

#include "engine/core/Json.h"
#include "engine/core/Log.h"
#include "engine/core/Number.h"
#include "engine/core/SceneManager.h"
#include "foundation/GameSetting.h"

namespace {
constexpr int kLoadingScene = 2;
constexpr int kBattleScene = 3;
}  // namespace

LevelEvent::LevelEvent() { Register("OnClick", &LevelEvent::OnClick); }

void LevelEvent::OnClick() {
    const std::optional<int32_t> id = Number::ParseInt(level.ID);
    if (!id) {
        Log::Warn("LevelEvent: level id \"" + level.ID + "\" is not a whole number; nothing started");
        return;
    }
    GameSetting::curLevelId = *id;
    GameSetting::NextSceneId = kBattleScene;
    SceneManager::LoadScene(kLoadingScene);
}

void LevelEvent::OnProbe(Json& out) {
    out["id"] = level.ID;
    out["name"] = level.Name;
    out["unlock"] = level.UnLock;
}
