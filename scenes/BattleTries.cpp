/*
 * Wraps a scene builder so that each build first counts a try of the current mode and level, and a
 * retry restarts the random numbers.
 */
#include "scenes/BattleTries.h"

#include "engine/core/Random.h"
#include "foundation/GameSetting.h"
#include "foundation/SP_GameSetting.h"

SceneManager::Builder BattleTries::Counted(GameMode mode, SceneManager::Builder build) {
    return [mode, build](Scene& scene) {
        const int32_t level =
            mode == GameMode::Championship ? SP_GameSetting::curLevelId : GameSetting::curLevelId;
        // The count is taken before it grows: the first try finds 0 and restarts nothing, the
        // third finds 2 and restarts with 2.
        if (const uint64_t before = tries_[{mode, level}]++; before > 0) Random::Restart(before);
        build(scene);
    };
}
