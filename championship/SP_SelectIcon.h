#pragma once
#include "engine/core/Component.h"
#include "engine/core/Object.h"

class Button;
class GameObject;
class LevelEvent;
class Tweener;

/// The clickable portrait of a rung (the child "icon" of the rung's object): starts its rung's
/// match, and marks the newest open rung.
class SP_SelectIcon : public Component {
public:
    /// The mark's pop, the portrait's button, the rung, the highlight (the rung's child "effect").
    Weak<Tweener> tween;
    Weak<Button> button;
    Weak<LevelEvent> levelEvent;
    Weak<GameObject> effect;

    /// Finds the parent's rung and highlight; the highlight starts hidden.
    void Awake() override;
    void OnClickCall();
    /// Pops the portrait and shows the highlight.
    void SetSelect();
};
