#include "engine/audio/AudioClip.h"

#include <filesystem>
#include <map>
#include <memory>

#include "engine/audio/SoundFile.h"
#include "engine/resources/Resources.h"

namespace {
struct Cache {
    std::map<std::string, std::unique_ptr<AudioClip>, std::less<>> byFile;
    // Resource paths already resolved, including misses, so a missing clip is reported once.
    std::map<std::string, AudioClip*, std::less<>> byPath;
    // Folders already listed, including missing ones, so each is read (and reported) once.
    std::map<std::string, std::vector<AudioClip*>, std::less<>> byFolder;
    std::vector<std::unique_ptr<AudioClip>> missing;
};

Cache& TheCache() {
    static Cache cache;
    return cache;
}

std::string LastSegment(std::string_view path) {
    const size_t slash = path.find_last_of('/');
    return std::string(slash == std::string_view::npos ? path : path.substr(slash + 1));
}
}  // namespace

AudioClip* AudioClip::Load(std::string_view path) {
    Cache& cache = TheCache();
    if (auto it = cache.byPath.find(path); it != cache.byPath.end()) return it->second;
    AudioClip* clip = nullptr;
    if (std::optional<std::string> file = Resources::FindFile(path, {".wav", ".ogg", ".flac"})) {
        clip = LoadFile(*file);
    } else {
        cache.missing.push_back(std::make_unique<AudioClip>(LastSegment(path), "", 0.0f));
        clip = cache.missing.back().get();
    }
    cache.byPath.emplace(std::string(path), clip);
    return clip;
}

std::vector<AudioClip*> AudioClip::LoadFolder(std::string_view path) {
    Cache& cache = TheCache();
    if (auto it = cache.byFolder.find(path); it != cache.byFolder.end()) return it->second;
    std::vector<AudioClip*> clips;
    for (const std::string& file : Resources::ListFolder(path, {".wav", ".ogg", ".flac"}))
        clips.push_back(LoadFile(file));
    cache.byFolder.emplace(std::string(path), clips);
    return clips;
}

AudioClip* AudioClip::LoadFile(const std::string& file) {
    Cache& cache = TheCache();
    if (auto it = cache.byFile.find(file); it != cache.byFile.end()) return it->second.get();
    // The length comes from the file's headers; a backend that plays decodes the file when it first
    // plays it, so a scene's start reads only what it shows.
    const std::optional<double> length = SoundFile::Length(file);
    auto clip = std::make_unique<AudioClip>(std::filesystem::path(file).stem().string(), length ? file : "",
                                            length ? static_cast<float>(*length) : 0.0f);
    return cache.byFile.emplace(file, std::move(clip)).first->second.get();
}

void AudioClip::UnloadAll() { TheCache() = Cache{}; }
