#include "engine/audio/HeadlessAudioBackend.h"

#include <cmath>
#include <cstdint>
#include <cstring>
#include <fstream>
#include <iterator>
#include <vector>

#include "engine/audio/AudioClip.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"

namespace {
using Bytes = std::vector<unsigned char>;

uint64_t LittleEndian(const Bytes& b, size_t at, int count) {
    uint64_t v = 0;
    for (int i = count - 1; i >= 0; --i) v = (v << 8) | b[at + i];
    return v;
}

bool Tag(const Bytes& b, size_t at, const char* tag) {
    const size_t n = std::strlen(tag);
    return at + n <= b.size() && std::memcmp(&b[at], tag, n) == 0;
}

// RIFF chunks: the "fmt " chunk gives bytes per second, the "data" chunk the size of the sound.
std::optional<double> WavLength(const Bytes& b) {
    if (!Tag(b, 0, "RIFF") || !Tag(b, 8, "WAVE")) return std::nullopt;
    uint64_t bytesPerSecond = 0;
    for (size_t at = 12; at + 8 <= b.size();) {
        const uint64_t size = LittleEndian(b, at + 4, 4);
        if (Tag(b, at, "fmt ") && at + 16 <= b.size()) bytesPerSecond = LittleEndian(b, at + 16, 4);
        if (Tag(b, at, "data")) {
            if (bytesPerSecond == 0) return std::nullopt;
            // A truncated file holds less sound than its header claims.
            const uint64_t present = std::min<uint64_t>(size, b.size() - at - 8);
            return static_cast<double>(present) / static_cast<double>(bytesPerSecond);
        }
        at += 8 + size + (size & 1);
    }
    return std::nullopt;
}

// Ogg Vorbis: the sample rate is in the identification header of the first page; the last page's
// granule position is the number of samples.
std::optional<double> OggLength(const Bytes& b) {
    if (!Tag(b, 0, "OggS") || b.size() < 28) return std::nullopt;
    const size_t packet = 27 + b[26];
    if (!Tag(b, packet, "\x01vorbis") || packet + 16 > b.size()) return std::nullopt;
    const uint64_t rate = LittleEndian(b, packet + 12, 4);
    if (rate == 0) return std::nullopt;
    for (size_t at = b.size() - 27; at > 0; --at) {
        if (Tag(b, at, "OggS"))
            return static_cast<double>(LittleEndian(b, at + 6, 8)) / static_cast<double>(rate);
    }
    return std::nullopt;
}

// FLAC: the stream info block holds the sample rate (20 bits) and the total samples (36 bits).
std::optional<double> FlacLength(const Bytes& b) {
    if (!Tag(b, 0, "fLaC") || b.size() < 8 + 18) return std::nullopt;
    const size_t info = 8;
    const uint64_t packed = (LittleEndian(b, info + 10, 1) << 56) | (LittleEndian(b, info + 11, 1) << 48) |
                            (LittleEndian(b, info + 12, 1) << 40) | (LittleEndian(b, info + 13, 1) << 32) |
                            (LittleEndian(b, info + 14, 1) << 24) | (LittleEndian(b, info + 15, 1) << 16) |
                            (LittleEndian(b, info + 16, 1) << 8) | LittleEndian(b, info + 17, 1);
    const uint64_t rate = packed >> 44;
    const uint64_t samples = packed & ((uint64_t{1} << 36) - 1);
    if (rate == 0) return std::nullopt;
    return static_cast<double>(samples) / static_cast<double>(rate);
}
}  // namespace

std::optional<double> HeadlessAudioBackend::Measure(const std::string& file) {
    std::ifstream in(file, std::ios::binary);
    if (!in) {
        Log::Warn("Cannot open the sound file " + file);
        return std::nullopt;
    }
    const Bytes bytes{std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
    std::optional<double> length = WavLength(bytes);
    if (!length) length = OggLength(bytes);
    if (!length) length = FlacLength(bytes);
    if (!length || !std::isfinite(*length)) {
        Log::Warn("Not a sound file this build can read (WAV, Ogg Vorbis, FLAC): " + file);
        return std::nullopt;
    }
    return length;
}

int HeadlessAudioBackend::Play(const AudioClip& clip, float, bool loop) {
    if (clip.empty()) return 0;
    voices_[next_] = Voice{Time::unscaledTime, clip.length(), loop, false, 0};
    return next_++;
}

double HeadlessAudioBackend::Elapsed(const Voice& v) const {
    return (v.paused ? v.pausedAt : Time::unscaledTime) - v.start;
}

bool HeadlessAudioBackend::IsPlaying(int voice) {
    auto it = voices_.find(voice);
    if (it == voices_.end()) return false;
    const Voice& v = it->second;
    return v.loop || Elapsed(v) < v.length;
}

void HeadlessAudioBackend::SetLoop(int voice, bool loop) {
    auto it = voices_.find(voice);
    if (it == voices_.end() || it->second.loop == loop) return;
    Voice& v = it->second;
    if (!loop) {
        // The pass that is sounding now is the last one.
        v.start += std::floor(Elapsed(v) / v.length) * v.length;
    } else if (Elapsed(v) >= v.length) {
        // It had already ended: looping now starts it over.
        v.start = Time::unscaledTime;
    }
    v.loop = loop;
}

void HeadlessAudioBackend::SetPaused(int voice, bool paused) {
    auto it = voices_.find(voice);
    if (it == voices_.end() || it->second.paused == paused) return;
    Voice& v = it->second;
    if (paused) {
        v.pausedAt = Time::unscaledTime;
    } else {
        v.start += Time::unscaledTime - v.pausedAt;
    }
    v.paused = paused;
}
