#pragma once
#include <cstdint>
#include <string>
#include <vector>

/// 16-bit mono PCM WAV files.
class WavFile {
public:
    /// The whole file: a 44-byte header, then the samples, little-endian.
    static std::string Encode(const std::vector<int16_t>& samples, int sampleRate);

    /// Writes `bytes` to `path` (making its folders) through a temporary name renamed over it,
    /// so a failed write leaves no half file. On failure returns false and sets `error`.
    static bool Write(const std::string& path, const std::string& bytes, std::string& error);
};
