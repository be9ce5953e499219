/*
 * Counts blows into a run, closes the run when the gap timer passes kRunGap and keeps the longest
 * closed run; AddHitCount opens or extends a run and Update ends it.
 */
#include "championship/SP_UI.h"

#include <algorithm>
#include <string>

#include "engine/core/Json.h"
#include "engine/core/Time.h"
#include "engine/tween/Tweener.h"
#include "engine/ui/Text.h"

namespace {
// A run ends when no blow lands for this long (seconds).
constexpr float kRunGap = 1;
}  // namespace

void SP_UI::Awake() { share = this; }

void SP_UI::AddHitCount() {
    isHit = true;
    hitTimer = 0;
    ++hitCount;
    if (Tweener* pop = hitTween.Get()) {
        pop->PlayBackward();
        pop->PlayForward();
    }
    if (Text* text = _countText.Get()) text->text = std::to_string(hitCount);
}

void SP_UI::Update() {
    if (!isHit) return;
    hitTimer += Time::deltaTime;
    // A gap of exactly one second still keeps the run.
    if (hitTimer <= kRunGap) return;
    if (Tweener* pop = hitTween.Get()) pop->PlayBackward();
    // Taken before hitCount is cleared; a run still going is not in maxCombo yet.
    maxCombo = std::max(maxCombo, hitCount);
    isHit = false;
    hitCount = 0;
    hitTimer = 0;
}

void SP_UI::OnProbe(Json& out) {
    out["hitCount"] = hitCount;
    out["maxCombo"] = maxCombo;
}
