/*
 * Filters trigger entries by tag: the enum value picks a tag, and the callback runs only for a
 * collider whose object carries it. A null collider or an empty tag ends the check early.
 */
#include "foundation/ColliderCallBack.h"

#include "engine/physics/Collider2D.h"
#include "foundation/Tags.h"

std::string_view ColliderCallBack::TagOf(ColliderObject type) {
    switch (type) {
        case ColliderObject::Hreo:
            return Tags::Hero;
        case ColliderObject::HeroPick:
            return Tags::HeroPick;
        case ColliderObject::Enemy:
            return Tags::Enemy;
    }
    return {};
}

void ColliderCallBack::OnTriggerEnter2D(Collider2D* other) {
    const std::string_view wanted = TagOf(colliderType);
    if (!other || wanted.empty() || !other->gameObject->CompareTag(wanted)) return;
    if (OnComepele) OnComepele();
}
