#pragma once
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Object.h"

class Toggle;

/// The pair of toggles that choose the battle joystick's placement; toggle 0 stands for the fixed one.
class ToggleJoy : public Component {
public:
    /// Scene. Switching toggle 0 on chooses the fixed joystick, switching on another the dynamic one.
    std::vector<Weak<Toggle>> toggles;

    /// Registers "SetStaticJoy" and "SetDynamicJoy".
    ToggleJoy();
    /// Applies the remembered placement, shows it on toggle 0 and listens to the toggles.
    void Awake() override;

    /// Fixed or dynamic placement of the battle manager's joystick.
    void SetStaticJoy();
    void SetDynamicJoy();
};
