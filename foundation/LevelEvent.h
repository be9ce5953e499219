#pragma once
#include "engine/core/Component.h"
#include "foundation/Level.h"

/// Carried by a level button: the level it stands for, and the start of that level.
class LevelEvent : public Component {
public:
    Level level;

    /// Registers "OnClick" by name.
    LevelEvent();
    void SetLevelInfo(const Level& l) { level = l; }
    /// Starts the level through the loading screen: GameSetting::curLevelId = the level's id and
    /// NextSceneId = the battle. An id that is not a whole number logs one line and starts nothing.
    void OnClick();
    /// The level's id, name and lock.
    void OnProbe(Json& out) override;
};
