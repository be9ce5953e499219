#include "engine/tween/Tweener.h"

void Tweener::Start() {
    if (playOnStart) PlayForward();
}

void Tweener::OnDestroy() { tween_.Kill(); }

Tween& Tweener::Ensure() {
    if (tween_.IsActive()) return tween_;
    // The tween drives a progress from 0 to 1; Apply maps it onto the value, so changes to from
    // and to show at once.
    tween_ = Tween::To(
        this, [] { return 0.0f; },
        [this](float v) {
            factor_ = v;
            Apply(v);
        },
        1.0f, duration);
    const int loops = style == TweenStyle::Once ? 1 : -1;
    tween_.SetEase(ease)
        .SetDelay(delay)
        .SetLoops(loops, style == TweenStyle::PingPong ? LoopType::Yoyo : LoopType::Restart)
        .SetUnscaled(ignoreTimeScale)
        .SetAutoKill(false)
        .OnComplete([this] {
            if (onFinished) onFinished();
        })
        .OnRewind([this] {
            if (onFinished) onFinished();
        });
    tween_.Pause();
    return tween_;
}

void Tweener::PlayForward() { Ensure().PlayForward(); }

void Tweener::PlayBackward() { Ensure().PlayBackward(); }

void Tweener::ResetToBeginning() {
    Ensure().Rewind();
    factor_ = 0;
    Apply(0);
}
