#pragma once
#include "engine/core/Component.h"
#include "engine/core/Object.h"

class AudioClip;
class AudioSource;

/// The fighter's voice: its sound source and its five clips, set on its template.
class SP_PlayerSuond : public Component {
public:
    Weak<AudioSource> _audioSource;
    AudioClip* atk = nullptr;
    AudioClip* atk_big = nullptr;
    AudioClip* damage = nullptr;
    AudioClip* dead = nullptr;
    AudioClip* skill1 = nullptr;

    /// Plays `sound` once when sound is on. A running sound stays unless `isStopPreSound`, in which
    /// case it is stopped first; without it nothing new plays over a running sound.
    void PlaySound(AudioClip* sound, bool isStopPreSound);
};
