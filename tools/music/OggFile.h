#pragma once
#include <cstdint>
#include <string>
#include <vector>

/// Ogg Vorbis files, the compressed form the game's mixer plays its music in.
class OggFile {
public:
    /// The whole file for interleaved stereo `samples` at `sampleRate`, at Vorbis `quality`
    /// (-0.1 to 1; 0.3 is about 112 kbit/s). `serial` names the stream; the same input and serial
    /// give the same bytes.
    static std::string Encode(const std::vector<float>& samples, int sampleRate, float quality,
                              uint32_t serial);

    /// The interleaved stereo samples and rate of a file. On failure returns false with `error` set.
    static bool Decode(const std::string& path, std::vector<float>& samples, int& sampleRate, int& channels,
                       std::string& error);
};
