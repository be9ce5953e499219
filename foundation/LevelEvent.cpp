#include "foundation/LevelEvent.h"

#include <charconv>
#include <cstdint>

#include "engine/core/Json.h"
#include "engine/core/Log.h"
#include "engine/core/SceneManager.h"
#include "foundation/GameSetting.h"

namespace {
constexpr int kLoadingScene = 2;
constexpr int kBattleScene = 3;
}  // namespace

LevelEvent::LevelEvent() { Register("OnClick", &LevelEvent::OnClick); }

void LevelEvent::OnClick() {
    int32_t id = 0;
    const char* end = level.ID.data() + level.ID.size();
    const auto [ptr, ec] = std::from_chars(level.ID.data(), end, id);
    if (level.ID.empty() || ec != std::errc() || ptr != end) {
        Log::Warn("LevelEvent: level id \"" + level.ID + "\" is not a whole number; nothing started");
        return;
    }
    GameSetting::curLevelId = id;
    GameSetting::NextSceneId = kBattleScene;
    SceneManager::LoadScene(kLoadingScene);
}

void LevelEvent::OnProbe(Json& out) {
    out["id"] = level.ID;
    out["name"] = level.Name;
    out["unlock"] = level.UnLock;
}
