#pragma once
#include "engine/core/Component.h"
#include "engine/core/Object.h"

/// Keeps a shadow beside its target every frame: (target's local x + 0.1, target's local y).
class ShadowFollow : public Component {
public:
    /// The object followed (scene); nothing moves while it is empty.
    Weak<GameObject> target;
    Transform* mTransform = nullptr;

    void Awake() override;
    void Update() override;
};
