/*
 * Turns the source's public fields into backend calls. A source joins the current system on first
 * use and holds voice numbers for its clip and one-shots; once a voice starts, the system calls
 * Sync per frame to push changed fields and drop ended voices. Volume and loop are sent only when
 * they differ from the last applied values, so a new voice must start with those same values.
 */
#include "engine/audio/AudioSource.h"

#include <algorithm>
#include <string>

#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSystem.h"
#include "engine/core/Json.h"
#include "engine/core/Log.h"

AudioSource::~AudioSource() {
    if (!system_) return;
    Stop();
    system_->Unregister(this);
}

// Binds on the first call and stays bound until Detach: a system created later does not take over
// a source that has already joined.
AudioSystem& AudioSource::System() {
    if (!system_) {
        system_ = &AudioSystem::current();
        system_->Register(this);
    }
    return *system_;
}

float AudioSource::BaseVolume() const {
    if (mute || !(volume > 0)) return 0;  // also NaN
    return std::min(volume, 1.0f) * AudioSystem::GroupVolume(group);
}

bool AudioSource::CanPlay(const char* what) const {
    if (isActiveAndEnabled()) return true;
    Log::Warn(std::string("AudioSource on \"") + gameObject->name + "\": " + what +
              " ignored, the source is switched off");
    return false;
}

void AudioSource::Play() {
    if (!CanPlay("Play")) return;
    AudioBackend& backend = System().backend();
    backend.Stop(voice_);
    voice_ = 0;
    // The old clip's voice is already gone here, so only held one-shots resume.
    if (paused_) UnPause();
    // Brings appliedVolume_ and appliedLoop_ up to date before the voice starts. With a stale
    // appliedLoop_ of false, a looping voice whose loop is switched off before the next Sync would
    // never be told.
    Sync();
    if (clip) voice_ = backend.Play(*clip, appliedVolume_, loop);
    system_->Sounding(this);
}

void AudioSource::PlayOneShot(AudioClip* shot, float volumeScale) {
    if (!shot || !CanPlay("PlayOneShot")) return;
    if (paused_) UnPause();
    Sync();
    // Negative and NaN scales become 0, which still starts a voice, only unheard; scales above 1
    // pass through.
    const float scale = volumeScale > 0 ? volumeScale : 0;
    if (const int voice = System().backend().Play(*shot, appliedVolume_ * scale, false)) {
        // The scale is kept so Sync can work out the volume again: volume 0.5 in a group at 0.8
        // with scale 0.5 gives 0.2.
        oneShots_.push_back({voice, scale});
        system_->Sounding(this);
    }
}

void AudioSource::Stop() {
    if (!system_) return;
    AudioBackend& backend = system_->backend();
    backend.Stop(voice_);
    voice_ = 0;
    for (const OneShot& s : oneShots_) backend.Stop(s.voice);
    oneShots_.clear();
    paused_ = false;
}

void AudioSource::Pause() {
    if (!system_ || paused_) return;
    AudioBackend& backend = system_->backend();
    backend.SetPaused(voice_, true);
    for (const OneShot& s : oneShots_) backend.SetPaused(s.voice, true);
    paused_ = true;
}

void AudioSource::UnPause() {
    if (!system_ || !paused_) return;
    AudioBackend& backend = system_->backend();
    backend.SetPaused(voice_, false);
    for (const OneShot& s : oneShots_) backend.SetPaused(s.voice, false);
    paused_ = false;
}

// Asks the backend, since voice_ and oneShots_ may still hold voices that ended after the last
// Sync.
bool AudioSource::isPlaying() const {
    if (!system_ || paused_) return false;
    AudioBackend& backend = system_->backend();
    if (voice_ && backend.IsPlaying(voice_)) return true;
    return std::any_of(oneShots_.begin(), oneShots_.end(),
                       [&backend](const OneShot& s) { return backend.IsPlaying(s.voice); });
}

void AudioSource::Sync() {
    AudioBackend& backend = System().backend();
    // Ended voices are dropped before loop is pushed below, because switching loop on for an ended
    // voice would start it over.
    if (voice_ && !paused_ && !backend.IsPlaying(voice_)) {
        backend.Stop(voice_);
        voice_ = 0;
    }
    if (!paused_) {
        std::erase_if(oneShots_, [&backend](const OneShot& s) {
            if (backend.IsPlaying(s.voice)) return false;
            backend.Stop(s.voice);
            return true;
        });
    }
    const float base = BaseVolume();
    if (base != appliedVolume_) {
        appliedVolume_ = base;
        backend.SetVolume(voice_, base);
        for (const OneShot& s : oneShots_) backend.SetVolume(s.voice, base * s.scale);
    }
    if (loop != appliedLoop_) {
        appliedLoop_ = loop;
        backend.SetLoop(voice_, loop);
    }
}

// Called while the system is being destroyed. The voices go with its backend, so nothing is
// stopped here, and the next Play joins whichever system is current then.
void AudioSource::Detach() {
    system_ = nullptr;
    sounding_ = false;
    voice_ = 0;
    oneShots_.clear();
    paused_ = false;
}

void AudioSource::Awake() { System(); }

void AudioSource::OnEnable() {
    if (playOnAwake) Play();
}

void AudioSource::OnDisable() { Stop(); }

void AudioSource::OnProbe(Json& out) {
    out["audioPlaying"] = isPlaying();
    out["audioClip"] = clip ? clip->name() : std::string();
    out["audioMute"] = mute;
}
