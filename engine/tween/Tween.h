#pragma once
#include <cstdint>
#include <functional>

#include "engine/core/Color.h"
#include "engine/core/Math.h"
#include "engine/core/Object.h"
#include "engine/tween/Ease.h"
#include "engine/tween/TweenRecord.h"

class Transform;
class TweenSystem;

/// A handle to a tween of the current TweenSystem. Cheap to copy and safe to keep: once the tween
/// is killed (or ends and is discarded) every call on the handle does nothing and the queries read
/// false. Tweens start playing on the next animation step; options are set by chaining:
///
///     Tween::LocalMove(transform, {0, 2}, 0.5f).SetEase(Ease::OutBack).SetDelay(0.2f).OnComplete(done);
///
/// Times are seconds of scaled time unless SetUnscaled is asked for. A tween on a transform dies
/// silently with the transform's object; a tween with a link dies silently with the linked object.
class Tween {
public:
    Tween() = default;

    /// World position, local position, or one axis of the local position, to `to`.
    static Tween Move(Transform* target, Vector2 to, float duration);
    static Tween LocalMove(Transform* target, Vector2 to, float duration);
    static Tween LocalMoveX(Transform* target, float to, float duration);
    static Tween LocalMoveY(Transform* target, float to, float duration);
    /// Local position to `to` in `numJumps` hops of height `jumpPower` (local units).
    static Tween LocalJump(Transform* target, Vector2 to, float jumpPower, int numJumps, float duration);
    /// Local scale to `to` (a single number scales both axes).
    static Tween Scale(Transform* target, Vector2 to, float duration);
    static Tween Scale(Transform* target, float to, float duration);
    /// Shakes the local position around where it stands and returns it there: `strength` is the
    /// largest offset in local units, `vibrato` the shakes per second, `randomness` (0 to 180
    /// degrees) how far each shake turns away from straight back; with `fadeOut` the shakes shrink
    /// to nothing. A camera shakes through its object's transform.
    static Tween ShakePosition(Transform* target, float duration, float strength = 1, int vibrato = 10,
                               float randomness = 90, bool fadeOut = true);

    /// Any value through a getter and a setter; the start value is read when the tween starts.
    /// `link` (may be null) is the object that owns what the lambdas touch: the tween stops
    /// silently once it is destroyed, so the lambdas never reach a dead object.
    static Tween To(Object* link, std::function<float()> get, std::function<void(float)> set, float to,
                    float duration);
    static Tween To(Object* link, std::function<Vector2()> get, std::function<void(Vector2)> set, Vector2 to,
                    float duration);
    static Tween To(Object* link, std::function<Color()> get, std::function<void(Color)> set, Color to,
                    float duration);
    /// The alpha of a colour (sprite, image, text), leaving its other channels as they are.
    static Tween Fade(Object* link, std::function<Color()> get, std::function<void(Color)> set, float toAlpha,
                      float duration);
    /// A whole colour, alpha included.
    static Tween ColorTo(Object* link, std::function<Color()> get, std::function<void(Color)> set, Color to,
                         float duration);

    // Options; set them before the tween starts (Ease, loops and callbacks may change later).
    /// Default Ease::OutQuad (Linear for sequences).
    Tween& SetEase(Ease ease);
    /// Plays `loops` rounds (-1 without end); Yoyo plays every second round backward.
    Tween& SetLoops(int loops, LoopType type = LoopType::Restart);
    /// Seconds before the first round starts; counted again after Restart or Rewind.
    Tween& SetDelay(float seconds);
    /// Runs on real time, ignoring the time scale (pause, slow motion).
    Tween& SetUnscaled(bool unscaled = true);
    /// Rounds every value it sets to whole units.
    Tween& SetSnapping(bool snapping = true);
    /// True (default): discarded when it completes. False keeps it for PlayBackward, Restart...
    Tween& SetAutoKill(bool autoKill);
    /// Stops silently once `target` is destroyed.
    Tween& SetLink(Object* target);
    /// Once, when the last round reaches its end playing forward.
    Tween& OnComplete(std::function<void()> fn);
    /// After every step that changed the value.
    Tween& OnUpdate(std::function<void()> fn);
    /// When playing backward reaches the start.
    Tween& OnRewind(std::function<void()> fn);

    // Control. Not for tweens placed in a sequence (control the sequence instead).
    void Play();
    void Pause();
    /// Plays toward the end, or back toward the start, from where it stands.
    void PlayForward();
    void PlayBackward();
    /// Back to the start (delay included) and playing forward.
    void Restart();
    /// Back to the start and paused.
    void Rewind();
    /// Jumps to the end, calls on-complete; endless loops cannot complete.
    void Complete();
    /// Discards the tween where it stands; with `complete`, jumps to the end first.
    void Kill(bool complete = false);

    /// Still held by the system (not killed or discarded).
    bool IsActive() const;
    /// Active and neither paused nor finished (a delay counts as playing).
    bool IsPlaying() const;
    /// Reached the end of its last round.
    bool IsComplete() const;
    /// Seconds played after the delay, over every round.
    float Elapsed() const;

protected:
    friend class TweenSystem;
    friend class Sequence;
    /// A new tween of the current system, set up by `setup`; empty (and logged) without a system.
    static Tween Make(const char* what, TweenKind kind, float duration,
                      const std::function<void(TweenRecord&)>& setup);
    static Tween OnTransform(const char* what, Transform* target, TweenKind kind, Vector2 to, float duration,
                             uint8_t axes = 3);
    TweenRecord* Record() const;
    TweenRecord* Controllable(const char* what) const;

    TweenSystem* system_ = nullptr;
    uint64_t serial_ = 0;
    uint32_t index_ = 0;
    uint32_t generation_ = 0;
};
