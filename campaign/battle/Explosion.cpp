#include "campaign/battle/Explosion.h"

#include "engine/physics/Collider2D.h"
#include "engine/render/SpriteRenderer.h"
#include "foundation/Tags.h"

namespace {
/// A big hit goes to the nearest object, from the collider's own up through its parents, that
/// answers "TakeBigDamage": the hero's damage sits above its pick-up area, an enemy's on its root.
void SendBigHit(GameObject* hit, int32_t damage) {
    for (Transform* t = &hit->transform; t; t = t->parent()) {
        for (const auto& c : t->gameObject->components()) {
            if (c->HasMethod("TakeBigDamage")) {
                t->gameObject->SendMessage("TakeBigDamage", damage);
                return;
            }
        }
    }
}
}  // namespace

void Explosion::Awake() {
    mTransform = transform;
    _spriteRenderer = gameObject->GetComponent<SpriteRenderer>();
    if (_spriteRenderer)
        _spriteRenderer->SetSortingLayerName(mTransform->position().y > -0.9f ? "BackGround" : "ForeGround");
}

void Explosion::OnTriggerEnter2D(Collider2D* other) {
    GameObject* hit = other->gameObject;
    if (hit->CompareTag(Tags::HeroPick) || hit->CompareTag(Tags::Enemy)) SendBigHit(hit, atkPoint);
}
