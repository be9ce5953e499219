/*
 * Checks the sound setting, the source and the clip before touching the source, so a refused
 * request leaves a running sound alone.
 */
#include "championship/SP_PlayerSuond.h"

#include "engine/audio/AudioSource.h"
#include "foundation/SP_GameSetting.h"

void SP_PlayerSuond::PlaySound(AudioClip* sound, bool isStopPreSound) {
    AudioSource* source = _audioSource.Get();
    if (!SP_GameSetting::isSound || !source || !sound) return;
    if (source->isPlaying()) {
        if (!isStopPreSound) return;
        source->Stop();
    }
    source->clip = sound;
    source->loop = false;
    source->Play();
}
