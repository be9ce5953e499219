#pragma once
#include <string>
#include <string_view>
#include <vector>

/// A sound loaded from a file (WAV, OGG or FLAC). Clips are loaded once, cached by file, and live
/// until UnloadAll; sources hold plain pointers to them. A clip that could not be loaded is empty:
/// it plays nothing and has length 0.
class AudioClip {
public:
    /// The clip at a resource path without extension ("Sound/hero/attack/hit1"). Never null: a
    /// missing or unreadable file logs one line (once per path) and gives an empty clip.
    static AudioClip* Load(std::string_view path);
    /// Every clip directly in a resource folder ("Sound/hero/attack"), in file name order; the
    /// folder is listed once. A missing folder logs one line (once) and gives none.
    static std::vector<AudioClip*> LoadFolder(std::string_view path);
    /// The clip of a file given by its full path. Never null.
    static AudioClip* LoadFile(const std::string& file);
    /// Forgets every clip; earlier pointers dangle. Only when no source holds one (tests, shutdown).
    static void UnloadAll();

    /// The file name without folder and extension ("hit1").
    const std::string& name() const { return name_; }
    /// The full path of the file; empty for a clip that failed to load.
    const std::string& file() const { return file_; }
    /// Seconds of sound at normal speed.
    float length() const { return length_; }
    bool empty() const { return length_ <= 0; }

    /// A clip of an already measured file; the loaders make these. A length of 0 makes it empty.
    AudioClip(std::string name, std::string file, float length)
        : name_(std::move(name)), file_(std::move(file)), length_(length) {}

private:
    std::string name_;
    std::string file_;
    float length_;
};
