/*
 * Shows a boss's face, health and anger on the battle screen. Awake publishes the bar in share,
 * through which EnemyBoss reaches it: ShowBar when the boss starts, then SetValue and, below the
 * threshold, IsAngly after each loss of health.
 */
#include "campaign/enemies/mBossBar.h"

#include <algorithm>
#include <string>

#include "engine/core/Json.h"
#include "engine/core/Log.h"
#include "engine/tween/Tweener.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

void mBossBar::Awake() {
    share = this;
    if (!tweenBoss) tweenBoss = gameObject->GetComponent<Tweener>();
}

void mBossBar::OnProbe(Json& out) {
    out["boss"] = shownBoss_;
    if (Text* name = _name.Get()) out["name"] = name->text;
    if (Image* bar = hp1.Get()) out["hpFill"] = bar->fillAmount;
    if (GameObject* fire = fireObject.Get()) out["angry"] = fire->activeSelf();
}

void mBossBar::InitInfo(int32_t enemyId) {
    // The first matching entry wins if an id is listed twice.
    const auto face = std::find_if(bossFaces.begin(), bossFaces.end(),
                                   [enemyId](const BossFace& f) { return f.enemyId == enemyId; });
    if (face == bossFaces.end()) {
        Log::Warn("mBossBar: no portrait for boss " + std::to_string(enemyId));
        return;
    }
    Image* icon = _icon.Get();
    // Tested before anything is written, so a failed call leaves the old face, name and shownBoss_
    // together.
    if (!icon) {
        Log::Warn("mBossBar: no portrait image");
        return;
    }
    icon->sprite = face->portrait;
    if (Text* name = _name.Get()) name->text = face->name;
    shownBoss_ = enemyId;
}

void mBossBar::ShowBar() {
    if (Tweener* tween = tweenBoss.Get()) tween->PlayForward();
}

void mBossBar::SetValue(float startHp, int32_t hp) {
    // Written as a negation so that NaN is refused along with zero and negatives, before the
    // division below.
    if (!(startHp > 0)) {
        Log::Warn("mBossBar: full health " + std::to_string(startHp) + " is not positive");
        return;
    }
    if (Image* bar = hp1.Get()) bar->fillAmount = static_cast<float>(hp) / startHp;
}

void mBossBar::IsAngly() {
    if (GameObject* fire = fireObject.Get()) fire->SetActive(true);
}
