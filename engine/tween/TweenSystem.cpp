/*
 * Steps tweens once a frame and writes the values they reach. Animate calls Advance for each
 * playing top-level record; Advance spends the delay, captures the start value through Begin,
 * moves `elapsed`, and has Pose turn it into an eased progress that Apply writes. A sequence goes
 * from Pose to PoseSequence and Drive, which sets `elapsed` on its children and poses them in
 * turn. Callbacks may create or kill tweens in the middle of a step, so Kill only marks a record
 * and raises its generation, and Animate recycles it after the loop.
 */
#include "engine/tween/TweenSystem.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/core/Time.h"
#include "engine/tween/Tween.h"

namespace {
// The serial tells apart two systems that were given the same address one after the other.
struct LiveSystem {
    TweenSystem* system;
    uint64_t serial;
};

// Built on first use, so a system constructed during static initialization finds the list ready.
std::vector<LiveSystem>& LiveSystems() {
    static std::vector<LiveSystem> live;
    return live;
}

uint64_t nextSerial = 1;

float Arc(float x) {
    // One hop per whole unit of x: 0 at each landing, 1 at each peak.
    const float f = x - std::floor(x);
    // Halfway through a hop f is 0.5 and the result 4 * 0.5 * 0.5 = 1.
    return 4 * f * (1 - f);
}
}  // namespace

TweenSystem::TweenSystem() : serial_(nextSerial++) { LiveSystems().push_back({this, serial_}); }

TweenSystem::~TweenSystem() {
    auto& live = LiveSystems();
    live.erase(
        std::remove_if(live.begin(), live.end(), [this](const LiveSystem& s) { return s.system == this; }),
        live.end());
}

TweenSystem* TweenSystem::current() {
    const auto& live = LiveSystems();
    return live.empty() ? nullptr : live.back().system;
}

// Compares addresses only and never follows `system`, so a pointer to a destroyed system may be
// passed.
bool TweenSystem::IsLive(const TweenSystem* system, uint64_t serial) {
    for (const LiveSystem& s : LiveSystems())
        if (s.system == system && s.serial == serial) return true;
    return false;
}

Tween TweenSystem::Create(TweenKind kind, float duration) {
    uint32_t index;
    // While stepping, new tweens go at the end so this step does not reach them.
    if (!free_.empty() && !stepping_) {
        index = free_.back();
        free_.pop_back();
        // Inserted in sorted place: Animate removes indexes by binary search.
        held_.insert(std::lower_bound(held_.begin(), held_.end(), index), index);
    } else {
        index = static_cast<uint32_t>(records_.size());
        records_.push_back(std::make_unique<TweenRecord>());
        held_.push_back(index);
    }
    TweenRecord& r = *records_[index];
    r.index = index;
    r.alive = true;
    r.kind = kind;
    // A negative duration becomes 0, which Pose shows as the end value at once.
    r.duration = std::max(0.0f, duration);
    // Linear keeps the timeline true to the seconds its items were placed at.
    if (kind == TweenKind::Sequence) r.ease = Ease::Linear;
    ++active_;
    Tween t;
    t.system_ = this;
    t.serial_ = serial_;
    t.index_ = index;
    t.generation_ = r.generation;
    return t;
}

// Null for an index out of range, a killed record, or a slot since reused under a newer
// generation.
TweenRecord* TweenSystem::Resolve(uint32_t index, uint32_t generation) {
    if (index >= records_.size()) return nullptr;
    TweenRecord& r = *records_[index];
    return r.alive && r.generation == generation ? &r : nullptr;
}

// Seconds of all rounds without the delay. Endless gives infinity, so end tests and clamps against
// it never cut in; 0 loops count as 1.
double TweenSystem::Total(const TweenRecord& r) {
    return r.loops < 0 ? INFINITY : static_cast<double>(r.duration) * std::max(1, r.loops);
}

void TweenSystem::Animate(float dt) {
    stepping_ = true;
    // Tweens made during the step go after these and wait for the next one.
    const size_t n = held_.size();
    for (size_t i = 0; i < n; ++i) {
        TweenRecord& r = *records_[held_[i]];
        // Nested tweens are skipped because their sequence drives them; stepping them here too
        // would move them twice.
        if (!r.alive || !r.playing || r.parent != TweenRecord::kNoParent) continue;
        Advance(r, r.unscaled ? Time::unscaledDeltaTime : dt);
    }
    stepping_ = false;
    for (uint32_t index : killed_) {
        TweenRecord& r = *records_[index];
        const uint32_t generation = r.generation;
        // Drops callbacks and references but keeps the raised generation, so handles to the killed
        // tween do not match the slot's next user.
        r = TweenRecord{};
        r.generation = generation;
        free_.push_back(index);
        held_.erase(std::lower_bound(held_.begin(), held_.end(), index));
    }
    killed_.clear();
}

void TweenSystem::KillAll() {
    for (const auto& r : records_)
        if (r->alive) Kill(*r);
}

// The has-flags separate a target that was never set, which is fine, from one that has been
// destroyed, which ends the tween.
bool TweenSystem::TargetsAlive(const TweenRecord& r) const {
    return (!r.hasObject || r.object) && (!r.hasLink || r.link);
}

void TweenSystem::Advance(TweenRecord& r, float dt) {
    if (!TargetsAlive(r)) {
        Kill(r);
        return;
    }
    if (!r.backwards && r.delayLeft > 0) {
        r.delayLeft -= dt;
        if (r.delayLeft > 0) return;
        // The part of the step left after the delay goes into the motion: 0.1 s left and a step of
        // 0.25 s play 0.15 s.
        dt = -r.delayLeft;
        r.delayLeft = 0;
    }
    if (!r.started) Begin(r);
    bool ended = false;
    if (r.backwards) {
        r.elapsed -= dt;
        if (r.elapsed <= 0) {
            r.elapsed = 0;
            ended = true;
        }
    } else {
        r.elapsed += dt;
        const double total = Total(r);
        // The tolerance ends a tween whose summed steps fall just short of the total, instead of
        // leaving a sliver for another frame.
        if (r.elapsed >= total - Time::epsilon) {
            r.elapsed = total;
            ended = true;
        }
    }
    Pose(r);
    // A setter may have killed the tween. The record can still be read, as it is not reset before
    // the step is over.
    if (!r.alive) return;
    if (r.onUpdate) r.onUpdate();
    if (r.alive && ended) Finish(r, !r.backwards);
}

void TweenSystem::Finish(TweenRecord& r, bool forward) {
    // Stopped before the callback runs, so a callback that starts the tween again is not
    // overruled.
    r.playing = false;
    if (!forward) {
        Fire(r, &TweenRecord::onRewind);
        return;
    }
    r.completed = true;
    Fire(r, &TweenRecord::onComplete);
    // Reached only going forward: a tween played back to its start stays alive, paused, whatever
    // autoKill says.
    if (r.alive && r.autoKill) Kill(r);
}

void TweenSystem::Fire(TweenRecord& r, std::function<void()> TweenRecord::*slot) {
    if (!(r.*slot)) return;
    // The callback may replace itself or kill its tween: run it from a local.
    const uint32_t generation = r.generation;
    std::function<void()> fn = std::move(r.*slot);
    r.*slot = nullptr;
    fn();
    // Put back for the next time round, unless the tween is gone or the callback has set a new
    // one.
    if (r.alive && r.generation == generation && !(r.*slot)) r.*slot = std::move(fn);
}

// Calls no callbacks. A sequence takes its children with it; those killed earlier no longer
// resolve and are passed over.
void TweenSystem::Kill(TweenRecord& r) {
    if (!r.alive) return;
    r.alive = false;
    ++r.generation;
    --active_;
    killed_.push_back(r.index);
    for (const SequenceItem& item : r.items)
        if (!item.callback)
            if (TweenRecord* child = Resolve(item.index, item.generation)) Kill(*child);
}

// Runs at the first step after the delay, so a tween starts from wherever its target stands by
// then, not where it stood on creation.
void TweenSystem::Begin(TweenRecord& r) {
    r.started = true;
    GameObject* go = r.object.Get();
    switch (r.kind) {
        case TweenKind::Position: {
            const Vector2 p = go->transform.position();
            r.from[0] = p.x;
            r.from[1] = p.y;
            break;
        }
        case TweenKind::LocalPosition:
        case TweenKind::LocalJump:
        case TweenKind::Shake: {
            const Vector2 p = go->transform.localPosition();
            r.from[0] = p.x;
            r.from[1] = p.y;
            break;
        }
        case TweenKind::Scale: {
            const Vector2 s = go->transform.localScale();
            r.from[0] = s.x;
            r.from[1] = s.y;
            break;
        }
        case TweenKind::Value:
            r.get(r.from);
            break;
        case TweenKind::Sequence:
            break;
    }
    if (r.kind == TweenKind::Shake) {
        // Each shake turns roughly back on the one before, up to `randomness` degrees off.
        const int n = std::max(2, static_cast<int>(std::lround(r.shakeVibrato * r.duration)));
        r.shakePoints.resize(static_cast<size_t>(n));
        float angle = Random::Range(0.0f, 360.0f);
        for (int i = 0; i < n - 1; ++i) {
            const float strength =
                r.shakeFadeOut ? r.shakeStrength * static_cast<float>(n - 1 - i) / (n - 1) : r.shakeStrength;
            if (i > 0) angle += 180 + Random::Range(-r.shakeRandomness, r.shakeRandomness);
            const float rad = angle * Mathf::Deg2Rad;
            r.shakePoints[static_cast<size_t>(i)] = {std::cos(rad) * strength, std::sin(rad) * strength};
        }
        r.shakePoints.back() = {};
    }
}

void TweenSystem::Pose(TweenRecord& r) {
    if (r.kind == TweenKind::Sequence) {
        PoseSequence(r);
        return;
    }
    double frac = 1;
    if (r.duration > 0) {
        const double d = r.duration;
        // In the first round the round is 0 and the time into it is the time played: no floor.
        const double rounds = r.elapsed / d;
        double round = rounds >= 0 && rounds < 1 ? 0.0 : std::floor(rounds);
        double local = round == 0 ? r.elapsed : r.elapsed - round * d;
        // At the very end the division would already name the next round at time 0. Two loops of 2
        // s at elapsed 4 give round 2, local 0; this makes it round 1, local 2.
        if (r.loops >= 0 && r.elapsed >= Total(r)) {
            round = std::max(1, r.loops) - 1;
            local = d;
        }
        frac = local / d;
        // Odd rounds run back: with 2 s rounds, elapsed 3.5 is 0.75 into round 1 and shows 0.25.
        // Flipping before the ease retraces the same curve.
        if (r.loopType == LoopType::Yoyo && std::fmod(round, 2.0) == 1.0) frac = 1 - frac;
    }
    Apply(r, Easing::Evaluate(r.ease, static_cast<float>(frac)));
}

void TweenSystem::Apply(TweenRecord& r, float p) {
    float v[4];
    for (int i = 0; i < r.dims; ++i) {
        v[i] = r.from[i] + (r.to[i] - r.from[i]) * p;
    }
    if (r.kind == TweenKind::LocalJump) v[1] += r.jumpPower * Arc(p * static_cast<float>(r.jumpCount));
    if (r.kind == TweenKind::Shake) {
        const size_t n = r.shakePoints.size();
        const float at = p * static_cast<float>(n);
        // Segment i runs from point i - 1 to point i, the first from no offset. At p = 1 the index
        // is held at the last point, which is zero, so the object ends where it began.
        const size_t i = std::min(n - 1, static_cast<size_t>(at));
        const Vector2 a = i == 0 ? Vector2{} : r.shakePoints[i - 1];
        const Vector2 offset = Vector2::Lerp(a, r.shakePoints[i], std::min(1.0f, at - static_cast<float>(i)));
        v[0] = r.from[0] + offset.x;
        v[1] = r.from[1] + offset.y;
    }
    if (r.snapping)
        for (int i = 0; i < r.dims; ++i) v[i] = std::round(v[i]);

    if (r.kind == TweenKind::Value) {
        r.set(v);
        return;
    }
    GameObject* go = r.object.Get();
    if (!go) return;
    Transform& t = go->transform;
    Vector2 now;
    switch (r.kind) {
        case TweenKind::Position:
            // With one axis masked out, the current value is read so that the other axis keeps
            // what something else gave it. With both driven, both are overwritten and no read is
            // needed.
            now = r.axes == 3 ? Vector2{} : t.position();
            break;
        case TweenKind::Scale:
            now = r.axes == 3 ? Vector2{} : t.localScale();
            break;
        default:
            now = r.axes == 3 ? Vector2{} : t.localPosition();
            break;
    }
    if (r.axes & 1) now.x = v[0];
    if (r.axes & 2) now.y = v[1];
    switch (r.kind) {
        case TweenKind::Position:
            t.SetPosition(now);
            break;
        case TweenKind::Scale:
            t.SetLocalScale(now);
            break;
        default:
            t.SetLocalPosition(now);
            break;
    }
}

void TweenSystem::PoseSequence(TweenRecord& s) {
    const double d = s.duration;
    double t = d;
    int64_t round = 0;
    if (d > 0) {
        double rounds = std::floor(s.elapsed / d);
        double local = s.elapsed - rounds * d;
        if (s.loops >= 0 && s.elapsed >= Total(s)) {
            rounds = std::max(1, s.loops) - 1;
            local = d;
        }
        round = static_cast<int64_t>(rounds);
        if (s.loopType == LoopType::Yoyo && round % 2 == 1) local = d - local;
        t = Easing::Evaluate(s.ease, static_cast<float>(local / d)) * d;
    }
    if (round != s.lastLoop && s.loopType == LoopType::Restart) {
        // Into a new round: finish the old one, wind everything back, and play on from the start.
        const bool forward = round > s.lastLoop;
        Drive(s, forward ? d : 0, forward);
        Drive(s, forward ? 0 : d, false);
        // Below every entry, so that callbacks placed at 0 pass the `before < item.at` test again
        // in the new round.
        s.lastLocal = forward ? -1 : d;
    }
    s.lastLoop = round;
    Drive(s, t, true);
}

// Moves the timeline to `t`, posing children and, going forward, firing callbacks in the span
// after the last position up to and including `t`.
void TweenSystem::Drive(TweenRecord& s, double t, bool callbacks) {
    const bool backward = t < s.lastLocal;
    const double before = s.lastLocal;
    s.lastLocal = t;
    const size_t n = s.items.size();
    // Backward, later entries go first so the earlier ones have the last word, as going forward.
    for (size_t k = 0; k < n; ++k) {
        const SequenceItem& item = s.items[backward ? n - 1 - k : k];
        if (item.callback) {
            if (callbacks && !backward && before < item.at && item.at <= t) {
                const uint32_t generation = s.generation;
                item.callback();
                if (!s.alive || s.generation != generation) return;
            }
            continue;
        }
        TweenRecord* c = Resolve(item.index, item.generation);
        if (!c || !TargetsAlive(*c)) continue;
        // The child's own time: placed at 1 with a delay of 0.5, it is 0.5 s in when the timeline
        // is at 2.
        double local = t - item.at - c->delay;
        // Left unstarted until its turn, so Begin reads the value earlier entries have left
        // behind.
        if (local < 0 && !c->started) continue;
        local = std::clamp(local, 0.0, Total(*c));
        // A child resting at its start or end is not written again, or it would override later
        // entries that drive the same object.
        if (c->started && local == c->rendered) continue;
        if (!c->started) Begin(*c);
        const double total = Total(*c);
        // Taken before `rendered` changes, so onComplete fires on arrival at the end and not on
        // later steps there.
        const bool wasAtEnd = c->rendered >= total;
        c->elapsed = local;
        c->rendered = local;
        Pose(*c);
        if (c->onUpdate) c->onUpdate();
        if (callbacks && !backward && local >= total && !wasAtEnd) Fire(*c, &TweenRecord::onComplete);
        if (!s.alive) return;
    }
}
