#pragma once
#include "campaign/frame_actors/Boss.h"

/// Boss 2001: a heavy overhand blow at frame 3 and a ground burst (effects[0]) at frame 5 of its skill; its
/// shadow sits forward while it strikes.
class Korvan2D : public Boss {
public:
    /// Carried; changes nothing.
    bool isRandSkill = false;

protected:
    void OnAtk() override;
    void OnSkill() override;
};
