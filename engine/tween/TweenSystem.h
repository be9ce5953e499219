#pragma once
#include <cstdint>
#include <memory>
#include <vector>

#include "engine/core/EngineSystem.h"
#include "engine/tween/TweenRecord.h"

class Tween;

/// Owns and steps every tween and sequence. Add it to the engine (`engine.AddSystem(&tweens)`);
/// it steps in the animation phase, after updates, delayed calls and timed sequences, by the
/// frame's scaled time (real time for unscaled tweens). The newest live system is the current one,
/// where Tween's and Sequence's factories make their tweens. Unloading a scene kills every tween.
class TweenSystem : public EngineSystem {
public:
    TweenSystem();
    ~TweenSystem() override;
    TweenSystem(const TweenSystem&) = delete;
    TweenSystem& operator=(const TweenSystem&) = delete;

    /// The newest live system, or null.
    static TweenSystem* current();

    void Animate(float dt) override;
    void SceneCleared() override { KillAll(); }

    /// Discards every tween without calling anything.
    void KillAll();
    /// Tweens and sequences held, nested ones included.
    size_t activeCount() const { return active_; }

private:
    friend class Tween;
    friend class Sequence;

    static bool IsLive(const TweenSystem* system, uint64_t serial);
    Tween Create(TweenKind kind, float duration);
    TweenRecord* Resolve(uint32_t index, uint32_t generation);

    void Advance(TweenRecord& r, float dt);
    bool TargetsAlive(const TweenRecord& r) const;
    void Begin(TweenRecord& r);
    void Pose(TweenRecord& r);
    void Apply(TweenRecord& r, float p);
    void PoseSequence(TweenRecord& s);
    void Drive(TweenRecord& s, double t, bool callbacks);
    void Finish(TweenRecord& r, bool forward);
    void Fire(TweenRecord& r, std::function<void()> TweenRecord::*slot);
    void Kill(TweenRecord& r);
    static double Total(const TweenRecord& r);

    // Each record in a place of its own, so callbacks that add tweens move none; a step reaches
    // record i in one look-up.
    std::vector<std::unique_ptr<TweenRecord>> records_;
    std::vector<uint32_t> free_;
    std::vector<uint32_t> killed_;  // freed after the step, never while a callback may run
    // The indexes of the records held, in increasing order: a step visits only these, in the
    // order of the records, however many stand free.
    std::vector<uint32_t> held_;
    size_t active_ = 0;
    bool stepping_ = false;
    uint64_t serial_;
};
