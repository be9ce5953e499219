#include "campaign/enemies/mBossBar.h"

#include <string>

#include "engine/core/Json.h"
#include "engine/core/Log.h"
#include "engine/tween/Tweener.h"
#include "engine/ui/Image.h"

void mBossBar::Awake() {
    share = this;
    if (!tweenBoss) tweenBoss = gameObject->GetComponent<Tweener>();
}

void mBossBar::OnProbe(Json& out) {
    out["portrait"] = shownPortrait_;
    if (Image* bar = hp1.Get()) out["hpFill"] = bar->fillAmount;
    if (GameObject* fire = fireObject.Get()) out["angry"] = fire->activeSelf();
}

void mBossBar::InitInfo(int32_t enemyId) {
    const int index = PortraitIndex(enemyId);
    if (index >= static_cast<int>(bossSprite.size())) {
        Log::Warn("mBossBar: no portrait " + std::to_string(index) + " for boss " + std::to_string(enemyId));
        return;
    }
    if (Image* icon = _icon.Get()) {
        icon->sprite = bossSprite[static_cast<size_t>(index)];
        shownPortrait_ = index;
    } else {
        Log::Warn("mBossBar: no portrait image");
    }
}

void mBossBar::ShowBar() {
    if (Tweener* tween = tweenBoss.Get()) tween->PlayForward();
}

void mBossBar::SetValue(float startHp, int32_t hp) {
    if (!(startHp > 0)) {
        Log::Warn("mBossBar: full health " + std::to_string(startHp) + " is not positive");
        return;
    }
    if (Image* bar = hp1.Get()) bar->fillAmount = static_cast<float>(hp) / startHp;
}

void mBossBar::IsAngly() {
    if (GameObject* fire = fireObject.Get()) fire->SetActive(true);
}
