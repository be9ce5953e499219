#pragma once
#include <cstdint>
#include <string_view>

#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/core/Object.h"

class Animator;
class MyShadow;
class Rigidbody2D;
class SP_PlayerData;
class SP_PlayerSuond;
class VirtualJoystick;

/// Walks the fighter over the arena floor, turns it, runs the hops its attacks and knock-downs
/// need, and ends the match when a knocked-down fighter lands with no health left.
///
/// Animator parameters: bool "move", int "fallCount", trigger "getUp"; state tags "move", "idle"
/// and "skill".
class SP_PlayerMove : public Component {
public:
    Weak<Animator> _animator;
    Weak<Rigidbody2D> _rigidbody2D;
    /// This frame's input axes, -1..1.
    float h = 0;
    float v = 0;
    /// The match manager's joystick, taken before the first frame.
    Weak<VirtualJoystick> _joystick;
    Transform* mTransform = nullptr;
    /// Floor point the current hop left from.
    Vector2 OrgPos{};
    /// The child "shadow"'s shadow.
    Weak<MyShadow> myShadow;
    Weak<SP_PlayerData> playerData;
    Weak<SP_PlayerSuond> playerSound;
    /// Height above OrgPos.y (world units) at which a hop turns to falling, and the gravity scale
    /// it falls with.
    float jumpMaxHeight = 1;
    float gravity = 6;
    /// Walking speeds along x and y (depth), world units per second, whatever the stick's push.
    float moveSpeed_x = 3;
    float moveSpeed_y = 2;
    bool isJump = false;
    bool isRight = true;
    bool isMaxHeighted = false;
    /// Knocked down; set by SP_PlayerDamage.
    bool isBigDamage = false;
    /// Input is read; false while knocked down.
    bool canControl = true;
    /// Landings of a knock-down: 0 first pending, 1 bounced once, 2 down.
    int32_t _fallCount = 0;

    /// Registers "ForwardMove", "StopForwardMove", "StopMove", "JumpForward" and "GetUp" by name.
    SP_PlayerMove();

    void Awake() override;
    /// Takes the animator, body, joystick, shadow, data and sound; registers with the registry.
    void Start() override;
    void Update() override;
    /// The hop's air handling.
    void FixedUpdate() override;
    /// x, y, isRight, isJump, isBigDamage, canControl, fallCount and the state's name and tag.
    void OnProbe(Json& out) override;

    void Controller();
    void OnMove();
    void SetDriction();
    /// A hop with an impulse (h, v), h mirrored when facing left.
    void Jump(float h, float v, float gravityScale, float maxHeight);
    void JumpForward(float distance);
    void Fall();
    void ForwardMove(float distance);
    void StopForwardMove();
    void StopMove();
    void GetUp();
    void GoDead();
    bool IsCurAnimaState(std::string_view name) const;
    bool IsCurAnimaStateWhitTag(std::string_view tag) const;

private:
    void SetMove(bool on);
    void Land();
};
