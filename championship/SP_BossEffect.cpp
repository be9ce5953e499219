/*
 * Moves a boss effect sideways while its flag is set and, on trigger contact, passes its attack
 * points to the fighter as big damage.
 */
#include "championship/SP_BossEffect.h"

#include "championship/SP_PlayerDamage.h"
#include "championship/SP_TriggerCallBack.h"
#include "engine/core/GameObject.h"
#include "engine/physics/Collider2D.h"
#include "foundation/SP_Tags.h"

void SP_BossEffect::Update() {
    if (isMove) SP_TriggerCallBack::Fly(*transform, isLeft, moveSpeed);
}

void SP_BossEffect::OnTriggerEnter2D(Collider2D* other) {
    if (!other) return;
    GameObject* hit = other->gameObject;
    if (atkObject == SP_AtkObject::Player_Leg && hit->tag == SP_Tags::Player_Leg) {
        // The leg collider sits on a child object, so the damage component is looked up on its
        // parent; a leg without a parent is ignored.
        Transform* owner = hit->transform.parent();
        if (SP_PlayerDamage* d = owner ? owner->gameObject->GetComponent<SP_PlayerDamage>() : nullptr)
            d->TakeBigDamage(atkPoint);
    } else if (atkObject == SP_AtkObject::Player && hit->tag == SP_Tags::Player) {
        if (SP_PlayerDamage* d = hit->GetComponent<SP_PlayerDamage>()) d->TakeBigDamage(atkPoint);
    }
}
