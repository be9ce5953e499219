#pragma once
#include "engine/core/Component.h"
#include "engine/core/Object.h"

class AudioSource;

/// Keeps a scene effect's self-playing sound quiet when the player switched sound off: muted when
/// made, then muted or not by SP_GameSetting::isSound every time its object is switched on.
class SP_AutoPlaySound : public Component {
public:
    /// The sound source of its own object.
    Weak<AudioSource> audioSource;

    void Awake() override;
    void OnEnable() override;
};
