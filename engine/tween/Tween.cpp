/*
 * Implements the tween handle: factories create a record in the current TweenSystem and fill it
 * in, and every later call looks that record up again by index and generation. Option setters and
 * queries use Record, which gives null for a dead tween and so turns the call into a no-op.
 * Playback controls use Controllable, which also refuses tweens owned by a sequence. Transform
 * tweens store a target object and end values, while value tweens store a getter and setter
 * working on a small float array. Advancing over time is the system's job.
 */
#include "engine/tween/Tween.h"

#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Transform.h"
#include "engine/tween/TweenSystem.h"

// The system is checked through a static call before its pointer is used, because a handle may
// outlive its system. The serial tells that system from a later one, and the generation tells this
// tween from another in the same slot.
TweenRecord* Tween::Record() const {
    if (!system_ || !TweenSystem::IsLive(system_, serial_)) return nullptr;
    return system_->Resolve(index_, generation_);
}

// Null means either a dead tween, which is silent, or one inside a sequence, which is logged with
// `what` as the name of the call.
TweenRecord* Tween::Controllable(const char* what) const {
    TweenRecord* r = Record();
    if (r && r->parent != TweenRecord::kNoParent) {
        Log::Warn(std::string("tween ") + what + ": a tween inside a sequence follows its sequence");
        return nullptr;
    }
    return r;
}

// `setup` runs before this returns, so callers can pass lambdas that capture their parameters by
// reference. Without a system the result is an empty handle, on which chained options do nothing.
Tween Tween::Make(const char* what, TweenKind kind, float duration,
                  const std::function<void(TweenRecord&)>& setup) {
    TweenSystem* s = TweenSystem::current();
    if (!s) {
        Log::Error(std::string("tween ") + what + ": no tween system is running");
        return {};
    }
    Tween t = s->Create(kind, duration);
    setup(*t.Record());
    return t;
}

// `axes` is a bit mask: 1 is x, 2 is y and the default 3 is both. LocalMoveX and LocalMoveY fill
// the unused coordinate with 0, which the mask leaves out.
Tween Tween::OnTransform(const char* what, Transform* target, TweenKind kind, Vector2 to, float duration,
                         uint8_t axes) {
    if (!target) {
        Log::Warn(std::string("tween ") + what + ": no target transform");
        return {};
    }
    return Make(what, kind, duration, [&](TweenRecord& r) {
        r.object.Reset(target->gameObject);
        r.hasObject = true;
        r.to[0] = to.x;
        r.to[1] = to.y;
        r.axes = axes;
    });
}

Tween Tween::Move(Transform* target, Vector2 to, float duration) {
    return OnTransform("Move", target, TweenKind::Position, to, duration);
}

Tween Tween::LocalMove(Transform* target, Vector2 to, float duration) {
    return OnTransform("LocalMove", target, TweenKind::LocalPosition, to, duration);
}

Tween Tween::LocalMoveX(Transform* target, float to, float duration) {
    return OnTransform("LocalMoveX", target, TweenKind::LocalPosition, {to, 0}, duration, 1);
}

Tween Tween::LocalMoveY(Transform* target, float to, float duration) {
    return OnTransform("LocalMoveY", target, TweenKind::LocalPosition, {0, to}, duration, 2);
}

Tween Tween::LocalJump(Transform* target, Vector2 to, float jumpPower, int numJumps, float duration) {
    Tween t = OnTransform("LocalJump", target, TweenKind::LocalJump, to, duration);
    // The handle is empty when there was no target or no system, so the extra settings are written
    // only if a record exists.
    if (TweenRecord* r = t.Record()) {
        r->jumpPower = jumpPower;
        if (numJumps < 1) Log::Warn("tween LocalJump: " + std::to_string(numJumps) + " jumps; making one");
        r->jumpCount = numJumps < 1 ? 1 : numJumps;
    }
    return t;
}

Tween Tween::Scale(Transform* target, Vector2 to, float duration) {
    return OnTransform("Scale", target, TweenKind::Scale, to, duration);
}

Tween Tween::Scale(Transform* target, float to, float duration) {
    return Scale(target, Vector2{to, to}, duration);
}

// Out-of-range settings are clamped without a message: a vibrato of 0 becomes 1 and a randomness
// of 200 becomes 180. Linear ease replaces the default so that the shake advances evenly in time.
Tween Tween::ShakePosition(Transform* target, float duration, float strength, int vibrato, float randomness,
                           bool fadeOut) {
    Tween t = OnTransform("ShakePosition", target, TweenKind::Shake, {}, duration);
    if (TweenRecord* r = t.Record()) {
        r->shakeStrength = strength;
        r->shakeVibrato = vibrato < 1 ? 1 : vibrato;
        r->shakeRandomness = randomness < 0 ? 0 : (randomness > 180 ? 180 : randomness);
        r->shakeFadeOut = fadeOut;
        r->ease = Ease::Linear;
    }
    return t;
}

namespace {
// Stores typed accessors in a common form: `dims` floats read into or written from an array. One
// tween kind can then serve numbers, vectors and colours. A null `link` leaves hasLink false, so
// the tween is not tied to any object.
template <class Get, class Set>
void Access(TweenRecord& r, Object* link, uint8_t dims, Get get, Set set) {
    r.dims = dims;
    r.get = std::move(get);
    r.set = std::move(set);
    if (link) {
        r.link.Reset(link);
        r.hasLink = true;
    }
}
}  // namespace

Tween Tween::To(Object* link, std::function<float()> get, std::function<void(float)> set, float to,
                float duration) {
    // Refused here because calling an empty std::function later would throw in the middle of an
    // animation step.
    if (!get || !set) {
        Log::Warn("tween To: a getter and a setter are needed");
        return {};
    }
    return Make("To", TweenKind::Value, duration, [&](TweenRecord& r) {
        // The inner lambdas copy `get` and `set`, since they live on in the record after this call
        // has returned.
        Access(
            r, link, 1, [get](float* v) { v[0] = get(); }, [set](const float* v) { set(v[0]); });
        r.to[0] = to;
    });
}

Tween Tween::To(Object* link, std::function<Vector2()> get, std::function<void(Vector2)> set, Vector2 to,
                float duration) {
    if (!get || !set) {
        Log::Warn("tween To: a getter and a setter are needed");
        return {};
    }
    return Make("To", TweenKind::Value, duration, [&](TweenRecord& r) {
        Access(
            r, link, 2,
            [get](float* v) {
                const Vector2 p = get();
                v[0] = p.x;
                v[1] = p.y;
            },
            [set](const float* v) {
                set({v[0], v[1]});
            });
        r.to[0] = to.x;
        r.to[1] = to.y;
    });
}

Tween Tween::To(Object* link, std::function<Color()> get, std::function<void(Color)> set, Color to,
                float duration) {
    if (!get || !set) {
        Log::Warn("tween To: a getter and a setter are needed");
        return {};
    }
    return Make("To", TweenKind::Value, duration, [&](TweenRecord& r) {
        Access(
            r, link, 4,
            [get](float* v) {
                // The channel order r, g, b, a must match in the getter, the setter and the end
                // values below; a mismatch would blend one channel toward another's target.
                const Color c = get();
                v[0] = c.r;
                v[1] = c.g;
                v[2] = c.b;
                v[3] = c.a;
            },
            [set](const float* v) {
                set({v[0], v[1], v[2], v[3]});
            });
        r.to[0] = to.r;
        r.to[1] = to.g;
        r.to[2] = to.b;
        r.to[3] = to.a;
    });
}

Tween Tween::Fade(Object* link, std::function<Color()> get, std::function<void(Color)> set, float toAlpha,
                  float duration) {
    // Checked here as well as in To, because the wrapping lambdas passed on are never empty and
    // would hide a missing accessor.
    if (!get || !set) {
        Log::Warn("tween Fade: a getter and a setter are needed");
        return {};
    }
    return To(
        link, [get] { return get().a; },
        [get, set](float a) {
            // Reads the colour afresh at each step and replaces only alpha, so changes made to the
            // other channels during the fade are kept.
            Color c = get();
            c.a = a;
            set(c);
        },
        toAlpha, duration);
}

Tween Tween::ColorTo(Object* link, std::function<Color()> get, std::function<void(Color)> set, Color to,
                     float duration) {
    return To(link, std::move(get), std::move(set), to, duration);
}

Tween& Tween::SetEase(Ease ease) {
    if (TweenRecord* r = Record()) r->ease = ease;
    return *this;
}

Tween& Tween::SetLoops(int loops, LoopType type) {
    if (TweenRecord* r = Record()) {
        // Only -1 means endless. A count of 0 or -2 is logged and becomes one round.
        if (loops == 0 || loops < -1) {
            Log::Warn("tween SetLoops: " + std::to_string(loops) + " rounds; playing once");
            loops = 1;
        }
        if (loops < 0 && r->parent != TweenRecord::kNoParent) {
            Log::Warn("tween SetLoops: a tween inside a sequence cannot loop without end; playing once");
            loops = 1;
        }
        r->loops = loops;
        r->loopType = type;
    }
    return *this;
}

Tween& Tween::SetDelay(float seconds) {
    if (TweenRecord* r = Record()) {
        r->delay = seconds > 0 ? seconds : 0;
        // delayLeft is the running countdown. Once the tween has started, a new delay is only
        // remembered and counts from the next Rewind or Restart.
        if (!r->started) r->delayLeft = r->delay;
    }
    return *this;
}

Tween& Tween::SetUnscaled(bool unscaled) {
    if (TweenRecord* r = Record()) r->unscaled = unscaled;
    return *this;
}

Tween& Tween::SetSnapping(bool snapping) {
    if (TweenRecord* r = Record()) r->snapping = snapping;
    return *this;
}

Tween& Tween::SetAutoKill(bool autoKill) {
    if (TweenRecord* r = Record()) r->autoKill = autoKill;
    return *this;
}

Tween& Tween::SetLink(Object* target) {
    if (TweenRecord* r = Record()) {
        r->link.Reset(target);
        // A null target removes the link. The flag separates a tween that never had a link from
        // one whose linked object is gone.
        r->hasLink = target != nullptr;
    }
    return *this;
}

Tween& Tween::OnComplete(std::function<void()> fn) {
    if (TweenRecord* r = Record()) r->onComplete = std::move(fn);
    return *this;
}

Tween& Tween::OnUpdate(std::function<void()> fn) {
    if (TweenRecord* r = Record()) r->onUpdate = std::move(fn);
    return *this;
}

Tween& Tween::OnRewind(std::function<void()> fn) {
    if (TweenRecord* r = Record()) r->onRewind = std::move(fn);
    return *this;
}

// Resumes in the current direction. A completed tween stays put; it takes Restart or PlayBackward
// to move it again.
void Tween::Play() {
    TweenRecord* r = Controllable("Play");
    if (!r) return;
    // At the end it is heading for, there is nothing left to play.
    if (r->backwards ? r->started && r->elapsed <= 0 : r->completed) return;
    r->playing = true;
}

void Tween::Pause() {
    if (TweenRecord* r = Controllable("Pause")) r->playing = false;
}

void Tween::PlayForward() {
    TweenRecord* r = Controllable("PlayForward");
    if (!r) return;
    r->backwards = false;
    if (!r->completed) r->playing = true;
}

void Tween::PlayBackward() {
    TweenRecord* r = Controllable("PlayBackward");
    if (!r) return;
    r->backwards = true;
    // Cleared so that IsComplete reads false on the way back and a later PlayForward is able to
    // play again.
    r->completed = false;
    // Nothing to go back over: it stays at the start.
    r->playing = r->started && r->elapsed > 0;
}

void Tween::Restart() {
    TweenRecord* r = Controllable("Restart");
    if (!r) return;
    Rewind();
    // Looked up again because Rewind may write through a caller's setter, and that code could kill
    // the tween.
    if ((r = Record())) r->playing = true;
}

void Tween::Rewind() {
    TweenRecord* r = Controllable("Rewind");
    if (!r) return;
    r->playing = false;
    r->backwards = false;
    r->completed = false;
    r->delayLeft = r->delay;
    r->elapsed = 0;
    // A tween that has not started has not read its start value, so there is nothing to put back;
    // resetting the counters is enough.
    if (!r->started || !system_->TargetsAlive(*r)) return;
    if (r->kind == TweenKind::Sequence) {
        system_->Drive(*r, 0, false);
        // Reset after the drive to 0. Item times are clamped to 0 or more, so -1 lies before all
        // of them, including those placed at 0.
        r->lastLoop = 0;
        r->lastLocal = -1;
    } else {
        system_->Pose(*r);
    }
}

// Does nothing for endless or already completed tweens. If the target is gone, the tween is killed
// without calling on-complete.
void Tween::Complete() {
    TweenRecord* r = Controllable("Complete");
    if (!r || r->loops < 0 || r->completed) return;
    if (!system_->TargetsAlive(*r)) {
        system_->Kill(*r);
        return;
    }
    // Starting comes first, so that the start values are read before the target is moved to its
    // end.
    if (!r->started) system_->Begin(*r);
    r->delayLeft = 0;
    r->backwards = false;
    r->elapsed = TweenSystem::Total(*r);
    system_->Pose(*r);
    // Posing can run the caller's setter, which may kill this tween; it must then not be finished
    // as well.
    if (r->alive) system_->Finish(*r, true);
}

void Tween::Kill(bool complete) {
    if (complete) Complete();
    // Looked up after Complete, which may already have discarded the tween. An endless tween
    // ignores Complete and is simply killed where it stands.
    if (TweenRecord* r = Controllable("Kill")) system_->Kill(*r);
}

bool Tween::IsActive() const { return Record() != nullptr; }

bool Tween::IsPlaying() const {
    const TweenRecord* r = Record();
    // For a tween in a sequence the playing flag alone is not enough: it counts only once the
    // timeline has started it.
    return r && r->playing && (r->parent == TweenRecord::kNoParent || r->started);
}

bool Tween::IsComplete() const {
    const TweenRecord* r = Record();
    return r && r->completed;
}

float Tween::Elapsed() const {
    const TweenRecord* r = Record();
    // Also 0 for a discarded tween; IsActive tells that from one still at its start.
    return r ? static_cast<float>(r->elapsed) : 0;
}
