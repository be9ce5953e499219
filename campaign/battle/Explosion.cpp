#include "campaign/battle/Explosion.h"

#include "engine/physics/Collider2D.h"
#include "engine/render/SpriteRenderer.h"
#include "foundation/Tags.h"

void Explosion::Awake() {
    mTransform = transform;
    _spriteRenderer = gameObject->GetComponent<SpriteRenderer>();
    if (_spriteRenderer)
        _spriteRenderer->SetSortingLayerName(mTransform->position().y > -0.9f ? "BackGround" : "ForeGround");
}

void Explosion::OnTriggerEnter2D(Collider2D* other) {
    GameObject* hit = other->gameObject;
    // The hero's damage sits above its pick-up area, an enemy's on its root.
    if (hit->CompareTag(Tags::HeroPick) || hit->CompareTag(Tags::Enemy))
        hit->SendMessageUpwards("TakeBigDamage", atkPoint);
}
