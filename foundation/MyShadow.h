#pragma once
#include "engine/core/Component.h"
#include "engine/core/Math.h"

/// The ground shadow of an actor (its child "shadow"): stays on the floor point while the actor
/// is in the air.
class MyShadow : public Component {
public:
    Transform* mTransform = nullptr;
    /// Local position before the first frame: where the shadow rests under a grounded actor.
    Vector2 startPos{};

    /// Puts the shadow at a world point (x, y). Allowed from the actor's creation on.
    void SetPos(float x, float y);
    void SetPos(Vector2 world) { SetPos(world.x, world.y); }
    /// Back to its rest place under the actor.
    void ResetPos();

    void Awake() override;
    void Start() override;
};
