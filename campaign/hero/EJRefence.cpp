/*
 * Switches the battle's dynamic joystick off on pointer down and back on at pointer up; if Start
 * found no manager to take it from, both handlers do nothing.
 */
#include "campaign/hero/EJRefence.h"

#include "campaign/battle/GameManager2D.h"
#include "engine/joystick/VirtualJoystick.h"

void EJRefence::Start() {
    if (const GameManager2D* manager = GameManager2D::share.Get()) myJoystick = manager->myJoystick;
}

void EJRefence::OnPointerDown(PointerEventData&) {
    if (VirtualJoystick* joystick = myJoystick.Get(); joystick && joystick->dynamic)
        joystick->SetEnabled(false);
}

void EJRefence::OnPointerUp(PointerEventData&) {
    if (VirtualJoystick* joystick = myJoystick.Get(); joystick && joystick->dynamic)
        joystick->SetEnabled(true);
}
