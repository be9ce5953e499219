#pragma once
#include <cstdint>
#include <map>
#include <utility>

#include "engine/core/SceneManager.h"

/// A battle's random numbers. The engine starts every scene on the seed's own numbers; the first
/// try of a level keeps them, whatever ran before it in the process, and each retry of the same
/// level in the run draws another stream, so a lost fight is not replayed blow for blow.
class BattleTries {
public:
    /// `build`, counting the tries of the mode's chosen level (the campaign's or classic level,
    /// the ladder's rung) as the scene is built.
    static SceneManager::Builder Counted(GameMode mode, SceneManager::Builder build);
    /// A new run: every level's next battle is its first try again.
    static void Forget() { tries_.clear(); }

private:
    static inline std::map<std::pair<GameMode, int32_t>, uint64_t> tries_;
};
