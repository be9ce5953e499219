/*
 * Decides whether a voice sounds by comparing the clock with its start time, with no per-frame
 * work. Ending a pass, restarting and resuming all work by moving that start. An ended voice keeps
 * its entry until Stop erases it.
 */
#include "engine/audio/HeadlessAudioBackend.h"

#include <cmath>

#include "engine/audio/AudioClip.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"

int HeadlessAudioBackend::Play(const AudioClip& clip, float, bool loop) {
    // Also guarantees a length above 0, by which SetLoop divides.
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
    // A 2 s clip started at 10 and unlooped at 15 gets start 14, so it ends at 16.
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
        // Started at 0, paused at 3 and resumed at 8, start becomes 5 and 3 s have still elapsed.
        v.start += Time::unscaledTime - v.pausedAt;
    }
    v.paused = paused;
}
