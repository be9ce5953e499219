#pragma once
#include <cstdint>

#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/core/Object.h"

class Animator;
class BoxCollider2D;
class HeroDamage;
class HeroDate;
class HitStop;
class MyShadow;
class Rigidbody2D;
class SpriteRenderer;
class VirtualJoystick;

/// Walks the campaign hero over the floor band, turns it, runs its hops and knock-downs, stands it
/// up again and puts it back on its feet after a revive. Sits on the hero's object beside HeroDate,
/// HeroAttack and HeroDamage; others reach it through GameManager2D::currentHeroMove.
///
/// Animator parameters: bool "run", bool "dead", int "fallCount", trigger "getUp"; it tests the
/// layer-0 state names "idle" and "Run".
class HeroMove : public Component {
public:
    /// The hero's body (gravity scale 0 on the floor) and its state machine. Scene.
    Weak<Rigidbody2D> _rigidbody2D;
    Weak<Animator> _animator;
    /// Own components, looked up before the first frame.
    Weak<SpriteRenderer> _spriteRenderer;
    Weak<HeroDate> _heroDate;
    Weak<HeroDamage> _heroDamage;
    /// Switched off at death, on again at a revive.
    Weak<BoxCollider2D> _collider2D;
    /// Its axis drives the hero; at rest the keyboard axes do. Scene.
    Weak<VirtualJoystick> _joystick;
    /// The child "shadow"'s shadow, taken at creation.
    Weak<MyShadow> myshadow;
    Transform* mTransform = nullptr;
    /// Floor point the current hop left from; (0, 0) on the floor.
    Vector2 orgPosOnJump{};
    /// Walking speeds along x and y (depth), world units per second, whatever the stick's push.
    float runSpeed_x = 4;
    float runSpeed_y = 2;
    /// Facing right; set by every horizontal input (a purely vertical walk faces left). The hero
    /// starts as it is drawn, facing right toward the level, so a first blow strikes ahead.
    bool isRight = true;
    /// In a hop.
    bool isJump = false;
    /// Input is read. Cleared by a big hit, death, skill 3 and the battle result.
    bool canControll = true;
    /// Mask of the layer "Casks", taken before the first frame.
    int32_t casksLayer = 0;
    /// Landings of a knock-down: 0 first arc, 1 bounced once, 2 lying.
    int32_t fallCount = 0;
    /// Set by HeroDamage.
    bool isDead = false;
    bool isBigDamage = false;
    /// Gravity scale the body takes once the hop is maxJumpHeight (world units) above its floor point.
    float gravityScale = 6;
    float maxJumpHeight = 0.5f;
    /// This frame's input axes, each -1..1.
    float h = 0;
    float v = 0;
    /// Starts of the blocking probes (relative to the hero) for walking right, left, and up or down.
    Vector2 rightHitPos{0.5f, 0.15f};
    Vector2 leftHitPos{-0.5f, 0.15f};
    Vector2 upHitPos{0, 0.28f};

    /// Registers "GetUp", "OnRelive" and "SetCanNotControlWhenGameResult" by name.
    HeroMove();

    /// Fills GameManager2D::currentHeroMove, mTransform and myshadow.
    void Awake() override;
    /// Takes the "Casks" mask and the own sprite, HeroDate, HeroDamage and box collider.
    void Start() override;
    /// OnCotroller while controllable and the battle (or the tutorial) runs.
    void Update() override;
    /// The hop's shadow, its turn to falling and its landing.
    void FixedUpdate() override;
    /// position, isRight, isJump, isDead, canControll, isBigDamage, fallCount.
    void OnProbe(Json& out) override;

    /// Reads the stick (the keyboard axes while it rests) and walks or stands.
    void OnCotroller();
    /// Turns toward h and, in the state "Run", walks unless a cask blocks the way.
    void OnMove();
    /// A hop with an impulse (h, v) (h mirrored when facing left); the body turns to falling at
    /// `_gravityScale` once `_maxJumpHeight` above the floor point. A hop started in the air keeps
    /// its first floor point.
    void Jump(float h, float v, float _gravityScale, float _maxJumpHeight);
    /// An impulse of `distance` along the facing.
    void Move(float distance);
    /// Velocity zero.
    void StopMove();
    /// Local scale (i, 1, 1): mirrors the sprite and every child. `i` is +1 or -1.
    void SetDrict(int32_t i);
    /// Ends a knock-down: controllable again, "getUp" fired; with the battle's feel on, the hero
    /// cannot be hurt for a moment (and blinks meanwhile).
    void GetUp();
    /// Just up from a knock-down and not to be hurt yet.
    bool IsGuarded() const { return guardLeft_ > 0; }
    /// Back on its feet at the camera's left edge with full HP and MP.
    void OnRelive();
    /// No more control in this battle (until a revive).
    void SetCanNotControlWhenGameResult();

private:
    bool InState(const char* name) const;
    void Land();
    void UpdateGuard();

    float guardLeft_ = 0;    // seconds of the guard after getting up
    Weak<HitStop> hitStop_;  // holds the hero still a moment on a landed blow
};
