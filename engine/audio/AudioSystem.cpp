/*
 * Tracks the live systems, the process-wide group volumes and, per system, two lists: the sources
 * that joined, which are detached when it dies, and those with voices, which Animate syncs. A
 * source enters the second list through Sounding and leaves once its voices are gone or it
 * unregisters.
 */
#include "engine/audio/AudioSystem.h"

#include <algorithm>
#include <array>

#include "engine/audio/AudioSource.h"
#include "engine/audio/HeadlessAudioBackend.h"

namespace {
// In order of creation, so the back is the current one; destroying it hands over to the one
// before.
std::vector<AudioSystem*>& LiveSystems() {
    static std::vector<AudioSystem*> systems;
    return systems;
}

std::array<float, static_cast<size_t>(AudioGroup::Count)>& GroupVolumes() {
    static std::array<float, static_cast<size_t>(AudioGroup::Count)> volumes = {1, 1};
    return volumes;
}

// A value outside the enum falls back to the first group instead of indexing past the array.
size_t GroupIndex(AudioGroup group) {
    const size_t i = static_cast<size_t>(group);
    return i < GroupVolumes().size() ? i : 0;
}
}  // namespace

void AudioSystem::SetGroupVolume(AudioGroup group, float volume) {
    GroupVolumes()[GroupIndex(group)] = volume > 0 ? std::min(volume, 1.0f) : 0;  // NaN too
}

float AudioSystem::GroupVolume(AudioGroup group) { return GroupVolumes()[GroupIndex(group)]; }

AudioSystem::AudioSystem(std::unique_ptr<AudioBackend> backend) : backend_(std::move(backend)) {
    if (!backend_) backend_ = std::make_unique<HeadlessAudioBackend>();
    LiveSystems().push_back(this);
}

AudioSystem::~AudioSystem() {
    for (const Weak<AudioSource>& s : sources_)
        if (AudioSource* source = s.Get()) source->Detach();
    auto& live = LiveSystems();
    live.erase(std::remove(live.begin(), live.end(), this), live.end());
}

AudioSystem& AudioSystem::current() {
    if (!LiveSystems().empty()) return *LiveSystems().back();
    // Created on first use and never destroyed, so it outlives every source that plays through it.
    // It is kept off the list of live systems, so a system created later takes over.
    static AudioSystem* fallback = [] {
        auto* s = new AudioSystem(nullptr);
        // The constructor has just appended this system, so the last entry is the one to remove.
        LiveSystems().pop_back();
        return s;
    }();
    return *fallback;
}

void AudioSystem::Animate(float) {
    size_t kept = 0;
    // Compacts the list in place, keeping its order: with A, B and C where B has ended, C moves to
    // slot 1 and the size becomes 2. HasVoices is asked again because Sync may drop the last
    // voice.
    for (AudioSource* source : sounding_) {
        if (source->HasVoices()) source->Sync();
        if (source->HasVoices())
            sounding_[kept++] = source;
        else
            source->sounding_ = false;
    }
    sounding_.resize(kept);
    backend_->Update();
}

void AudioSystem::Register(AudioSource* source) { sources_.emplace_back(source); }

void AudioSystem::Unregister(AudioSource* source) {
    sources_.erase(std::remove(sources_.begin(), sources_.end(), Weak<AudioSource>(source)), sources_.end());
    // This list holds plain pointers, so a source must leave it before it is destroyed or Animate
    // would follow a dangling one.
    if (source->sounding_) std::erase(sounding_, source);
    source->sounding_ = false;
}

void AudioSystem::Sounding(AudioSource* source) {
    // The flag keeps a source from being listed twice and synced twice a frame.
    if (source->sounding_ || !source->HasVoices()) return;
    source->sounding_ = true;
    sounding_.push_back(source);
}
