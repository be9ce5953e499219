/*
 * Builds the boss ladder from the save file by pairing row i with rung i, then shows the open
 * rungs and highlights the last one before the first gap. The static SetLevel writes to the same
 * file without touching the screen, so a newly opened rung appears at the next LoadXml.
 */
#include "championship/SP_SelectManager.h"

#include <string>

#include "championship/SP_SelectIcon.h"
#include "engine/core/GameObject.h"
#include "engine/core/Json.h"
#include "engine/core/Log.h"
#include "engine/platform/Application.h"
#include "engine/tween/Tweener.h"
#include "foundation/LevelEvent.h"
#include "foundation/MessageToJava.h"
#include "foundation/XmlManager.h"

namespace {
constexpr const char* kInfoPath = "/Infos/Info";
// How long the more-games notice stays off Android (seconds).
constexpr float kNoticeTime = 2;
}  // namespace

SP_SelectManager::SP_SelectManager() { Register("HideIOSMore", &SP_SelectManager::HideIOSMore); }

void SP_SelectManager::Start() {
    // Must come before LoadXml, which shows this panel again when the last rung is open.
    if (Tweener* more = tween_more.Get()) more->gameObject->SetActive(false);
    LoadXml();
    MessageToJava::SP_StartButton();
}

void SP_SelectManager::LoadXml() {
    const XmlNodeList rows = XmlManager::GetXml(kFile, kInfoPath);
    if (rows.size() < levelEvents.size())
        Log::Warn(rows.file() + ": " + std::to_string(rows.size()) + " rungs for " +
                  std::to_string(levelEvents.size()) + "; the rest stay locked");
    selected_ = -1;
    bool previousOpen = false;
    for (size_t i = 0; i < levelEvents.size(); ++i) {
        LevelEvent* rung = levelEvents[i].Get();
        if (!rung) continue;
        // Stands in for a row the file lacks. With no rows at all, rung 0 gets the ID "0" and is
        // opened by the check below.
        Level level{std::to_string(i), "", false};
        if (i < rows.size())
            level = {rows[i].GetAttribute("id"), rows[i].GetAttribute("name"),
                     rows[i].GetAttribute("unLock", "0") != "0"};
        if (i == 0 && !level.UnLock) {
            // A hand-edited file must not close the whole ladder: the first rung is always open.
            Log::Warn(rows.file() + ": the first rung is marked locked; it stays open");
            level.UnLock = true;
        }
        rung->SetLevelInfo(level);
        rung->gameObject->SetActive(level.UnLock);
        if (level.UnLock && i + 1 == levelEvents.size()) {
            if (Tweener* more = tween_more.Get()) more->gameObject->SetActive(true);
        }
        // Looks for the first step from open to locked: with 1,1,0,0 it fires at i = 2 and selects
        // rung 1, and later gaps are ignored. When the whole ladder is open it does not fire, so
        // selected_ stays -1 and no portrait is highlighted.
        if (!level.UnLock && previousOpen && selected_ < 0) {
            selected_ = static_cast<int32_t>(i) - 1;
            if (LevelEvent* last = levelEvents[i - 1].Get())
                if (Transform* icon = last->gameObject->transform.Find("icon"))
                    if (auto* select = icon->gameObject->GetComponent<SP_SelectIcon>()) select->SetSelect();
        }
        previousOpen = level.UnLock;
    }
}

void SP_SelectManager::SetLevel(int32_t levelId) {
    XmlManager::SetXml(kFile, kInfoPath, levelId, "unLock", "1");
}

void SP_SelectManager::OnClick_More() {
    if (Application::IsAndroid()) {
        MessageToJava::SP_More2();
        return;
    }
    GameObject* notice = iosMore.Get();
    // Clicks while the notice is up are ignored, so they queue no further hide.
    if (!notice || notice->activeSelf()) return;
    notice->SetActive(true);
    // The text must match the name registered in the constructor.
    Invoke("HideIOSMore", kNoticeTime);
}

void SP_SelectManager::HideIOSMore() {
    if (GameObject* notice = iosMore.Get()) notice->SetActive(false);
}

void SP_SelectManager::OnProbe(Json& out) {
    std::string open;
    for (const Weak<LevelEvent>& rung : levelEvents) {
        const LevelEvent* r = rung.Get();
        if (!r || !r->level.UnLock) continue;
        if (!open.empty()) open += ",";
        open += r->level.ID;
    }
    out["open"] = open;
    out["selected"] = selected_;
}
