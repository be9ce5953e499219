#pragma once
#include <string>
#include <vector>

#include "engine/core/Message.h"

/// A call by method name made when playback passes a frame of a clip.
struct AnimationEvent {
    int frame = 0;
    std::string function;
    MessageArg argument;
    int method = -1;  ///< the number of `function` (Component::MethodId), set by AnimationClip::AddEvent
};

/// A run of sprite frames, each shown for its own duration, with events at frames. Immutable once
/// built; many animators share one through their controller.
class AnimationClip {
public:
    /// `durations` in seconds, one per frame (each > 0).
    AnimationClip(std::string name, std::vector<std::string> frames, std::vector<double> durations,
                  bool loop);

    /// Adds an event; events stay ordered by frame, then by the order they were added.
    void AddEvent(AnimationEvent event);

    const std::string& name() const { return name_; }
    const std::vector<std::string>& frames() const { return frames_; }
    const std::vector<AnimationEvent>& events() const { return events_; }
    bool loop() const { return loop_; }
    int frameCount() const { return static_cast<int>(frames_.size()); }
    /// Seconds from the first frame's start to the last frame's end.
    double length() const { return starts_.back(); }
    /// Seconds from the clip's start to the start of `frame` (0 <= frame < frameCount).
    double FrameStart(int frame) const { return starts_[frame]; }
    /// The frame showing `seconds` into one pass of the clip; past the end, the last frame; -1 when
    /// the clip has no frames. `hint`, the frame a player showed last, is tried first: mostly it
    /// is still the one.
    int FrameAt(double seconds, int hint = -1) const;

private:
    std::string name_;
    std::vector<std::string> frames_;
    std::vector<double> starts_{0.0};  // frame starts, then the length
    std::vector<AnimationEvent> events_;
    bool loop_ = true;
};
