#pragma once

#include <functional>

#include "engine/core/Math.h"

class Button;
class GameObject;
class Scene;
class SettingsScreen;
class Transform;

/// The settings screen (SettingsScreen) laid over the whole canvas under `root`, hidden, as
/// "SettingsScreen": a row for every action with its key cell "key", pad cell "pad" and touch
/// control; the volumes' steps, the full-screen switch, "btn_reset" and "btn_back".
SettingsScreen* BuildSettingsScreen(Scene& scene, Transform* root);

/// The cog that opens `screen`, 88 x 88, at `position` from `anchor` of `parent`, named "btn_settings".
Button* SettingsButton(Scene& scene, Transform* parent, Vector2 anchor, Vector2 position,
                       SettingsScreen& screen);

/// The battle's buttons the keys and pads press (BattleShortcuts), and when the fight may pause.
struct BattleShortcutDef {
    Button* pause = nullptr;
    Button* resume = nullptr;
    /// None in a battle without a bag.
    Button* bag = nullptr;
    /// The fight runs (not over, not in a menu); the pause button must be usable too.
    std::function<bool()> fightRuns{};
    std::function<bool()> isPaused{};
};

/// Puts BattleShortcuts on `root`, pressing those buttons as a click would.
void AddBattleShortcuts(Transform* root, const BattleShortcutDef& def);
