#include "engine/audio/sdl/SdlAudioBackend.h"

#include <SDL.h>
#include <SDL_mixer.h>

#include <algorithm>
#include <cmath>

#include "engine/audio/AudioClip.h"
#include "engine/audio/HeadlessAudioBackend.h"
#include "engine/core/Log.h"

namespace {
constexpr int kFirstChannels = 16;
// A decoded clip this large (music: about 24 s at 44.1 kHz stereo) is let go once no voice plays
// it, so a game's worth of long pieces is not held in memory at once; effects stay decoded.
constexpr Uint32 kLongClipBytes = 4u << 20;

int MixerVolume(float volume) {
    return static_cast<int>(std::lround(std::clamp(volume, 0.0f, 1.0f) * MIX_MAX_VOLUME));
}
}  // namespace

std::unique_ptr<AudioBackend> SdlAudioBackend::Open() {
    if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) {
        Log::Warn(std::string("No sound device (") + SDL_GetError() + "); playing without sound");
        return std::make_unique<HeadlessAudioBackend>();
    }
    // Decoders that fail to load only matter for files that need them; loading those reports it.
    Mix_Init(MIX_INIT_OGG | MIX_INIT_FLAC);
    if (Mix_OpenAudio(MIX_DEFAULT_FREQUENCY, MIX_DEFAULT_FORMAT, 2, 1024) != 0) {
        Log::Warn(std::string("Cannot open the sound device (") + Mix_GetError() +
                  "); playing without sound");
        Mix_Quit();
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
        return std::make_unique<HeadlessAudioBackend>();
    }
    std::unique_ptr<SdlAudioBackend> backend(new SdlAudioBackend());
    int frequency = 0, channels = 0;
    Uint16 format = 0;
    Mix_QuerySpec(&frequency, &format, &channels);
    backend->bytesPerSecond_ = static_cast<double>(frequency) * channels * (SDL_AUDIO_BITSIZE(format) / 8);
    backend->channelVoice_.assign(Mix_AllocateChannels(kFirstChannels), 0);
    return backend;
}

SdlAudioBackend::~SdlAudioBackend() {
    Mix_HaltChannel(-1);
    for (auto& [file, chunk] : chunks_) Mix_FreeChunk(chunk);
    Mix_CloseAudio();
    Mix_Quit();
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
}

double SdlAudioBackend::Now() const { return static_cast<double>(SDL_GetTicks64()) / 1000.0; }

Mix_Chunk* SdlAudioBackend::Chunk(const std::string& file) {
    if (auto it = chunks_.find(file); it != chunks_.end()) return it->second;
    // The file is closed here rather than by the mixer, which forgets to on some read errors.
    SDL_RWops* in = SDL_RWFromFile(file.c_str(), "rb");
    Mix_Chunk* chunk = in ? Mix_LoadWAV_RW(in, 0) : nullptr;
    if (in) SDL_RWclose(in);
    if (!chunk) {
        Log::Warn("Cannot decode the sound file " + file + " (" + Mix_GetError() + ")");
        return nullptr;
    }
    chunks_.emplace(file, chunk);
    return chunk;
}

int SdlAudioBackend::StartChannel(Mix_Chunk* chunk, float volume, bool loop) {
    int channel = Mix_GroupAvailable(-1);
    if (channel < 0) {
        // Every channel is busy: add as many again.
        const int count = Mix_AllocateChannels(static_cast<int>(channelVoice_.size()) * 2);
        channelVoice_.resize(count, 0);
        channel = Mix_GroupAvailable(-1);
    }
    // The volume goes first so that no sample is mixed at the channel's old one.
    if (channel >= 0) Mix_Volume(channel, MixerVolume(volume));
    if (channel < 0 || Mix_PlayChannel(channel, chunk, loop ? -1 : 0) < 0) {
        Log::Warn(std::string("Cannot play a sound (") + Mix_GetError() + ")");
        return -1;
    }
    return channel;
}

int SdlAudioBackend::Play(const AudioClip& clip, float volume, bool loop) {
    if (clip.empty()) return 0;
    Mix_Chunk* chunk = Chunk(clip.file());
    if (!chunk) return 0;
    const int channel = StartChannel(chunk, volume, loop);
    if (channel < 0) return 0;
    const int id = next_++;
    voices_[id] = Voice{channel, chunk, chunk->alen / bytesPerSecond_, Now(), loop, loop, false, 0};
    channelVoice_[channel] = id;
    return id;
}

SdlAudioBackend::Voice* SdlAudioBackend::Find(int voice) {
    auto it = voices_.find(voice);
    if (it == voices_.end()) return nullptr;
    // A channel that finished may have been taken by a later voice.
    if (channelVoice_[it->second.channel] != voice) return nullptr;
    return &it->second;
}

bool SdlAudioBackend::IsPlaying(int voice) {
    const Voice* v = Find(voice);
    if (!v) return false;
    // A voice set to loop after its pass began sounds on: Update starts it over.
    return Mix_Playing(v->channel) != 0 || v->loop;
}

void SdlAudioBackend::SetVolume(int voice, float volume) {
    if (const Voice* v = Find(voice)) Mix_Volume(v->channel, MixerVolume(volume));
}

void SdlAudioBackend::SetLoop(int voice, bool loop) {
    Voice* v = Find(voice);
    if (!v || v->loop == loop) return;
    v->loop = loop;
    if (!loop && v->channelLoops && v->length > 0) {
        // Let the pass that sounds now be the last.
        const double elapsed = (v->paused ? v->pausedAt : Now()) - v->start;
        const double remaining = v->length - std::fmod(elapsed, v->length);
        Mix_ExpireChannel(v->channel, std::max(1, static_cast<int>(std::lround(remaining * 1000))));
        v->channelLoops = false;
    }
}

void SdlAudioBackend::SetPaused(int voice, bool paused) {
    Voice* v = Find(voice);
    if (!v || v->paused == paused) return;
    if (paused) {
        Mix_Pause(v->channel);
        v->pausedAt = Now();
    } else {
        Mix_Resume(v->channel);
        v->start += Now() - v->pausedAt;
    }
    v->paused = paused;
}

void SdlAudioBackend::Stop(int voice) {
    if (const Voice* v = Find(voice)) {
        Mix_HaltChannel(v->channel);
        channelVoice_[v->channel] = 0;
    }
    auto it = voices_.find(voice);
    if (it == voices_.end()) return;
    Mix_Chunk* chunk = it->second.chunk;
    voices_.erase(it);
    ReleaseIfLong(chunk);
}

void SdlAudioBackend::ReleaseIfLong(Mix_Chunk* chunk) {
    if (chunk->alen < kLongClipBytes) return;
    for (const auto& [id, v] : voices_)
        if (v.chunk == chunk) return;
    for (auto it = chunks_.begin(); it != chunks_.end(); ++it) {
        if (it->second != chunk) continue;
        chunks_.erase(it);
        Mix_FreeChunk(chunk);
        return;
    }
}

size_t SdlAudioBackend::decodedBytes() const {
    size_t bytes = 0;
    for (const auto& [file, chunk] : chunks_) bytes += chunk->alen;
    return bytes;
}

void SdlAudioBackend::Update() {
    for (auto& [id, v] : voices_) {
        if (!v.loop || v.channelLoops || channelVoice_[v.channel] != id || Mix_Playing(v.channel)) continue;
        // Its channel is still its own and free: start over there, repeating from now on.
        if (Mix_PlayChannel(v.channel, v.chunk, -1) < 0) {
            v.loop = false;
            continue;
        }
        v.channelLoops = true;
        v.start = Now();
    }
}
