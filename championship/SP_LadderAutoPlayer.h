#pragma once
#include "campaign/menus/RoadAutoPlayer.h"

/// The bot's hands between championship matches (the --autoplay run), by the pointer only: on the
/// main menu it starts, on the select screen it presses the newest open rung, and after a match
/// it goes on from a win and retries a loss. The fighting itself is SP_AutoPlayer's.
class SP_LadderAutoPlayer : public RoadAutoPlayer {
protected:
    void Think() override;
};
