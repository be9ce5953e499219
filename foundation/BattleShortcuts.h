#pragma once
#include <functional>

#include "engine/core/Component.h"

/// The keys and pad events that steer a battle's menus, in both modes: the pause key opens the
/// pause menu and closes it again, the bag key opens the bag, and a pad pulled out during the fight
/// pauses it, as the pause button would. Nothing happens while the settings screen is open. The
/// scene says what each does; an empty one does nothing.
class BattleShortcuts : public Component {
public:
    /// Whether the fight can be paused now (it runs and its pause button is shown). Scene.
    std::function<bool()> canPause;
    /// Whether the pause menu is shown. Scene.
    std::function<bool()> isPaused;
    std::function<void()> pause;
    std::function<void()> resume;
    std::function<void()> openBag;

    void Update() override;
};
