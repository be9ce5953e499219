#pragma once
#include <functional>

#include "engine/tween/Tween.h"

/// A timeline of tweens, waits and callbacks that plays as one tween (loops, delay, pause,
/// on-complete all apply to the whole). Build it before it starts, in the frame it is created:
///
///     Sequence s = Sequence::Create();
///     s.Append(Tween::LocalMoveY(t, 2, 1)).Join(fade).AppendInterval(0.5f).AppendCallback(done);
///
/// A tween placed in a sequence belongs to it: it starts when the timeline reaches it, its delay
/// counts on the timeline, and it is killed with the sequence.
class Sequence : public Tween {
public:
    Sequence() = default;
    static Sequence Create();

    /// Places `tween` at the end of the timeline.
    Sequence& Append(Tween tween);
    /// Places `tween` where the last appended one starts.
    Sequence& Join(Tween tween);
    /// Places `tween` at `at` seconds.
    Sequence& Insert(float at, Tween tween);
    /// A wait of `seconds` at the end of the timeline.
    Sequence& AppendInterval(float seconds);
    /// A call at the end of the timeline, or at `at` seconds.
    Sequence& AppendCallback(std::function<void()> fn);
    Sequence& InsertCallback(float at, std::function<void()> fn);

    /// Length of one round, in seconds.
    float Duration() const;
};
