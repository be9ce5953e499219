/*
 * Layers overlapping characters by their height on the screen. It goes through the registry's
 * character list and sets the sorting order of body against each neighbour closer than one unit,
 * leaving the neighbours' own orders alone.
 */
#include "campaign/frame_actors/FrameDepth.h"

#include <cmath>

#include "campaign/battle/CharacterManager.h"
#include "campaign/battle/MainCamera.h"
#include "engine/core/GameObject.h"
#include "engine/render/SpriteRenderer.h"

namespace {
// Characters closer than this overlap on screen, world units.
constexpr float kOverlap = 1;
}  // namespace

void FrameDepth::Sort(const Transform& self, SpriteRenderer* body) {
    const MainCamera* camera = MainCamera::share();
    const CharacterManager* registry = CharacterManager::share();
    if (!body || !camera || !registry || !camera->isCameraShot(&self)) return;
    const Vector2 me = self.position();
    for (const Weak<GameObject>& entry : registry->characterList) {
        const GameObject* other = entry.Get();
        if (!other || &other->transform == &self) continue;
        const Vector2 there = other->transform.position();
        // A unit apart along x alone is already far enough, and cheaper to tell.
        if (std::fabs(there.x - me.x) >= kOverlap || Vector2::Distance(me, there) >= kOverlap) continue;
        const Transform* otherBody = other->transform.Find("body");
        const SpriteRenderer* sprite =
            otherBody ? otherBody->gameObject->GetComponent<SpriteRenderer>() : nullptr;
        if (!sprite) continue;
        // Beside a neighbour of order 4, body gets 3 if that one stands lower and 5 if it stands
        // higher. On equal rows neither line applies and the order stays.
        if (there.y < me.y) body->sortingOrder = sprite->sortingOrder - 1;
        if (there.y > me.y) body->sortingOrder = sprite->sortingOrder + 1;
    }
}
