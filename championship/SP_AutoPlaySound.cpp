/*
 * Starts its object's sound source muted, then reads the setting again at each enable, so a later
 * change waits until then.
 */
#include "championship/SP_AutoPlaySound.h"

#include "engine/audio/AudioSource.h"
#include "engine/core/GameObject.h"
#include "foundation/SP_GameSetting.h"

void SP_AutoPlaySound::Awake() {
    audioSource = gameObject->GetComponent<AudioSource>();
    if (AudioSource* source = audioSource.Get()) source->mute = true;
}

void SP_AutoPlaySound::OnEnable() {
    if (AudioSource* source = audioSource.Get()) source->mute = !SP_GameSetting::isSound;
}
