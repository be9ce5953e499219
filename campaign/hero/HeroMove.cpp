/*
 * Moves the campaign hero in two separate ways: walking shifts the transform step by step in
 * Update, while hops, lunges and knock-downs push the rigid body with impulses. FixedUpdate
 * watches a hop's height against the floor point stored by Jump, turns gravity on near the top and
 * hands over to Land, which either ends the hop or starts the bounce of a knock-down. The flags
 * isJump, isBigDamage and isDead together with fallCount tell these parts which phase the hero is
 * in. Input counts only while canControll is set, and a hit stop pauses both loops.
 */
#include "campaign/hero/HeroMove.h"

#include <cmath>

#include "campaign/battle/AnimParams.h"
#include "campaign/battle/BattleFeel.h"
#include "campaign/battle/CheckOrder.h"
#include "campaign/battle/GameManager2D.h"
#include "campaign/battle/HitStop.h"
#include "campaign/battle/MainCamera.h"
#include "campaign/hero/HeroDamage.h"
#include "campaign/hero/HeroDate.h"
#include "engine/anim/Animator.h"
#include "engine/core/GameObject.h"
#include "engine/core/Json.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/input/Input.h"
#include "engine/joystick/VirtualJoystick.h"
#include "engine/physics/BoxCollider2D.h"
#include "engine/physics/LayerMask.h"
#include "engine/physics/Physics2D.h"
#include "engine/physics/Rigidbody2D.h"
#include "engine/render/SpriteRenderer.h"
#include "foundation/Constant.h"
#include "foundation/GameSetting.h"
#include "foundation/MyShadow.h"

namespace {
// Inputs within this of zero on both axes read as standing.
constexpr float kDeadZone = 0.1f;
// Probe lengths, world units: a cask closer than this to the probe point blocks the way.
constexpr float kSideProbe = 0.1f;
// Up and down share one probe start, 0.28 above the hero, so 0.3 reaches from there to 0.58 above
// it going up and to 0.02 below it going down.
constexpr float kDepthProbe = 0.3f;
// The knock-down's bounce after its first landing, and the wait before standing up, seconds.
constexpr float kBounceH = -2, kBounceV = 3, kBounceGravity = 2, kBounceHeight = 0.5f;
constexpr float kGetUpDelay = 0.2f;
// Revive: the floor height the hero is put back at.
constexpr float kReliveY = -1.45f;
}  // namespace

HeroMove::HeroMove() {
    // Land schedules GetUp through Invoke with this very string, so the name here and the one
    // there must change together.
    Register("GetUp", &HeroMove::GetUp);
    Register("OnRelive", &HeroMove::OnRelive);
    Register("SetCanNotControlWhenGameResult", &HeroMove::SetCanNotControlWhenGameResult);
}

void HeroMove::Awake() {
    GameManager2D::currentHeroMove = this;
    mTransform = transform;
    if (Transform* shadow = transform->Find("shadow"))
        myshadow = shadow->gameObject->GetComponent<MyShadow>();
    hitStop_ = gameObject->GetComponent<HitStop>();
    if (!myshadow) Log::Warn("HeroMove: no child \"shadow\" with a MyShadow; hops move no shadow");
    // Hands over the address of isJump, not its present value.
    if (CheckOrder* order = gameObject->GetComponent<CheckOrder>()) order->SetCarrier(this, &isJump);
}

void HeroMove::Start() {
    casksLayer = LayerMask::GetMask({"Casks"});
    _spriteRenderer = gameObject->GetComponent<SpriteRenderer>();
    _heroDate = gameObject->GetComponent<HeroDate>();
    _heroDamage = gameObject->GetComponent<HeroDamage>();
    _collider2D = gameObject->GetComponent<BoxCollider2D>();
    // The body and the animator are not looked up on the object: they must be set from outside, so
    // their absence is only reported and each use checks for null.
    if (!_rigidbody2D) Log::Warn("HeroMove: no rigid body set; hops and lunges do nothing");
    if (!_animator) Log::Warn("HeroMove: no animator set; the hero never enters \"Run\" and cannot walk");
}

void HeroMove::Update() {
    // Runs before the hit stop and control checks, so the guard keeps counting down while the hero
    // is held or cannot be steered.
    UpdateGuard();
    if (HitStop::Holds(hitStop_)) return;
    const GameManager2D* manager = GameManager2D::share.Get();
    if (canControll && (GameSetting::isGame || (manager && manager->isCourse))) OnCotroller();
}

void HeroMove::UpdateGuard() {
    if (guardLeft_ <= 0) return;
    guardLeft_ -= Time::deltaTime;
    SpriteRenderer* sprite = _spriteRenderer.Get();
    if (!sprite) return;
    // The remainder runs through a period of two blinks, and its lower half is faint. With a blink
    // of 0.1 s, 0.25 s left gives 0.05 and a faint sprite, 0.15 s left gives 0.15 and a solid one.
    // The test for time left makes the last pass restore full alpha, since later frames return
    // before touching the sprite.
    const bool faint =
        guardLeft_ > 0 && std::fmod(guardLeft_, 2 * BattleFeel::guardBlink) < BattleFeel::guardBlink;
    sprite->color.a = faint ? BattleFeel::guardAlpha : 1.0f;
}

void HeroMove::OnCotroller() {
    const VirtualJoystick* joystick = _joystick.Get();
    const Vector2 stick = joystick ? joystick->GetAxis() : Vector2{};
    // The keyboard takes over only when both stick axes are exactly zero; the two sources are
    // never mixed.
    if (stick.x == 0 && stick.y == 0) {
        h = Input::GetAxis(Constant::Horizontal);
        v = Input::GetAxis(Constant::Vertical);
    } else {
        h = stick.x;
        v = stick.y;
    }
    MainCamera* camera = MainCamera::share();
    Animator* animator = _animator.Get();
    if (std::fabs(h) > kDeadZone || std::fabs(v) > kDeadZone) {
        // OnMove comes before the flag is raised, so on the first frame of a push from standing
        // the hero only turns; steps begin once the animator has reached "Run".
        OnMove();
        if (animator) animator->SetBool(AnimParams::run, true);
        if (camera) camera->SetFarSize(0.5f);
    } else {
        if (animator) animator->SetBool(AnimParams::run, false);
        if (camera) camera->SetNearSize(1);
        // Only on the floor: stopping a hop in mid-air would leave the body hanging there.
        if (InState("idle") && !isJump) StopMove();
    }
}

void HeroMove::OnMove() {
    isRight = h > 0;
    SetDrict(isRight ? 1 : -1);
    // Turning is done by now, so in other states, such as an attack, input can still flip the hero
    // but not walk it.
    if (!InState("Run")) return;
    // Walking is by steps, not by the body: a lunge cut short by a blow (its stop never came)
    // would otherwise slide the hero on for good, against the way it walks.
    if (!isJump) StopMove();
    const Vector2 pos = mTransform->position();
    const float dt = Time::deltaTime;
    // The sign alone decides here, not the dead zone: with v at 0.5, an h of 0.05 still walks
    // right at the full 4 units per second. Each axis is probed and stepped separately, so a cask
    // ahead leaves the depth step free, and a diagonal walk covers about 4.47 units per second.
    // Both probes start from the position read before either step.
    if (h > 0 && !Physics2D::Raycast(pos + rightHitPos, {1, 0}, kSideProbe, casksLayer)) {
        mTransform->Translate({runSpeed_x * dt, 0});
    } else if (h < 0 && !Physics2D::Raycast(pos + leftHitPos, {-1, 0}, kSideProbe, casksLayer)) {
        mTransform->Translate({-runSpeed_x * dt, 0});
    }
    if (v > 0 && !Physics2D::Raycast(pos + upHitPos, {0, 1}, kDepthProbe, casksLayer)) {
        mTransform->Translate({0, runSpeed_y * dt});
    } else if (v < 0 && !Physics2D::Raycast(pos + upHitPos, {0, -1}, kDepthProbe, casksLayer)) {
        mTransform->Translate({0, -runSpeed_y * dt});
    }
    // Requested on every walking frame; the sound source being busy is what spaces the footsteps
    // out.
    if (HeroDate* date = _heroDate.Get()) date->PlayStepSound();
}

void HeroMove::SetDrict(int32_t i) { mTransform->SetLocalScale({static_cast<float>(i), 1}); }

void HeroMove::Jump(float h, float v, float _gravityScale, float _maxJumpHeight) {
    fallCount = 0;
    maxJumpHeight = _maxJumpHeight;
    gravityScale = _gravityScale;
    // A hop started in mid-air must keep the old floor point, or the hero would land at the height
    // where the second hop began.
    if (!isJump) orgPosOnJump = mTransform->position();
    // Clears leftover speed so that the impulse alone sets the arc. From the floor the body rises
    // without gravity until FixedUpdate switches it on.
    StopMove();
    // A negative h pushes backwards: the bounce's -2 gives -2 when facing right and +2 when facing
    // left.
    if (Rigidbody2D* body = _rigidbody2D.Get()) body->AddForce({isRight ? h : -h, v}, ForceMode2D::Impulse);
    isJump = true;
}

// Adds to the speed the body already has, unlike Jump, and sets no end to the slide; StopMove or a
// landing zeroes it.
void HeroMove::Move(float distance) {
    if (Rigidbody2D* body = _rigidbody2D.Get())
        body->AddForce({isRight ? distance : -distance, 0}, ForceMode2D::Impulse);
}

void HeroMove::StopMove() {
    if (Rigidbody2D* body = _rigidbody2D.Get()) body->SetVelocity({0, 0});
    HitStop::Stopped(gameObject);
}

void HeroMove::FixedUpdate() {
    if (!isJump || HitStop::Holds(hitStop_)) return;
    const Vector2 pos = mTransform->position();
    // The shadow follows the hero's x but stays at the floor height of the take-off.
    if (MyShadow* shadow = myshadow.Get()) shadow->SetPos(pos.x, orgPosOnJump.y);
    Rigidbody2D* body = _rigidbody2D.Get();
    if (pos.y > orgPosOnJump.y + maxJumpHeight && body) body->SetGravityScale(gravityScale);
    // Strictly below, because a hop begins exactly at the floor height and would otherwise land on
    // its first physics step.
    if (pos.y < orgPosOnJump.y) {
        Land();
        return;
    }
    if (!body) return;
    // A knocked-down body falls along an arc from the start; a hop whose rise was stopped (a
    // stop or a lunge in the air) would otherwise hang above the floor with no gravity.
    if (isBigDamage || (body->gravityScale() == 0 && body->velocity().y <= 0))
        body->SetGravityScale(gravityScale);
}

// Puts the hero back on the floor and advances a knock-down. The first landing finds fallCount 0
// and bounces, the second finds 1 and leaves the hero lying at 2. A plain hop skips this and
// reports 0 to the animator.
void HeroMove::Land() {
    const float floorY = orgPosOnJump.y;
    Rigidbody2D* body = _rigidbody2D.Get();
    if (body) body->SetGravityScale(0);
    // The body has sunk slightly below the floor by now. Snapping it back before the bounce
    // matters, since Jump takes the current position as its new floor point; isJump is cleared
    // beforehand for the same reason.
    mTransform->SetPosition({mTransform->position().x, floorY});
    if (body) body->SetVelocity({0, 0});
    if (MyShadow* shadow = myshadow.Get()) shadow->ResetPos();
    orgPosOnJump = {0, 0};
    isJump = false;
    if (isBigDamage || isDead) {
        if (fallCount == 1) {
            fallCount = 2;
            // A dead hero stays down; only OnRelive raises it.
            if (!isDead) Invoke("GetUp", kGetUpDelay);
        } else if (fallCount == 0) {
            Jump(kBounceH, kBounceV, kBounceGravity, kBounceHeight);
            // Must follow Jump, which resets the count to 0; set earlier, the bounce would repeat
            // at each landing.
            fallCount = 1;
        }
    }
    if (Animator* animator = _animator.Get()) animator->SetInteger(AnimParams::fallCount, fallCount);
}

void HeroMove::GetUp() {
    isBigDamage = false;
    canControll = true;
    fallCount = 0;
    if (BattleFeel::on()) guardLeft_ = BattleFeel::getUpGuard;
    if (Animator* animator = _animator.Get()) {
        animator->SetInteger(AnimParams::fallCount, 0);
        animator->SetTrigger(AnimParams::getUp);
    }
}

void HeroMove::OnRelive() {
    const MainCamera* camera = MainCamera::share();
    if (!camera) Log::Warn("HeroMove: no battle camera; the revived hero stands at x 0");
    mTransform->SetPosition({camera ? camera->currentPosLeftPointX() : 0.0f, kReliveY});
    isDead = false;
    canControll = true;
    if (Animator* animator = _animator.Get()) {
        animator->SetTrigger(AnimParams::getUp);
        animator->SetBool(AnimParams::dead, false);
    }
    if (HeroDate* date = _heroDate.Get()) {
        // Written directly rather than through AddHP and AddMP, which would show tips over the
        // hero; the bars therefore need the explicit refresh.
        date->_hp = date->startHp;
        date->_mp = date->startMp;
        date->UpdateBarShow();
    } else {
        Log::Warn("HeroMove: no hero data; the revive restores no health");
    }
    isBigDamage = false;
    if (BoxCollider2D* collider = _collider2D.Get()) collider->SetEnabled(true);
}

void HeroMove::SetCanNotControlWhenGameResult() {
    canControll = false;
    // With control gone, OnCotroller no longer runs to clear this flag, and the hero would go on
    // running on the spot.
    if (Animator* animator = _animator.Get()) animator->SetBool(AnimParams::run, false);
}

// False without an animator, so the hero then neither walks nor has its idle speed cleared.
bool HeroMove::InState(const char* name) const {
    const Animator* animator = _animator.Get();
    return animator && animator->currentStateName() == name;
}

void HeroMove::OnProbe(Json& out) {
    const Vector2 pos = mTransform->position();
    out["x"] = pos.x;
    out["y"] = pos.y;
    out["isRight"] = isRight;
    out["isJump"] = isJump;
    out["isDead"] = isDead;
    out["canControll"] = canControll;
    out["isBigDamage"] = isBigDamage;
    out["fallCount"] = fallCount;
}
