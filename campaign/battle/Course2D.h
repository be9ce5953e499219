#pragma once
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Coroutine.h"
#include "engine/core/Object.h"

class VirtualJoystick;

/// The tutorial window: one tip box per step, shown one after another as the player completes
/// the steps (CourseManager reports them), the first controls revealed one by one, and the
/// battle's other controls hidden until the window goes.
class Course2D : public Component {
public:
    /// The live window; empty once its object is gone.
    static inline Weak<Course2D> share;
    /// One tip box per step, in step order. A box after the last step may say how the tutorial
    /// ends. Scene.
    std::vector<Weak<GameObject>> _tipBoxs;
    /// Revealed one by one: entry i after step i, for steps 0, 1 and 2. Scene.
    std::vector<Weak<GameObject>> _courseObj;
    /// Hidden for the whole tutorial. Scene.
    std::vector<Weak<GameObject>> _otherObj;
    /// The battle's stick: letting it go completes the first step. Scene.
    Weak<VirtualJoystick> joystick;

    void Awake() override;
    /// Hides the tutorial's controls in a tutorial battle and every tip box but the first.
    void Start() override;
    /// Shows the hidden controls again.
    void OnDestroy() override;
    /// The step whose tip box is shown ("step"; -1 when none).
    void OnProbe(Json& out) override;

    /// Step `courseIndex` is done: time runs again, its box goes, and after `druation` seconds the
    /// next box shows (and for steps 0 to 2 the control it teaches). A step done before does nothing.
    void OnCompele(int courseIndex, float druation);

private:
    Routine ShowNext(int courseIndex, float druation);
};
