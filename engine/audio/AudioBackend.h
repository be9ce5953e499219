#pragma once
#include <optional>
#include <string>

class AudioClip;

/// What plays sound: the sound device (sdl/SdlAudioBackend) or the headless stand-in that plays
/// nothing but keeps every voice sounding for its clip's real length. A voice is one clip playing
/// once or looped; ids are positive and never reused. Calls with an unknown id are ignored.
class AudioBackend {
public:
    virtual ~AudioBackend() = default;

    /// Starts `clip` at `volume` (0..1); returns its voice, or 0 when it cannot play.
    virtual int Play(const AudioClip& clip, float volume, bool loop) = 0;
    /// True while the voice sounds (a paused voice counts as sounding).
    virtual bool IsPlaying(int voice) = 0;
    virtual void SetVolume(int voice, float volume) = 0;
    /// Looping turned off lets the current pass finish; turned on, the voice starts over when it ends.
    virtual void SetLoop(int voice, bool loop) = 0;
    virtual void SetPaused(int voice, bool paused) = 0;
    /// Stops the voice and forgets it.
    virtual void Stop(int voice) = 0;

    /// Once per frame.
    virtual void Update() {}

    virtual bool headless() const = 0;
};
