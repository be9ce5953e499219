/*
 * Moves a fighter in two ways. Each frame Update turns the joystick or the input axes into walking
 * steps on the transform, while hops go through the rigid body: Jump gives an impulse, and
 * FixedUpdate then runs Fall, which watches the height and hands over to Land at the floor. isJump
 * and isMaxHeighted hold the phase of the hop, and OrgPos.y is its floor. A knock-down takes the
 * same path, with isBigDamage and _fallCount making Land bounce the fighter once before it gets up
 * or the match ends.
 */
#include "championship/SP_PlayerMove.h"

#include <cmath>

#include "championship/SP_CharacterManager.h"
#include "championship/SP_GameManager.h"
#include "championship/SP_MainCamera.h"
#include "championship/SP_PlayerData.h"
#include "championship/SP_PlayerSuond.h"
#include "engine/anim/Animator.h"
#include "engine/core/GameObject.h"
#include "engine/core/Json.h"
#include "engine/core/Time.h"
#include "engine/input/Input.h"
#include "engine/joystick/VirtualJoystick.h"
#include "engine/physics/Rigidbody2D.h"
#include "foundation/Constant.h"
#include "foundation/MyShadow.h"

namespace {
// Seconds of idling before the camera closes in, and of action before it opens up.
constexpr float kIdleBeforeNear = 1, kBusyBeforeFar = 0.5f;
// Inputs within this of zero on both axes read as standing.
constexpr float kDeadZone = 0.1f;
// The forward hop of an attack: vertical impulse, gravity scale and height (world units).
constexpr float kForwardHopV = 3, kForwardHopGravity = 10, kForwardHopHeight = 0.6f;
// A knock-down: the throw again when it stalls, and the bounce after the first landing.
constexpr float kThrowH = -2, kThrowV = 6, kThrowGravity = 2, kThrowHeight = 1;
// Half the throw's impulse and height under the same gravity. Jump mirrors the horizontal part by
// facing, so -1 pushes backwards: left when facing right, right when facing left.
constexpr float kBounceH = -1, kBounceV = 3, kBounceGravity = 2, kBounceHeight = 0.5f;
}  // namespace

SP_PlayerMove::SP_PlayerMove() {
    Register("ForwardMove", &SP_PlayerMove::ForwardMove);
    Register("StopForwardMove", &SP_PlayerMove::StopForwardMove);
    Register("StopMove", &SP_PlayerMove::StopMove);
    Register("JumpForward", &SP_PlayerMove::JumpForward);
    Register("GetUp", &SP_PlayerMove::GetUp);
}

void SP_PlayerMove::Awake() { mTransform = transform; }

void SP_PlayerMove::Start() {
    if (!_animator) _animator = gameObject->GetComponent<Animator>();
    if (!_rigidbody2D) _rigidbody2D = gameObject->GetComponent<Rigidbody2D>();
    if (const SP_GameManager* manager = SP_GameManager::share.Get()) _joystick = manager->myJoystick;
    if (Transform* shadow = transform->Find("shadow"))
        myShadow = shadow->gameObject->GetComponent<MyShadow>();
    playerData = gameObject->GetComponent<SP_PlayerData>();
    playerSound = gameObject->GetComponent<SP_PlayerSuond>();
    if (SP_CharacterManager* registry = SP_CharacterManager::share.Get()) registry->AddCharacter(gameObject);
}

void SP_PlayerMove::Update() {
    const SP_GameManager* manager = SP_GameManager::share.Get();
    if (!manager || !manager->isGame) {
        SetMove(false);
        return;
    }
    if (!IsCurAnimaStateWhitTag("skill")) Controller();
    // The camera closes in after a second of idling and opens up after half a second of action.
    if (SP_MainCamera* camera = SP_MainCamera::share.Get()) {
        if (IsCurAnimaStateWhitTag("idle"))
            camera->SetNearSize(kIdleBeforeNear);
        else
            camera->SetFarSize(kBusyBeforeFar);
    }
}

void SP_PlayerMove::SetMove(bool on) {
    if (Animator* animator = _animator.Get()) animator->SetBool("move", on);
}

void SP_PlayerMove::Controller() {
    if (canControl) {
        const VirtualJoystick* joystick = _joystick.Get();
        const Vector2 stick = joystick ? joystick->GetAxis() : Vector2{};
        // Only a stick exactly at rest gives way to the input axes; a push too small for the dead
        // zone still overrides them.
        if (stick.x == 0 && stick.y == 0) {
            h = Input::GetAxis(Constant::Horizontal);
            v = Input::GetAxis(Constant::Vertical);
        } else {
            h = stick.x;
            v = stick.y;
        }
    }
    if (std::fabs(h) > kDeadZone || std::fabs(v) > kDeadZone) {
        SetMove(true);
        isRight = h > 0;
        SetDriction();
        OnMove();
    } else {
        SetMove(false);
    }
}

void SP_PlayerMove::OnMove() {
    // A push first sets the "move" parameter; steps are made only once the current state carries
    // that tag.
    if (!IsCurAnimaStateWhitTag("move")) return;
    const float dt = Time::deltaTime;
    Vector2 step{};
    // Only the direction counts: at dt 0.02, h of 0.3 and h of 1 both give 3 * 0.02 = 0.06. The
    // axes add up separately, so a diagonal push covers 0.06 and 0.04 in one frame.
    if (h > kDeadZone)
        step.x = moveSpeed_x * dt;
    else if (h < -kDeadZone)
        step.x = -moveSpeed_x * dt;
    if (v > kDeadZone)
        step.y = moveSpeed_y * dt;
    else if (v < -kDeadZone)
        step.y = -moveSpeed_y * dt;
    mTransform->Translate(step);
}

void SP_PlayerMove::SetDriction() {
    if (IsCurAnimaStateWhitTag("skill")) return;
    mTransform->SetLocalScale({isRight ? 1.0f : -1.0f, 1});
}

void SP_PlayerMove::Jump(float hImpulse, float vImpulse, float gravityScale, float maxHeight) {
    gravity = gravityScale;
    jumpMaxHeight = maxHeight;
    _fallCount = 0;
    if (Animator* animator = _animator.Get()) animator->SetInteger("fallCount", 0);
    // A relaunch in mid-air keeps the floor of the first take-off; the current position would make
    // the fighter land in the air.
    if (!isJump) {
        OrgPos = mTransform->position();
        isJump = true;
    }
    // Old velocity is cleared so that it does not add to the new impulse.
    StopMove();
    if (Rigidbody2D* body = _rigidbody2D.Get())
        body->AddForce({isRight ? hImpulse : -hImpulse, vImpulse}, ForceMode2D::Impulse);
}

void SP_PlayerMove::JumpForward(float distance) {
    Jump(distance, kForwardHopV, kForwardHopGravity, kForwardHopHeight);
}

void SP_PlayerMove::FixedUpdate() {
    if (isJump) Fall();
}

void SP_PlayerMove::Fall() {
    const Vector2 pos = mTransform->position();
    if (MyShadow* shadow = myShadow.Get()) shadow->SetPos(pos.x, OrgPos.y);
    Rigidbody2D* body = _rigidbody2D.Get();
    if (!isMaxHeighted) {
        const Vector2 velocity = body ? body->velocity() : Vector2{};
        // A rise that stopped short (a slide or a stop in the air) turns to falling too, or the
        // fighter would hang above the floor.
        if (pos.y >= OrgPos.y + jumpMaxHeight || (!isBigDamage && velocity.y <= 0)) {
            isMaxHeighted = true;
            // Land leaves the scale at 0, so gravity does not slow the next rise until this
            // switch.
            if (body) body->SetGravityScale(gravity);
        } else if (isBigDamage) {
            // A knock-down below its height is thrown again when the body stands still, or when it
            // only slides along x. The velocity is read anew for the second test because the first
            // throw may have changed it.
            if (velocity.x == 0 && velocity.y == 0) Jump(kThrowH, kThrowV, kThrowGravity, kThrowHeight);
            const Vector2 now = body ? body->velocity() : Vector2{};
            if (now.x != 0 && now.y == 0) Jump(kThrowH, kThrowV, kThrowGravity, kThrowHeight);
        }
        return;
    }
    if (pos.y <= OrgPos.y) Land();
}

void SP_PlayerMove::Land() {
    StopMove();
    // A physics step can end below the floor; without this the walking height would sink a little
    // with each hop.
    mTransform->SetPosition({mTransform->position().x, OrgPos.y});
    if (Rigidbody2D* body = _rigidbody2D.Get()) body->SetGravityScale(0);
    // Both flags must be cleared before the bounce: Jump takes a new floor point only while isJump
    // is false, and Fall watches for the top only while isMaxHeighted is false.
    isJump = false;
    isMaxHeighted = false;
    if (isBigDamage) {
        if (_fallCount == 0) {
            Jump(kBounceH, kBounceV, kBounceGravity, kBounceHeight);
            // Set after Jump, which resets the count to 0. The first landing goes from 0 to 1 and
            // bounces; the second goes from 1 to 2 and decides between getting up and the result.
            _fallCount = 1;
        } else if (_fallCount == 1) {
            _fallCount = 2;
            const SP_PlayerData* data = playerData.Get();
            if (data && data->hp <= 0)
                GoDead();
            else
                GetUp();
        }
        if (Animator* animator = _animator.Get()) animator->SetInteger("fallCount", _fallCount);
    }
    if (MyShadow* shadow = myShadow.Get()) shadow->ResetPos();
}

void SP_PlayerMove::ForwardMove(float distance) {
    // The value is used as a speed. The vertical part is zeroed too, so in the rise of an ordinary
    // hop this makes Fall switch to falling.
    if (Rigidbody2D* body = _rigidbody2D.Get()) body->SetVelocity({isRight ? distance : -distance, 0});
}

void SP_PlayerMove::StopForwardMove() { StopMove(); }

void SP_PlayerMove::StopMove() {
    if (Rigidbody2D* body = _rigidbody2D.Get()) body->SetVelocity({0, 0});
}

void SP_PlayerMove::GetUp() {
    if (Animator* animator = _animator.Get()) animator->SetTrigger("getUp");
    // Later landings are then ordinary ones, without a bounce.
    isBigDamage = false;
    canControl = true;
}

void SP_PlayerMove::GoDead() {
    if (SP_GameManager* manager = SP_GameManager::share.Get()) manager->OnGameResult();
}

bool SP_PlayerMove::IsCurAnimaState(std::string_view name) const {
    const Animator* animator = _animator.Get();
    return animator && animator->currentStateName() == name;
}

// Without an animator no tag matches: Update still reads input, but OnMove makes no step.
bool SP_PlayerMove::IsCurAnimaStateWhitTag(std::string_view tag) const {
    const Animator* animator = _animator.Get();
    return animator && animator->currentStateTag() == tag;
}

void SP_PlayerMove::OnProbe(Json& out) {
    const Vector2 pos = mTransform->position();
    out["x"] = pos.x;
    out["y"] = pos.y;
    out["isRight"] = isRight;
    out["isJump"] = isJump;
    out["isBigDamage"] = isBigDamage;
    out["canControl"] = canControl;
    out["fallCount"] = _fallCount;
    if (const Animator* animator = _animator.Get()) {
        out["state"] = animator->GetCurrentAnimatorStateInfo(0).name;
        out["stateTag"] = animator->GetCurrentAnimatorStateInfo(0).tag;
    }
}
