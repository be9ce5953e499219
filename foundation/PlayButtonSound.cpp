/*
 * Loads the button clips at Start, finds or creates the scene's shared audio object, and on a
 * press plays one random clip through it. Until Start has run there are neither clips nor a
 * source, so a press does nothing.
 */
#include "foundation/PlayButtonSound.h"

#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/core/Scene.h"
#include "foundation/GameSetting.h"

void PlayButtonSound::Start() {
    sound = AudioClip::LoadFolder("Sound/button");
    GameObject* shared = scene().Find("_sound");
    if (!shared) {
        GameObject* cam = scene().Find("Main Camera");
        if (!cam) Log::Warn("PlayButtonSound: no object \"Main Camera\"; \"_sound\" is made at the root");
        shared = scene().CreateObject("_sound", cam ? &cam->transform : nullptr);
        shared->AddComponent<AudioSource>();
    }
    _Sound = shared;
    _soundSource = shared->GetComponent<AudioSource>();
    if (!_soundSource) Log::Warn("PlayButtonSound: \"_sound\" has no sound source; buttons stay silent");
}

void PlayButtonSound::OnPointerDown(PointerEventData& /*eventData*/) {
    // The switch is read at each press, so a change takes effect at once; with no clips there is
    // no index to draw.
    if (!GameSetting::isSound || sound.empty()) return;
    AudioSource* source = _soundSource.Get();
    if (!source) return;
    source->PlayOneShot(sound[static_cast<size_t>(Random::Range(0, static_cast<int>(sound.size())))]);
}
