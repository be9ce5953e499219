/*
 * Builds the level buttons from two XML files and moves their strip between pages. Start picks the
 * page, places the strip and calls InitLevelInfo, which reads the files and then sets up the
 * buttons in order. The arrows and a finished swipe both go through OnNextClick or OnBackClick to
 * Slide, whose tween moves the strip while isTween refuses further turns; ResetPos ends it. The
 * strip's x offset runs from 0 on the first page to kLastOffset on the last, and Check holds it in
 * that range on each Update.
 */
#include "campaign/menus/SelectManager.h"

#include <algorithm>

#include "campaign/battle/ScoreRule.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/Json.h"
#include "engine/core/Log.h"
#include "engine/core/SceneManager.h"
#include "engine/core/Time.h"
#include "engine/input/Input.h"
#include "engine/tween/Tween.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Toggle.h"
#include "foundation/CampaignFiles.h"
#include "foundation/CampaignScenes.h"
#include "foundation/GameSetting.h"
#include "foundation/LevelEvent.h"
#include "foundation/MessageToJava.h"
#include "foundation/ValueRanges.h"
#include "foundation/XmlFields.h"

namespace {
using CampaignFiles::InfoPath;

// One page of the strip is this wide (canvas units); the strip has this many pages of this many
// levels.
constexpr float kPageWidth = 480;
constexpr int32_t kPageCount = 4;
constexpr int32_t kLevelsPerPage = 3;
// Four pages put the last one at -480 * 3 = -1440.
constexpr float kLastOffset = -kPageWidth * (kPageCount - 1);
// A slide between pages lasts this long (seconds).
constexpr float kSlideTime = 0.5f;
// The newest open level pulses to this scale and back, each way this long (seconds).
constexpr float kPulseScale = 1.1f;
constexpr float kPulseTime = 0.3f;
// A swipe must cross this much of the strip to turn a page (canvas units).
constexpr float kSwipeDistance = 80;
}  // namespace

SelectManager::SelectManager() {
    Register("OnNextClick", &SelectManager::OnNextClick);
    Register("OnBackClick", &SelectManager::OnBackClick);
    Register("OnMoreClick", &SelectManager::OnMoreClick);
    Register("OnMenuClick", &SelectManager::OnMenuClick);
}

void SelectManager::Start() {
    Time::timeScale = 1;
    const int32_t last = GameSetting::passLevelId;
    // Level ids count from 0 here: 4 gives page 1 and a strip offset of -480. Ids from 9 up, and
    // negative ones, land on the last page, 3.
    pageIndex =
        last >= 0 && last < kLevelsPerPage * (kPageCount - 1) ? last / kLevelsPerPage : kPageCount - 1;
    if (RectTransform* strip = rect.Get()) strip->SetAnchoredPosition({-kPageWidth * pageIndex, 0});
    GameSetting::isTest = false;
    if (AudioSource* music = _audioSource.Get()) {
        if (GameSetting::isMusic)
            music->Play();
        else
            music->Stop();
    }
    InitLevelInfo();
}

void SelectManager::ReadLevels() {
    myXmlList = XmlManager::GetXml(CampaignFiles::levelLock, InfoPath);
    myXmlList_map = XmlManager::GetXml(CampaignFiles::MapInfo, InfoPath);
    // Rows are matched to buttons by position, not by id, and any lock value other than "0" means
    // open.
    levelList.clear();
    for (const XmlElement& row : myXmlList)
        levelList.push_back(
            {row.GetAttribute("id"), row.GetAttribute("name"), row.GetAttribute("lock") != "0"});
    if (!levelList.empty() && !levelList.front().UnLock) {
        // A hand-edited file must not close the whole campaign: the first level is always open.
        Log::Warn(myXmlList.file() + ": the first level is marked locked; it stays open");
        levelList.front().UnLock = true;
    }
    // The two time lists grow together, one entry each per row, so one index and one size check
    // serve both.
    allTimeList.clear();
    passTimeList.clear();
    for (const XmlElement& row : myXmlList_map) {
        // A bad number takes its default's value (one log line), so later rows keep their buttons.
        XmlFields fields(myXmlList_map, row);
        allTimeList.push_back(fields.Int("time", ValueRanges::levelTime));
        passTimeList.push_back(fields.Int("passTime", ValueRanges::levelTime));
    }
}

void SelectManager::InitLevelInfo() {
    ReadLevels();
    // Sized before the loop, because ShowLevel(n) may set the flag of button n - 1.
    pulsing_.assign(btns_level.size(), false);
    if (levelList.size() < btns_level.size())
        Log::Warn(myXmlList.file() + ": " + std::to_string(levelList.size()) + " levels for " +
                  std::to_string(btns_level.size()) + " buttons; the rest stay locked");
    // Ascending order matters: a locked level hides the grade of the open one before it, which
    // that level's own call has just shown.
    for (size_t n = 0; n < btns_level.size(); ++n) ShowLevel(n);
}

void SelectManager::ShowLevel(size_t n) {
    Image* picture = btns_level[n].Get();
    if (!picture) return;
    // A button without an entry in the lock file counts as locked.
    const bool open = n < levelList.size() && levelList[n].UnLock;
    if (auto* event = picture->gameObject->GetComponent<LevelEvent>(); event && n < levelList.size())
        event->SetLevelInfo(levelList[n]);
    Button* button = picture->gameObject->GetComponent<Button>();
    Image* score = n < scores.size() ? scores[n].Get() : nullptr;
    if (open) {
        picture->sprite = sprite_levelUnLock;
        if (button) button->SetInteractable(true);
        if (score) {
            // A level with no row in the map file gets its grade picture hidden, so the grade 0
            // used for it below is never seen.
            const bool timed = n < passTimeList.size();
            score->gameObject->SetActive(timed);
            const size_t grade =
                timed ? static_cast<size_t>(ScoreRule::GetScoreGrade(allTimeList[n], passTimeList[n])) : 0;
            if (grade < sprites_score.size()) score->sprite = sprites_score[grade];
        }
        // Only the last button's level being open enables the more button here.
        if (n + 1 == btns_level.size())
            if (Button* more = btn_more.Get()) {
                more->SetInteractable(true);
                if (auto* face = more->gameObject->GetComponent<Image>()) face->sprite = sprite_more;
            }
    } else {
        // With levels 0 to 3 open and 4 locked, the call for 4 marks button 3. When every level is
        // open no call gets here, so nothing pulses.
        if (n > 0 && n - 1 < levelList.size() && levelList[n - 1].UnLock) {
            // The previous level is the newest open one: it pulses and has no grade yet.
            if (Image* newest = btns_level[n - 1].Get()) {
                // The loop is endless: 0.3 s up to the larger scale, then 0.3 s back.
                Tween::Scale(newest->transform, kPulseScale, kPulseTime).SetLoops(-1, LoopType::Yoyo);
                pulsing_[n - 1] = true;
            }
            if (Image* previous = n - 1 < scores.size() ? scores[n - 1].Get() : nullptr)
                previous->gameObject->SetActive(false);
        }
        if (score) score->gameObject->SetActive(false);
        picture->sprite = sprite_levelLock;
        if (button) button->SetInteractable(false);
    }
    // The size is taken from the sprite, so this must follow the choice of picture above.
    picture->SetNativeSize();
}

// Without a strip this gives 0, which Check treats as the first page.
float SelectManager::Offset() const {
    const RectTransform* strip = rect.Get();
    return strip ? strip->anchoredPosition().x : 0;
}

void SelectManager::Update() {
    Check();
    if (Input::GetKeyDown(KeyCode::Escape)) SceneManager::LoadScene(CampaignScenes::Start);
}

// Runs on every Update and again when a slide ends. Strictly between the two ends both arrows
// show; at or past an end the strip is put exactly on it.
void SelectManager::Check() {
    RectTransform* strip = rect.Get();
    const float offset = Offset();
    auto show = [this](size_t arrow, bool shown) {
        if (GameObject* go = btns_arrow[arrow].Get()) go->SetActive(shown);
    };
    if (offset >= 0) {
        show(0, false);
        show(1, true);
        if (strip) strip->SetAnchoredPosition({0, 0});
    } else if (offset <= kLastOffset) {
        show(1, false);
        show(0, true);
        if (strip) strip->SetAnchoredPosition({kLastOffset, 0});
    } else {
        show(0, true);
        show(1, true);
    }
    if (pageIndex >= 0 && static_cast<size_t>(pageIndex) < toggles_point.size())
        if (Toggle* dot = toggles_point[static_cast<size_t>(pageIndex)].Get()) dot->SetIsOn(true);
}

// The target is relative to where the strip stands, so a slide has to start on a page boundary;
// isTween sees to that by refusing turns until ResetPos. From -480, a step of -480 ends at -960.
void SelectManager::Slide(float by, int32_t page) {
    RectTransform* strip = rect.Get();
    if (!strip) return;
    isTween = true;
    // Changed at the start of the slide, so Check lights the new page's dot while the strip is
    // still moving.
    pageIndex = page;
    Tween::To(
        strip, [strip] { return strip->anchoredPosition().x; },
        [strip](float x) {
            strip->SetAnchoredPosition({x, strip->anchoredPosition().y});
        },
        Offset() + by, kSlideTime)
        .OnComplete([self = Weak<SelectManager>(this)] {
            // The manager may be gone before the slide ends, so the callback asks the weak
            // reference first.
            if (SelectManager* m = self.Get()) m->ResetPos();
        });
}

void SelectManager::OnNextClick() {
    if (isTween || Offset() < kLastOffset) return;
    // The page number stops at 3 even when a swipe asks for more.
    Slide(-kPageWidth, std::min(pageIndex + 1, kPageCount - 1));
}

void SelectManager::OnBackClick() {
    if (isTween || Offset() > 0) return;
    Slide(kPageWidth, std::max(pageIndex - 1, 0));
}

void SelectManager::ResetPos() {
    isTween = false;
    Check();
}

void SelectManager::OnMoreClick() { MessageToJava::MoreGame2ToJava(); }

// Movement is summed with its sign, so going back cancels: -100 then +50 leaves -50, too short to
// turn a page.
void SelectManager::OnDrag(PointerEventData& eventData) { swipe_ += eventData.canvasDelta.x; }

void SelectManager::OnEndDrag(PointerEventData&) {
    // Dragging left gives a negative sum and brings the next page. The sum is cleared even when no
    // page turns, so each swipe counts from 0.
    if (swipe_ <= -kSwipeDistance) OnNextClick();
    if (swipe_ >= kSwipeDistance) OnBackClick();
    swipe_ = 0;
}

void SelectManager::OnProbe(Json& out) {
    out["pageIndex"] = pageIndex;
    out["isTween"] = isTween;
    out["offset"] = Offset();
    Json& levels = out["levels"];
    levels = Json::MakeArray();
    for (size_t n = 0; n < btns_level.size(); ++n) {
        Json level = Json::MakeObject();
        const Image* picture = btns_level[n].Get();
        const Button* button = picture ? picture->gameObject->GetComponent<Button>() : nullptr;
        // Read from the button rather than from levelList, so the probe reports what can really be
        // pressed.
        level["open"] = button != nullptr && button->interactable();
        const Image* score = n < scores.size() ? scores[n].Get() : nullptr;
        // The grade is recovered by matching the shown sprite against sprites_score; -1 stays when
        // the picture is hidden or matches none.
        int grade = -1;
        if (score && score->gameObject->activeSelf())
            for (size_t g = 0; g < sprites_score.size(); ++g)
                if (score->sprite == sprites_score[g]) grade = static_cast<int>(g);
        level["grade"] = grade;
        level["pulse"] = n < pulsing_.size() && pulsing_[n];
        levels.Push(std::move(level));
    }
}
