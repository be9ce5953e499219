#pragma once
#include <vector>

#include "engine/core/Component.h"

class AudioClip;
class AudioSystem;

/// What a source plays, for the player's volume of each: music or sound effects.
enum class AudioGroup { Sound, Music, Count };

/// Plays clips: its own `clip` (once or looped) and any number of one-shots over it. Fields may be
/// changed at any time; the sound follows within the frame. Sources play only while active and
/// enabled; switching one off stops it.
class AudioSource : public Component {
public:
    AudioSource() = default;
    ~AudioSource() override;

    /// What Play plays; null plays nothing.
    AudioClip* clip = nullptr;
    /// Play repeats `clip` until stopped; turning it off lets the current pass finish.
    bool loop = false;
    /// Silences the clip and the one-shots at once; they keep running (and playing) unheard.
    bool mute = false;
    /// 0..1; values outside are clamped. Heard at this times the volume of its group.
    float volume = 1;
    /// Whose volume the source follows (AudioSystem::SetGroupVolume).
    AudioGroup group = AudioGroup::Sound;
    /// Play `clip` each time the source is switched on.
    bool playOnAwake = false;

    /// Plays `clip` from its start, replacing what Play played before; one-shots go on.
    void Play();
    /// Plays `clip` once over whatever sounds, at `volume` × `volumeScale`. Stop ends it too.
    void PlayOneShot(AudioClip* clip, float volumeScale = 1);
    /// Ends the clip and every one-shot.
    void Stop();
    /// Holds the clip and the one-shots where they are; UnPause goes on from there.
    void Pause();
    void UnPause();
    /// True while the clip or a one-shot still sounds (muted sound counts; paused does not).
    bool isPlaying() const;

    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;
    void OnProbe(Json& out) override;

    // Used by AudioSystem.
    /// Pushes loop, mute and volume to the voices and forgets the ones that ended.
    void Sync();
    /// Whether a voice was started and not yet found ended. One without has nothing to keep in
    /// step: Play and PlayOneShot sync it before they start one.
    bool HasVoices() const { return voice_ != 0 || !oneShots_.empty(); }
    /// The system is going away with its voices.
    void Detach();

private:
    friend class AudioSystem;
    struct OneShot {
        int voice;
        float scale;
    };
    AudioSystem& System();
    float BaseVolume() const;
    bool CanPlay(const char* what) const;

    AudioSystem* system_ = nullptr;
    int voice_ = 0;
    std::vector<OneShot> oneShots_;
    bool paused_ = false;
    bool sounding_ = false;  // on its system's list of sources with voices
    float appliedVolume_ = 1;
    bool appliedLoop_ = false;
};
