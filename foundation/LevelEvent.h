#pragma once
#include "engine/core/Component.h"
#include "foundation/Level.h"

class Json;

/// The level a level button starts: the campaign's button calls OnClick, the championship's
/// rung OnClick_SP.
class LevelEvent : public Component {
public:
    Level level;

    void SetLevelInfo(const Level& l) { level = l; }
    /// The campaign's level button: the battle of this level, through the loading screen.
    void OnClick();
    /// The championship's rung: the boss of this rung, through the loading screen to the arena.
    void OnClick_SP();
    /// The level's id, name and lock.
    void OnProbe(Json& out) override;
};
