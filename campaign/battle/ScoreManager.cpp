/*
 * Turns the battle's final state into a grade picture and a coin bonus. ShowScore plays the tween,
 * then reads the shared battle: a lost one hides the picture, a won one gets its grade from
 * ScoreRule, and that one number picks both the sprite and the row of kBonus. The coins go to the
 * shared GameReslut panel.
 */
#include "campaign/battle/ScoreManager.h"

#include <array>

#include "campaign/battle/GameManager2D.h"
#include "campaign/battle/GameReslut.h"
#include "campaign/battle/ScoreRule.h"
#include "engine/core/Json.h"
#include "engine/core/Log.h"
#include "engine/tween/Tweener.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

namespace {
// Each grade's share of the coins gained, paid as a bonus, and its label; indexed by grade.
struct Bonus {
    float share;
    const char* label;
};
constexpr std::array<Bonus, 5> kBonus = {{
    {0.5f, "+50%"},
    {0.3f, "+30%"},
    {0.15f, "+15%"},
    {0.1f, "+10%"},
    {0.05f, "+5%"},
}};
}  // namespace

void ScoreManager::ShowScore() {
    if (Tweener* t = tween.Get()) t->PlayForward();
    const GameManager2D* battle = GameManager2D::share.Get();
    if (!battle) {
        Log::Warn("ScoreManager: no battle to grade");
        return;
    }
    Image* score = _score.Get();
    if (battle->gameState == GameState::Failed) {
        if (score) score->gameObject->SetActive(false);
        return;
    }
    if (battle->gameState != GameState::Wined) return;
    // The cast drops the fraction: with a reference of 100, 29.9 counts as 29 and earns grade 0,
    // while 30.2 counts as 30 and earns grade 1.
    grade = ScoreRule::GetScoreGrade(battle->myTime, static_cast<int32_t>(battle->timerTime));
    if (score) {
        score->gameObject->SetActive(true);
        if (static_cast<size_t>(grade) < scoreSprites.size()) score->sprite = scoreSprites[grade];
    }
    // Not range-checked: kBonus needs a row for each grade ScoreRule can return, 0 to 4.
    const Bonus& bonus = kBonus[static_cast<size_t>(grade)];
    // Rounded down to whole coins: 250 coins at grade 2 give 37.5, paid as 37.
    const int32_t coins = static_cast<int32_t>(static_cast<float>(battle->getMoney) * bonus.share);
    if (GameReslut* result = GameReslut::share()) {
        result->AddCoin(coins);
    } else {
        Log::Warn("ScoreManager: no result panel to pay the bonus");
    }
    if (Text* label = text_plusCoin.Get()) label->text = bonus.label;
}

void ScoreManager::OnProbe(Json& out) {
    out["grade"] = grade;
    if (const Text* label = text_plusCoin.Get()) out["plusCoin"] = label->text;
}
