#pragma once
#include <optional>
#include <string>

/// What a sound file's headers tell without decoding it, so that loading a scene's clips reads a
/// few kilobytes of each and decodes nothing.
class SoundFile {
public:
    /// Seconds of sound in a WAV, Ogg Vorbis or FLAC file; empty, with one log line, when the
    /// file cannot be read or is none of these.
    static std::optional<double> Length(const std::string& file);
};
