/*
 * Lets a group of toggles choose between fixed and dynamic placement of the battle joystick. Awake
 * applies the stored setting, brings toggle 0 in line with it and then subscribes to the toggles.
 * Later switches run the same two setters, which fetch the joystick anew on each call and pass it
 * to JoystickPlacement.
 */
#include "campaign/hero/ToggleJoy.h"

#include "campaign/battle/GameManager2D.h"
#include "engine/core/Log.h"
#include "engine/joystick/VirtualJoystick.h"
#include "engine/ui/Toggle.h"
#include "foundation/GameSetting.h"
#include "foundation/JoystickPlacement.h"

namespace {
// Returns null, with a warning, when the manager or its joystick is absent; the setters then
// change nothing.
VirtualJoystick* BattleJoystick() {
    const GameManager2D* manager = GameManager2D::share.Get();
    VirtualJoystick* joystick = manager ? manager->myJoystick.Get() : nullptr;
    if (!joystick) Log::Warn("ToggleJoy: the battle manager has no joystick");
    return joystick;
}
}  // namespace

ToggleJoy::ToggleJoy() {
    Register("SetStaticJoy", &ToggleJoy::SetStaticJoy);
    Register("SetDynamicJoy", &ToggleJoy::SetDynamicJoy);
}

void ToggleJoy::Awake() {
    const bool dynamic = GameSetting::joystickDynamic;
    if (dynamic) {
        SetDynamicJoy();
    } else {
        SetStaticJoy();
    }
    // The placement is already applied by now, but without toggle 0 the other toggles get no
    // listener either.
    if (toggles.empty() || !toggles[0]) {
        Log::Warn("ToggleJoy: no toggle 0 to show the placement");
        return;
    }
    // Set without notifying, since this only displays the setting and is not a choice by the
    // player.
    toggles[0]->SetIsOnWithoutNotify(!dynamic);
    // Toggle 0 switched on chooses the fixed joystick, any other the dynamic one.
    Weak<ToggleJoy> self = this;
    for (size_t i = 0; i < toggles.size(); ++i) {
        Toggle* toggle = toggles[i].Get();
        if (!toggle) continue;
        toggle->onValueChanged.AddListener([self, fixed = i == 0](bool on) {
            ToggleJoy* owner = self.Get();
            // The toggle going off is ignored, so the one going on decides alone. The weak
            // reference covers a toggle that outlives this component.
            if (!owner || !on) return;
            if (fixed) {
                owner->SetStaticJoy();
            } else {
                owner->SetDynamicJoy();
            }
        });
    }
}

void ToggleJoy::SetStaticJoy() {
    if (VirtualJoystick* joystick = BattleJoystick()) JoystickPlacement::SetDynamic(*joystick, false);
}

void ToggleJoy::SetDynamicJoy() {
    if (VirtualJoystick* joystick = BattleJoystick()) JoystickPlacement::SetDynamic(*joystick, true);
}
