/*
 * Raises a bound callback when a contact's collider passes Awaited, which compares its tag with
 * the one TagOf gives for colliderType; Start and Update add a timed removal and sideways flight.
 */
#include "championship/SP_TriggerCallBack.h"

#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/core/Time.h"
#include "engine/physics/Collider2D.h"
#include "foundation/SP_Tags.h"

std::string_view SP_TriggerCallBack::TagOf(SP_ColliderObject type) {
    switch (type) {
        case SP_ColliderObject::Player:
            return SP_Tags::Player;
        case SP_ColliderObject::Player_Leg:
            return SP_Tags::Player_Leg;
        case SP_ColliderObject::Enemy:
            return SP_Tags::Enemy;
    }
    return {};
}

void SP_TriggerCallBack::Fly(Transform& t, bool isLeft, float moveSpeed) {
    t.Translate({(isLeft ? -moveSpeed : moveSpeed) * Time::deltaTime, 0});
    // Replaces the whole scale: an object sized 2 by 2 flies at 1 by 1.
    t.SetLocalScale({isLeft ? -1.0f : 1.0f, 1});
}

void SP_TriggerCallBack::Start() {
    if (canDestroy) scene().Destroy(gameObject, waitTime);
}

void SP_TriggerCallBack::Update() {
    if (isMove) Fly(*transform, isLeft, moveSpeed);
}

bool SP_TriggerCallBack::Awaited(const Collider2D* other) const {
    // An unknown kind gives an empty tag, which is refused here so that an untagged collider
    // cannot match it.
    const std::string_view wanted = TagOf(colliderType);
    return other && !wanted.empty() && other->gameObject->CompareTag(wanted);
}

void SP_TriggerCallBack::OnTriggerEnter2D(Collider2D* other) {
    if (Awaited(other) && OnTriggerStart) OnTriggerStart();
}

void SP_TriggerCallBack::OnTriggerStay2D(Collider2D* other) {
    if (Awaited(other) && OnTriggerStay) OnTriggerStay();
}

void SP_TriggerCallBack::EndTrigger(Collider2D* other) {
    if (Awaited(other) && OnTriggerEnd) OnTriggerEnd();
}
