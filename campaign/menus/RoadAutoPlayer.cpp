/*
 * Drives the campaign's screens with queued pointer input, one decision per thinkTime. Update
 * paces the looks, Think picks a handler from the active scene's build index, and the handler ends
 * in Press, which finds its target by scene path. A press takes two updates: Press queues the
 * pointer down and sets releasing_, and the next Update queues the release at the same pointer_.
 */
#include "campaign/menus/RoadAutoPlayer.h"

#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/core/SceneManager.h"
#include "engine/core/Time.h"
#include "engine/input/Input.h"
#include "engine/render/Screen.h"
#include "engine/ui/Button.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/RectTransformUtility.h"
#include "foundation/CampaignScenes.h"

namespace {
// The level select's buttons, in level order.
constexpr int kLevelButtons = 12;
std::string LevelPath(int i) { return "Canvas/Levels/Strip/Level" + std::to_string(i); }
}  // namespace

void RoadAutoPlayer::Update() {
    // The release comes before the timing check, so a press lasts until the next Update rather
    // than a whole thinkTime.
    if (releasing_) {
        Input::QueuePointer(pointer_, false);
        releasing_ = false;
    }
    // A negative value means no look is planned yet, so the first one waits a full thinkTime too.
    if (nextThink_ < 0) nextThink_ = Time::unscaledTime + thinkTime;
    if (Time::unscaledTime < nextThink_) return;
    nextThink_ = Time::unscaledTime + thinkTime;
    Think();
}

void RoadAutoPlayer::Think() {
    switch (SceneManager::Get().activeBuildIndex()) {
        case CampaignScenes::Start:
            OnStartScreen();
            break;
        case CampaignScenes::LevelSelect:
            OnLevelSelect();
            break;
        case CampaignScenes::Battle:
            InBattle();
            break;
        default:
            break;
    }
}

void RoadAutoPlayer::OnStartScreen() { Press("Canvas/btn_start"); }

void RoadAutoPlayer::OnLevelSelect() {
    // The newest open level is the last one whose button is not locked.
    int newest = -1;
    // The loop has no break, so the highest interactable index wins: with 0 to 4 open, newest is
    // 4. A missing button counts as locked.
    for (int i = 0; i < kLevelButtons; ++i) {
        const GameObject* level = gameObject->scene().Find(LevelPath(i));
        const Button* button = level ? level->GetComponent<Button>() : nullptr;
        if (button && button->interactable()) newest = i;
    }
    if (newest < 0) return;
    // Turn the pages until it is in the window, then press it.
    const GameObject* window = gameObject->scene().Find("Canvas/Levels");
    const GameObject* level = gameObject->scene().Find(LevelPath(newest));
    const RectTransform* windowRect = RectTransform::Of(window);
    const RectTransform* levelRect = RectTransform::Of(level);
    Vector2 windowAt, levelAt;
    if (!windowRect || !levelRect || !RectTransformUtility::CentreToWindowPoint(*windowRect, windowAt) ||
        !RectTransformUtility::CentreToWindowPoint(*levelRect, levelAt))
        return;
    // The two centres are window points, so the half width is scaled to match. A window 480 wide
    // at scale 1.5 gives 360, and a button 720 to the right then asks for the next page.
    const float halfWindow = windowRect->rect().width / 2 * Screen::letterbox().scale;
    const float dx = levelAt.x - windowAt.x;
    if (dx > halfWindow)
        Press("Canvas/btn_next");
    else if (dx < -halfWindow)
        Press("Canvas/btn_back");
    else
        Press(LevelPath(newest));
}

void RoadAutoPlayer::InBattle() {
    // The phone's video is playing: a player watches it.
    if (Shown("HostStandIn")) return;
    if (Shown("Canvas/ShowVedioWindow")) {
        // Press fails for a choice that is not shown, so the first shown one in this order is
        // taken.
        for (const char* choice : {"btn_relive", "btn_watch", "btn_again", "btn_menu"})
            if (Press(std::string("Canvas/ShowVedioWindow/") + choice)) return;
        return;
    }
    if (Shown("Canvas/GameResult")) Press("Canvas/GameResult/btn_continue");
}

bool RoadAutoPlayer::Shown(const std::string& path) const {
    const GameObject* go = gameObject->scene().Find(path);
    // A panel waiting shrunk to nothing for its pop-in is not on screen yet.
    return go && std::fabs(go->transform.lossyScale().x) > 0.9f;
}

bool RoadAutoPlayer::Press(const std::string& path) {
    if (!Shown(path)) return false;
    const RectTransform* rect = RectTransform::Of(gameObject->scene().Find(path));
    if (!rect || !RectTransformUtility::CentreToWindowPoint(*rect, pointer_)) return false;
    Input::QueuePointer(pointer_, true);
    releasing_ = true;
    pressed_ = path;
    return true;
}

void RoadAutoPlayer::OnProbe(Json& out) { out["pressed"] = pressed_; }
