#pragma once
#include <unordered_map>

#include "engine/audio/AudioBackend.h"

/// Plays nothing and needs no sound device, but keeps each voice sounding for its clip's real
/// length measured on unscaled time (Time::unscaledTime), so "play only when silent" rules behave
/// as they do with sound.
class HeadlessAudioBackend : public AudioBackend {
public:
    int Play(const AudioClip& clip, float volume, bool loop) override;
    bool IsPlaying(int voice) override;
    void SetVolume(int, float) override {}
    void SetLoop(int voice, bool loop) override;
    void SetPaused(int voice, bool paused) override;
    void Stop(int voice) override { voices_.erase(voice); }
    bool headless() const override { return true; }

private:
    struct Voice {
        double start;  // unscaled time the current pass began
        double length;
        bool loop;
        bool paused;
        double pausedAt;
    };
    double Elapsed(const Voice& v) const;

    std::unordered_map<int, Voice> voices_;
    int next_ = 1;
};
