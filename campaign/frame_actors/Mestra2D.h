#pragma once
#include "campaign/frame_actors/Boss.h"

/// Boss 2002: a quick blow at frame 1; its skill gathers and, at the last frame, throws a flash (effects[0])
/// and a damaging wave (effects[1]).
class Mestra2D : public Boss {
public:
protected:
    void OnAtk() override;
    void OnSkill() override;
};
