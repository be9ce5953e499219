#pragma once
#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/core/Object.h"

class Animator;
class Rigidbody2D;

/// Hit stop on a fighter (the hero and every enemy): on a landed blow the fighter holds still for a
/// moment, its animation paused and its body stopped in the air, then carries on as it was. The
/// fighter's own steps skip their work while it is held. A part of the battle's feel
/// (BattleFeel): with the feel switched off nothing is ever held.
class HitStop : public Component {
public:
    /// Holds the fighter `go` for a blow (longer for a `heavy` one); nothing without a HitStop, with
    /// the feel off, or while it is held already (holds do not stack, so blows raining in cannot
    /// keep a fighter frozen).
    static void Freeze(GameObject* go, bool heavy);
    /// `go` carries a HitStop that holds it now.
    static bool IsHeld(const GameObject* go);
    /// The fighter's own code stopped its body: held, it stays stopped when the hold ends.
    static void Stopped(GameObject* go);

    bool held() const { return remaining_ > 0; }
    /// `stop` is live and holds its fighter: for the fighters' own steps, every frame.
    static bool Holds(const Weak<HitStop>& stop) {
        const HitStop* s = stop.Get();
        return s && s->held();
    }

    void Awake() override;
    /// Counts the hold down in game time and lets go once it is over.
    void Update() override;
    void OnDisable() override;
    /// "held".
    void OnProbe(Json& out) override;

private:
    void Hold(float seconds);
    void Release();

    Weak<Animator> animator_;
    Weak<Rigidbody2D> body_;
    float remaining_ = 0;
    float animatorSpeed_ = 1;
    Vector2 velocity_{};
    float gravityScale_ = 0;
};
