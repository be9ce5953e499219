/*
 * Adds a source to the given object and sets it up as looping music, leaving any explicit start to
 * the caller.
 */
#include "scenes/MusicSource.h"

#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/GameObject.h"

namespace {
constexpr float kMusicVolume = 0.6f;  // 0..1: music sits under the blows and voices
}

AudioSource* MusicSource(GameObject* on, const char* clip) {
    auto* music = on->AddComponent<AudioSource>();
    // With null the clip stays unset here, and the scene's manager fills it in through its source.
    if (clip) music->clip = AudioClip::Load(clip);
    music->loop = true;
    music->volume = kMusicVolume;
    music->group = AudioGroup::Music;
    return music;
}
