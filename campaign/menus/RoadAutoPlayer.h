#pragma once
#include <string>

#include "engine/core/Component.h"
#include "engine/core/Json.h"
#include "engine/core/Math.h"

class GameObject;

/// The bot's hands between fights (the --autoplay run): it presses what a player would, by the
/// pointer only. On the start screen it starts the campaign; on the level select it turns to the
/// newest open level and presses it; in a battle it takes the revive offer (watching the video,
/// then confirming, or going back to the menu when the video fails) and continues from the
/// result panel. The fighting itself is AutoPlayer's.
class RoadAutoPlayer : public Component {
public:
    /// Seconds of real time the bot looks at a screen before each press.
    float thinkTime = 0.6f;

    void Update() override;
    /// What it pressed last ("pressed").
    void OnProbe(Json& out) override;

protected:
    /// One look at the screen, every `thinkTime` seconds: what a player would press now.
    virtual void Think();
    /// Presses and releases the centre of the shown UI object at `path`; false when it is not shown.
    bool Press(const std::string& path);
    bool Shown(const std::string& path) const;

private:
    void OnStartScreen();
    void OnLevelSelect();
    void InBattle();

    double nextThink_ = -1;
    bool releasing_ = false;
    Vector2 pointer_{};
    std::string pressed_;
};
