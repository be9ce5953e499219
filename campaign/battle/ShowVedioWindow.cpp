/*
 * Runs the ad offer as a state machine driven by clicks, a self-scheduling count-down and host
 * callbacks. OnOkClick resets the state, takes the first count step and asks the host for the ad.
 * OnCount then repeats until the load flag is set or the count runs out, and ReliveFromJava shows
 * the outcome. isClick blocks further requests and is cleared only by a dismissed ad.
 */
#include "campaign/battle/ShowVedioWindow.h"

#include "engine/core/Json.h"
#include "engine/core/SceneManager.h"
#include "engine/ui/Text.h"
#include "foundation/CampaignScenes.h"
#include "foundation/GameSetting.h"
#include "foundation/MessageToJava.h"

namespace {
// The count-down starts here and steps once a second.
constexpr int32_t kCountFrom = 5;
constexpr float kCountStep = 1;
// The step that finds this value left without a loaded ad shows the failure.
constexpr int32_t kCountFail = 2;
// Test mode: the ad is "watched" this long after it "loaded" (seconds).
constexpr float kMoniWatchTime = 3;

// Indices into btns; the order must match the array in the header and the names in OnProbe.
enum Btn : size_t { Watch, Decline, Confirm, BackToMenu, WatchAgain, DeclineAgain };
}  // namespace

// Invoke finds OnCount and OnMoniJava by these strings, so renaming one means changing its Invoke
// calls too.
ShowVedioWindow::ShowVedioWindow() {
    Register("OnOkClick", &ShowVedioWindow::OnOkClick);
    Register("OnNoClick", &ShowVedioWindow::OnNoClick);
    Register("OnCount", &ShowVedioWindow::OnCount);
    Register("OnMoniJava", &ShowVedioWindow::OnMoniJava);
    Register("LoadVedioSeccessFromJava", &ShowVedioWindow::LoadVedioSeccessFromJava);
    Register("ReliveFromJava", &ShowVedioWindow::ReliveFromJava);
}

void ShowVedioWindow::Awake() {
    share = this;
    for (size_t i = 0; i < btns.size(); ++i) ShowButton(i, i == Watch || i == Decline);
    ShowCount(false);
}

void ShowVedioWindow::Start() { SetTitle(title_defaul); }

void ShowVedioWindow::OnOkClick() {
    if (isClick) return;
    count = kCountFrom;
    ShowCount(true);
    for (size_t i : {Watch, Decline, WatchAgain, DeclineAgain}) ShowButton(i, false);
    // Must be cleared before OnCount below: left true by an earlier ad, it would end the new
    // count-down at its first step.
    isLoadVedioSeccess = false;
    isClick = true;
    OnCount();
    SetTitle(title_loading);
    MessageToJava::VedioToJava();
}

// With 5 to start from, the click shows 4 at once, then 3 and 2 follow a second apart; the step
// after that finds 2 and shows the failure, three seconds after the click.
void ShowVedioWindow::OnCount() {
    // A loaded ad ends the chain here, as nothing schedules another step; the figure stays as it
    // is until ReliveFromJava hides it.
    if (isLoadVedioSeccess) return;
    const int32_t p = count;
    count = p - 1;
    if (p > kCountFail) {
        Invoke("OnCount", kCountStep);
        // Reached two seconds after the click, one step before the failure, so the simulated load
        // still arrives in time.
        if (count == kCountFail && GameSetting::isTest) {
            LoadVedioSeccessFromJava("true");
            Invoke("OnMoniJava", kMoniWatchTime);
        }
    } else if (p == kCountFail) {
        SetTitle(title_loading_fail);
        ShowButton(BackToMenu, true);
        ShowCount(false);
    }
    if (Text* t = count_text.Get()) t->text = std::to_string(count);
}

// Any string but "true" counts as not loaded and lets the count-down run on.
void ShowVedioWindow::LoadVedioSeccessFromJava(const std::string& key) { isLoadVedioSeccess = key == "true"; }

// A key other than "true" or "false" changes nothing.
void ShowVedioWindow::ReliveFromJava(const std::string& key) {
    if (key == "true") {
        ShowButton(Confirm, true);
        SetTitle(title_seccess);
        ShowCount(false);
    } else if (key == "false") {
        ShowButton(WatchAgain, true);
        ShowButton(DeclineAgain, true);
        ShowCount(false);
        SetTitle(title_fail);
        // Reopens OnOkClick, which would otherwise ignore the watch-again button.
        isClick = false;
    }
}

void ShowVedioWindow::OnMoniJava() { ReliveFromJava("true"); }

void ShowVedioWindow::OnNoClick() { SceneManager::LoadScene(CampaignScenes::Start); }

void ShowVedioWindow::ShowButton(size_t index, bool shown) {
    if (GameObject* button = btns[index].Get()) button->SetActive(shown);
}

void ShowVedioWindow::SetTitle(const std::string& text) {
    if (Text* t = title_text.Get()) t->text = text;
}

void ShowVedioWindow::ShowCount(bool shown) {
    if (Text* t = count_text.Get()) t->gameObject->SetActive(shown);
}

void ShowVedioWindow::OnProbe(Json& out) {
    out["isClick"] = isClick;
    out["isLoadVedioSeccess"] = isLoadVedioSeccess;
    out["count"] = count;
    if (const Text* t = title_text.Get()) out["title"] = t->text;
    const char* names[] = {"watch", "decline", "confirm", "backToMenu", "watchAgain", "declineAgain"};
    Json& shown = out["buttons"];
    shown = Json::MakeObject();
    for (size_t i = 0; i < btns.size(); ++i) {
        const GameObject* button = btns[i].Get();
        shown[names[i]] = button != nullptr && button->activeSelf();
    }
}
