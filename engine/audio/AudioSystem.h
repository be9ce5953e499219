#pragma once
#include <memory>
#include <vector>

#include "engine/audio/AudioBackend.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/EngineSystem.h"
#include "engine/core/Object.h"

/// Owns the backend that plays sound and keeps the sound sources in step with it. Add it to the
/// engine (`engine.AddSystem(&audio)`) so changes to a source's fields reach the device each frame.
/// Sources play through the most recently created system that is still alive; without any, they
/// play through a shared headless one, so scenes built without sound still time their clips.
class AudioSystem : public EngineSystem {
public:
    /// Plays through `backend`; none means headless (see SdlAudioBackend::Open for the device).
    explicit AudioSystem(std::unique_ptr<AudioBackend> backend = nullptr);
    ~AudioSystem() override;
    AudioSystem(const AudioSystem&) = delete;
    AudioSystem& operator=(const AudioSystem&) = delete;

    static AudioSystem& current();

    AudioBackend& backend() { return *backend_; }
    bool headless() const { return backend_->headless(); }

    /// The player's volume (0..1, clamped) of every source of `group`; sounding voices follow
    /// within the frame. Process-wide, like the time scale; 1 until set.
    static void SetGroupVolume(AudioGroup group, float volume);
    static float GroupVolume(AudioGroup group);

    /// After updates: pushes each source's loop, mute and volume to its voices.
    void Animate(float dt) override;

    // Used by AudioSource.
    void Register(AudioSource* source);
    void Unregister(AudioSource* source);
    /// The source started a voice: it follows its fields each frame until its voices have ended.
    void Sounding(AudioSource* source);

private:
    std::unique_ptr<AudioBackend> backend_;
    std::vector<Weak<AudioSource>> sources_;
    // The sources with voices, in the order they started them. Most sources stand silent most of
    // the time: a frame visits only these.
    std::vector<AudioSource*> sounding_;
};
