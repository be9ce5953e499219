#include "engine/audio/SoundFile.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <vector>

#include "engine/core/Log.h"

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
// `b` is the head of a file of `fileSize` bytes.
std::optional<double> WavLength(const Bytes& b, uint64_t fileSize) {
    if (!Tag(b, 0, "RIFF") || !Tag(b, 8, "WAVE")) return std::nullopt;
    uint64_t bytesPerSecond = 0;
    for (size_t at = 12; at + 8 <= b.size();) {
        const uint64_t size = LittleEndian(b, at + 4, 4);
        if (Tag(b, at, "fmt ") && at + 16 <= b.size()) bytesPerSecond = LittleEndian(b, at + 16, 4);
        if (Tag(b, at, "data")) {
            if (bytesPerSecond == 0) return std::nullopt;
            // A truncated file holds less sound than its header claims.
            const uint64_t present = std::min<uint64_t>(size, fileSize - at - 8);
            return static_cast<double>(present) / static_cast<double>(bytesPerSecond);
        }
        at += 8 + size + (size & 1);
    }
    return std::nullopt;
}

// Ogg Vorbis: the sample rate is in the identification header of the first page; the last page's
// granule position is the number of samples.
std::optional<double> OggLength(const Bytes& b, const Bytes& tail) {
    if (!Tag(b, 0, "OggS") || b.size() < 28) return std::nullopt;
    const size_t packet = 27 + b[26];
    if (!Tag(b, packet, "\x01vorbis") || packet + 16 > b.size()) return std::nullopt;
    const uint64_t rate = LittleEndian(b, packet + 12, 4);
    if (rate == 0 || tail.size() < 27) return std::nullopt;
    for (size_t at = tail.size() - 27; at > 0; --at) {
        if (Tag(tail, at, "OggS"))
            return static_cast<double>(LittleEndian(tail, at + 6, 8)) / static_cast<double>(rate);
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

// Reads `count` bytes from `at`, fewer at the end of the file.
Bytes ReadAt(std::ifstream& in, uint64_t at, uint64_t count) {
    Bytes out(count);
    in.clear();
    in.seekg(static_cast<std::streamoff>(at));
    in.read(reinterpret_cast<char*>(out.data()), static_cast<std::streamsize>(count));
    out.resize(static_cast<size_t>(in.gcount()));
    return out;
}

// The headers a length needs sit in the first few kilobytes; the last Ogg page in the last 64 kB.
constexpr uint64_t kHeadBytes = 64 * 1024;
}  // namespace

std::optional<double> SoundFile::Length(const std::string& file) {
    std::error_code ec;
    const uint64_t size = std::filesystem::file_size(file, ec);
    std::ifstream in(file, std::ios::binary);
    if (ec || !in) {
        Log::Warn("Cannot open the sound file " + file);
        return std::nullopt;
    }
    const Bytes head = ReadAt(in, 0, std::min(size, kHeadBytes));
    std::optional<double> length = WavLength(head, size);
    if (!length && Tag(head, 0, "OggS"))
        length = OggLength(head, size <= kHeadBytes ? head : ReadAt(in, size - kHeadBytes, kHeadBytes));
    if (!length) length = FlacLength(head);
    if (!length || !std::isfinite(*length)) {
        Log::Warn("Not a sound file this build can read (WAV, Ogg Vorbis, FLAC): " + file);
        return std::nullopt;
    }
    return length;
}
