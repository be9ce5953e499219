/*
 * Runs a skill button from two independent flags: isOn for a running cool-down and canClick for
 * enough mana. OnClick starts the countdown that Update draws, and Resfresh switches the button
 * off or on as the mana changes.
 */
#include "championship/SP_SkillButton.h"

#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/Json.h"
#include "engine/core/Time.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

void SP_SkillButton::Awake() {
    if (Transform* mask = transform->Find("mask")) image_mask = mask->gameObject->GetComponent<Image>();
    if (Transform* count = transform->Find("countNum")) text_count = count->gameObject->GetComponent<Text>();
}

void SP_SkillButton::Start() {
    if (Image* mask = image_mask.Get()) mask->gameObject->SetActive(false);
    if (Text* count = text_count.Get()) count->gameObject->SetActive(false);
}

void SP_SkillButton::ShowMask(bool shown, float fill) {
    if (Image* mask = image_mask.Get()) {
        mask->fillAmount = fill;
        mask->gameObject->SetActive(shown);
    }
}

void SP_SkillButton::ShowCount(bool shown, const std::string& text) {
    if (Text* count = text_count.Get()) {
        count->text = text;
        count->gameObject->SetActive(shown);
    }
}

bool SP_SkillButton::OnClick(int32_t _cdTime) {
    // canClick stays true during a cool-down, so isOn has to block the second click.
    if (!canClick || isOn) return false;
    isOn = true;
    cdTime = _cdTime;
    timerCount = static_cast<float>(_cdTime);
    ShowMask(true, 1);
    ShowCount(true, std::to_string(_cdTime));
    return true;
}

void SP_SkillButton::Update() {
    if (!isOn) return;
    timerCount -= Time::deltaTime;
    if (timerCount <= 0) {
        canClick = true;
        timerCount = 0;
        ShowCount(false, "");
        ShowMask(false, 0);
        isOn = false;
        return;
    }
    ShowMask(true, cdTime > 0 ? timerCount / static_cast<float>(cdTime) : 0);
    // Rounds up for display: with a cdTime of 4, 3.2 seconds left shows "4" over a mask filled to
    // 0.8, and the last second shows "1" rather than "0".
    ShowCount(true, std::to_string(static_cast<int>(timerCount) + 1));
}

void SP_SkillButton::SetCostSkillMP(int32_t val) { costMP = val; }

void SP_SkillButton::CanNotClick() {
    timerCount = 0;
    ShowCount(false, "");
    ShowMask(true, 1);
    // With isOn false Update no longer redraws, so the full mask stays until Resfresh clears it.
    isOn = false;
    canClick = false;
}

void SP_SkillButton::Resfresh(int32_t _remainMP) {
    // At 0 mana the button goes off even when its price is 0.
    if (_remainMP == 0 || _remainMP < costMP) {
        CanNotClick();
        return;
    }
    // Already on: returning here keeps the mask and count of a running cool-down.
    if (canClick) return;
    canClick = true;
    ShowCount(false, "");
    ShowMask(false, 0);
    isOn = false;
}

void SP_SkillButton::OnProbe(Json& out) {
    out["isOn"] = isOn;
    out["canClick"] = canClick;
    out["timerCount"] = timerCount;
    out["costMP"] = costMP;
}
