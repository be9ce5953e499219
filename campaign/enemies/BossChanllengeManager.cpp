/*
 * Polls in a coroutine until no tutorial is running, then turns the current level into an index
 * and switches on the scene object at that index in bosses.
 */
#include "campaign/enemies/BossChanllengeManager.h"

#include "campaign/battle/GameManager2D.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "foundation/GameSetting.h"

namespace {
// The levels a challenger opens, in the order of `bosses`.
constexpr int kChallengeLevels[] = {0, 3, 6, 9};
// How often the choice looks whether the tutorial is over, seconds.
constexpr float kTutorialCheckEvery = 0.2f;
}  // namespace

BossChanllengeManager::BossChanllengeManager() { Register("Init", &BossChanllengeManager::Init); }

void BossChanllengeManager::Init() { StartCoroutine(Choose()); }

int BossChanllengeManager::ChallengerOf(int levelId) {
    // The table position doubles as the index into bosses: level 6 gives 2, level 4 gives -1.
    for (int i = 0; i < static_cast<int>(std::size(kChallengeLevels)); ++i)
        if (kChallengeLevels[i] == levelId) return i;
    return -1;
}

Routine BossChanllengeManager::Choose() {
    while (true) {
        const GameManager2D* manager = GameManager2D::share.Get();
        // A missing manager also ends the wait.
        if (!manager || !manager->isCourse) break;
        co_await WaitForSeconds{kTutorialCheckEvery};
    }
    const int chosen = ChallengerOf(GameSetting::curLevelId);
    // Must precede the cast below, which would turn -1 into a huge index.
    if (chosen < 0) co_return;
    if (GameObject* challenger = bosses[static_cast<size_t>(chosen)].Get()) {
        challenger->SetActive(true);
    } else {
        Log::Warn("BossChanllengeManager: no challenger for level " +
                  std::to_string(GameSetting::curLevelId));
    }
}
