/*
 * Copies the target's local position plus 0.1 in x, which assumes matching parent spaces.
 */
#include "foundation/ShadowFollow.h"

void ShadowFollow::Awake() { mTransform = transform; }

void ShadowFollow::Update() {
    GameObject* t = target.Get();
    if (!t) return;
    const Vector2 p = t->transform.localPosition();
    mTransform->SetLocalPosition({p.x + 0.1f, p.y});
}
