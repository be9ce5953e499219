#pragma once
#include "campaign/frame_actors/Boss.h"

class AudioClip;

/// Boss 2003: a blow at frame 3; its skill darkens the map and raises five bursts (effects[0]) one unit apart
/// in front of it, 0.2 s apart.
class Tarvik2D : public Boss {
public:
    /// Its skill's shout. Scene.
    AudioClip* sound_jili_zhong = nullptr;
    /// Carried; changes nothing.
    bool isRandSkill = false;

protected:
    void OnAtk() override;
    void OnSkill() override;

private:
    Routine Bursts();
};
