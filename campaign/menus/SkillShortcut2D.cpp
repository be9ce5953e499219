/*
 * Runs one shortcut button through its states: empty, ready, and cooling down. Start picks Load or
 * UnLoad, OnClick moves a ready button into its cool-down, and Update counts that down and hands
 * over to Refresh, which decides by mana whether the button is uncovered. The mask image is shared
 * by the cool-down and the lack of mana, so the last writer decides what the player sees.
 */
#include "campaign/menus/SkillShortcut2D.h"

#include <string>

#include "campaign/battle/GameManager2D.h"
#include "campaign/hero/HeroDate.h"
#include "campaign/hero/HeroMove.h"
#include "campaign/menus/SkillManager2D.h"
#include "engine/core/GameObject.h"
#include "engine/core/Json.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/render/Sprite.h"
#include "engine/ui/Image.h"

void SkillShortcut2D::Awake() {
    skillIcon = gameObject->GetComponent<Image>();
    if (Transform* child = transform->Find("mask")) mask = child->gameObject->GetComponent<Image>();
    if (Image* cover = mask.Get()) {
        cover->fillAmount = 0;
    } else {
        Log::Warn("SkillShortcut2D '" + gameObject->name +
                  "': no child \"mask\" with an image; no cool-down is shown");
    }
}

void SkillShortcut2D::Start() {
    _heroDate = GameManager2D::currentHeroDate;
    _heroMove = GameManager2D::currentHeroMove;
    if (isEmpty) {
        UnLoad();
    } else {
        Load();
    }
}

void SkillShortcut2D::Load() {
    const SkillManager2D* skills = SkillManager2D::share.Get();
    const SkillInfo2D* info = skills ? skills->GetSkillInfoById(id) : nullptr;
    if (!info) {
        // A button without its record would cast for free and never cool down.
        Log::Warn("SkillShortcut2D: no record of skill " + std::to_string(id) +
                  " in SkillInfo; the button stays empty");
        UnLoad();
        return;
    }
    isEmpty = false;
    CdRate = static_cast<float>(info->CT);
    costMp = static_cast<float>(info->CMV);
    if (Image* icon = skillIcon.Get()) icon->sprite = SkillManager2D::Icon(id);
}

void SkillShortcut2D::UnLoad() {
    isEmpty = true;
    // A cool-down still running keeps counting; Update then shows fill 0 because CdRate is 0.
    CdRate = 0;
    if (Image* icon = skillIcon.Get()) icon->sprite = Sprite::Create(SkillManager2D::kNoSkillIcon);
}

bool SkillShortcut2D::OnClick() {
    if (isEmpty || isOn) return false;
    const HeroMove* move = _heroMove.Get();
    const HeroDate* date = _heroDate.Get();
    if (!move || !date) {
        Log::Warn("SkillShortcut2D: no hero to cast skill " + std::to_string(id));
        return false;
    }
    if (!move->canControll) return false;
    Image* cover = mask.Get();
    // The mana is only compared here; this method deducts nothing.
    if (!date->canSkill(static_cast<int32_t>(costMp))) {
        // isOn stays false, so Update leaves this cover alone until Refresh lifts it or a later
        // cool-down shrinks it.
        if (cover) cover->fillAmount = 1;
        return false;
    }
    isOn = true;
    timer = CdRate;
    if (cover) cover->fillAmount = 1;
    return true;
}

void SkillShortcut2D::Update() {
    if (hotKey != KeyCode::None && Input::GetKeyDown(hotKey)) OnClick();
    if (!isOn) return;
    timer -= Time::deltaTime;
    // With a CdRate of 8 and 6 seconds left the fill is 0.75. The test on CdRate avoids dividing
    // by zero.
    if (Image* cover = mask.Get()) cover->fillAmount = CdRate > 0 ? timer / CdRate : 0;
    if (timer <= 0) {
        timer = CdRate;
        isOn = false;
        // isOn is already false here, and the mask goes back to showing whether the mana suffices.
        Refresh();
    }
}

void SkillShortcut2D::Refresh() {
    const HeroDate* date = _heroDate.Get();
    Image* cover = mask.Get();
    if (!date || !cover) return;
    cover->fillAmount = date->canSkill(static_cast<int32_t>(costMp)) ? 0 : 1;
}

void SkillShortcut2D::SetSkillToButton(int32_t, bool) {}

void SkillShortcut2D::OnProbe(Json& out) {
    out["id"] = id;
    out["isEmpty"] = isEmpty;
    out["isOn"] = isOn;
    out["timer"] = timer;
    const Image* cover = mask.Get();
    out["mask"] = cover ? cover->fillAmount : 0.0f;
}
