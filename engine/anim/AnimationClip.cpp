/*
 * Keeps a clip's frame start times as running sums, so that finding a frame is a binary search,
 * and keeps its events sorted by frame.
 */
#include "engine/anim/AnimationClip.h"

#include <algorithm>

#include "engine/core/Component.h"

AnimationClip::AnimationClip(std::string name, std::vector<std::string> frames, std::vector<double> durations,
                             bool loop)
    : name_(std::move(name)), frames_(std::move(frames)), loop_(loop) {
    // Missing durations count as 0 and surplus ones are dropped; 0.1 and 0.2 give starts_ 0, 0.1,
    // 0.3.
    durations.resize(frames_.size(), 0.0);
    for (double d : durations) starts_.push_back(starts_.back() + std::max(d, 0.0));
}

void AnimationClip::AddEvent(AnimationEvent event) {
    // Looked up once here, so playback can send the number instead of the name.
    event.method = Component::MethodId(event.function);
    auto at = std::upper_bound(events_.begin(), events_.end(), event.frame,
                               [](int frame, const AnimationEvent& e) { return frame < e.frame; });
    events_.insert(at, std::move(event));
}

int AnimationClip::FrameAt(double seconds, int hint) const {
    if (frames_.empty()) return -1;
    const int last = frameCount() - 1;
    if (hint >= 0 && hint <= last && starts_[hint] <= seconds &&
        (hint == last || seconds < starts_[hint + 1]))
        return hint;
    // starts_[0] is 0: the frame is the last start at or before `seconds`.
    auto it = std::upper_bound(starts_.begin(), starts_.end() - 1, seconds);
    // With starts_ 0, 0.1, 0.3, a time of 0.1 gives 1; a negative time gives -1, which the clamp
    // lifts to 0.
    int frame = static_cast<int>(it - starts_.begin()) - 1;
    return std::clamp(frame, 0, frameCount() - 1);
}
