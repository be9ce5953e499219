#pragma once
#include <functional>

#include "engine/core/Component.h"
#include "engine/tween/Ease.h"
#include "engine/tween/Tween.h"

/// How a tween component plays: once, round and round, or to and fro without end.
enum class TweenStyle { Once, Loop, PingPong };

/// Base of the tween components placed on objects (TweenPosition, TweenScale, TweenAlpha): an
/// animation from `from` to `to` that the game plays forward and backward as often as it likes.
/// Needs a running TweenSystem. duration, delay, ease, style and ignoreTimeScale are read when it
/// is first played; from and to are read on every step, so they may change at any time.
class Tweener : public Component {
public:
    /// Seconds for one way (scaled time unless ignoreTimeScale).
    float duration = 1;
    /// Seconds before it moves when played from the beginning.
    float delay = 0;
    Ease ease = Ease::Linear;
    TweenStyle style = TweenStyle::Once;
    /// True: plays forward before its first frame. False: waits, paused, for a Play call.
    bool playOnStart = true;
    bool ignoreTimeScale = false;
    /// Called each time a play reaches its end, forward (at `to`) or backward (at `from`).
    std::function<void()> onFinished;

    void Start() override;
    void OnDestroy() override;

    /// Plays toward `to`, or back toward `from`, from where it stands. Allowed at any time, also
    /// before the component's first frame.
    void PlayForward();
    void PlayBackward();
    /// Puts it at `from`, paused; the next PlayForward starts over, delay included.
    void ResetToBeginning();
    bool IsPlaying() const { return tween_.IsPlaying(); }
    /// Eased progress from `from` (0) to `to` (1); Back and Elastic eases go beyond.
    float factor() const { return factor_; }

protected:
    /// Sets the animated value for an eased progress.
    virtual void Apply(float factor) = 0;

private:
    Tween& Ensure();

    Tween tween_;
    float factor_ = 0;
};
