#pragma once
#include <cstdint>

/// The grade of a won battle, best first; also the index into every array of grade pictures.
enum class ScoreGrade : int32_t { S = 0, A = 1, B = 2, C = 3, D = 4 };

/// Grades a completion time against the level's reference time: the faster, the better.
class ScoreRule {
public:
    /// The grade of `passTime` against `allTime` (both seconds): S below 0.3 of the reference,
    /// A below 0.4, B below 0.5, C below 0.6, else D.
    static int32_t GetScoreGrade(int32_t allTime, int32_t passTime);
    /// The same against the running battle's reference time (its myTime); D without a battle.
    static int32_t GetScoreGrade(int32_t passTime);
};
