#pragma once
#include <functional>

#include "engine/core/Component.h"
#include "engine/core/Object.h"

class JoystackCc;

/// A small mover driven by the custom joystick: while moving, its local position follows the
/// joystick's direction at moveSpeed / 10 canvas units per second.
class PlayerMoveControl : public Component {
public:
    static inline Weak<PlayerMoveControl> Instance;
    /// The custom joystick. Scene.
    Weak<JoystackCc> _mJoystackCc;
    float moveSpeed = 50;
    /// Set to OnMoveStart and OnMoveEnd of the live mover when it is created.
    static inline std::function<void()> moveStart;
    static inline std::function<void()> moveEnd;

    void Awake() override;
    void OnDestroy() override;
    void Update() override;

    void OnMoveStart();
    void OnMoveEnd();

private:
    bool moving_ = false;
};
