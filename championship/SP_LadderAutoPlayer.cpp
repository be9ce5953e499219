/*
 * Picks one button press per Think from the active scene: start on the main menu, an open rung on
 * the select screen, continue or retry after a match. It reads the match result but leaves the
 * match itself alone.
 */
#include "championship/SP_LadderAutoPlayer.h"

#include <string>

#include "championship/SP_GameManager.h"
#include "engine/core/SceneManager.h"
#include "foundation/SP_GameSetting.h"

namespace {
// The select screen's rungs, in ladder order.
constexpr int kRungs = 6;
std::string RungIcon(int i) { return "Canvas/Ladder/rung" + std::to_string(i) + "/icon"; }
}  // namespace

void SP_LadderAutoPlayer::Think() {
    switch (SceneManager::Get().activeBuildIndex()) {
        case SP_GameSetting::scene_main:
            Press("Canvas/btn_start");
            break;
        case SP_GameSetting::scene_select:
            // Only the open rungs are shown; the newest is the last of them.
            for (int i = kRungs - 1; i >= 0; --i)
                if (Press(RungIcon(i))) break;
            break;
        case SP_GameSetting::scene_play: {
            const SP_GameManager* match = SP_GameManager::share.Get();
            // While the match is undecided there is no result button to press yet.
            if (!match || match->result == SP_GameManager::Result::None) break;
            Press(match->result == SP_GameManager::Result::Win ? "Canvas/GameResult/btn_continue"
                                                               : "Canvas/GameResult/btn_restart");
            break;
        }
        default:
            break;
    }
}
