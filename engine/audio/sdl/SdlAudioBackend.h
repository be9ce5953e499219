#pragma once
#include <cstddef>
#include <map>
#include <memory>
#include <unordered_map>
#include <vector>

#include "engine/audio/AudioBackend.h"

struct Mix_Chunk;

/// Plays through the sound device with SDL_mixer: each clip is decoded into memory when it first
/// plays and kept (a long one, music, only while a voice plays it), each voice takes a mixer
/// channel, and channels are added as voices need them.
class SdlAudioBackend : public AudioBackend {
public:
    /// Opens the default sound device. When none opens, logs one line and returns the headless
    /// backend instead, so the game runs on silently.
    static std::unique_ptr<AudioBackend> Open();
    ~SdlAudioBackend() override;

    int Play(const AudioClip& clip, float volume, bool loop) override;
    bool IsPlaying(int voice) override;
    void SetVolume(int voice, float volume) override;
    void SetLoop(int voice, bool loop) override;
    void SetPaused(int voice, bool paused) override;
    void Stop(int voice) override;
    /// Starts over the voices whose looping was turned on after their pass began.
    void Update() override;
    bool headless() const override { return false; }
    /// Bytes of decoded sound held now.
    size_t decodedBytes() const;

private:
    SdlAudioBackend() = default;
    struct Voice {
        int channel;
        Mix_Chunk* chunk;
        double length;
        double start;  // seconds on the device clock when the current pass began
        bool loop;
        bool channelLoops;  // the mixer repeats it by itself
        bool paused;
        double pausedAt;
    };
    Mix_Chunk* Chunk(const std::string& file);
    int StartChannel(Mix_Chunk* chunk, float volume, bool loop);
    Voice* Find(int voice);
    /// Frees a long clip's decoded sound when no voice holds it any more.
    void ReleaseIfLong(Mix_Chunk* chunk);
    double Now() const;

    std::map<std::string, Mix_Chunk*> chunks_;
    std::unordered_map<int, Voice> voices_;
    std::vector<int> channelVoice_;  // the voice that last took each channel
    double bytesPerSecond_ = 0;
    int next_ = 1;
};
