/*
 * Moves its object along the joystick's direction while moving_ is set. OnMoveStart and OnMoveEnd
 * switch that flag, and the static callbacks lead to them without a pointer to the mover.
 */
#include "campaign/hero/PlayerMoveControl.h"

#include "campaign/hero/JoystackCc.h"
#include "engine/core/Time.h"

void PlayerMoveControl::Awake() {
    Instance = this;
    Weak<PlayerMoveControl> self = this;
    moveStart = [self] {
        if (PlayerMoveControl* mover = self.Get()) mover->OnMoveStart();
    };
    moveEnd = [self] {
        if (PlayerMoveControl* mover = self.Get()) mover->OnMoveEnd();
    };
}

void PlayerMoveControl::OnDestroy() {
    // Another mover may have taken Instance and the callbacks in its own Awake; clearing them then
    // would cut off the live one.
    if (Instance.Get() != this) return;
    moveStart = nullptr;
    moveEnd = nullptr;
}

void PlayerMoveControl::Update() {
    const JoystackCc* joystick = _mJoystackCc.Get();
    if (!moving_ || !joystick) return;
    // At moveSpeed 50 and a 0.02 s frame, a unit direction moves it 0.02 * 50 / 10 = 0.1.
    transform->SetLocalPosition(transform->localPosition() +
                                joystick->MovePosiNorm2D * (Time::deltaTime * moveSpeed / 10));
}

void PlayerMoveControl::OnMoveStart() { moving_ = true; }

void PlayerMoveControl::OnMoveEnd() { moving_ = false; }
