#pragma once
#include "engine/core/Component.h"
#include "foundation/Level.h"

class Json;

/// The level a level button starts; the button's click calls OnClick.
class LevelEvent : public Component {
public:
    Level level;

    void SetLevelInfo(const Level& l) { level = l; }
    /// The campaign's level button: the battle of this level, through the loading screen.
    void OnClick();
    /// The level's id, name and lock.
    void OnProbe(Json& out) override;
};
