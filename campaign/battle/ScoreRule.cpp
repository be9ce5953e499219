#include "campaign/battle/ScoreRule.h"

#include <array>

#include "campaign/battle/GameManager2D.h"

namespace {
// The share of the reference time each grade must beat, in tenths, best grade first. Whole
// tenths keep "exactly 0.3 of the reference" out of S, where a float product would let it in.
constexpr std::array<int64_t, 4> kGradeTenths = {3, 4, 5, 6};
}  // namespace

int32_t ScoreRule::GetScoreGrade(int32_t allTime, int32_t passTime) {
    for (size_t grade = 0; grade < kGradeTenths.size(); ++grade)
        if (int64_t{passTime} * 10 < kGradeTenths[grade] * allTime) return static_cast<int32_t>(grade);
    return static_cast<int32_t>(ScoreGrade::D);
}

int32_t ScoreRule::GetScoreGrade(int32_t passTime) {
    const GameManager2D* battle = GameManager2D::share.Get();
    if (!battle) return static_cast<int32_t>(ScoreGrade::D);
    return GetScoreGrade(battle->myTime, passTime);
}
