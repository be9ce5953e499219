#include "campaign/battle/CheckOrder.h"

#include <cmath>

#include "campaign/battle/CharacterManager.h"
#include "campaign/battle/MainCamera.h"
#include "engine/anim/Animator.h"
#include "engine/render/SpriteRenderer.h"
#include "foundation/GameSetting.h"
#include "foundation/Tags.h"

namespace {
// Fighters closer than this overlap on screen and are sorted against each other (world units).
constexpr float kOverlap = 1;
}  // namespace

void CheckOrder::Awake() {
    mTransform = transform;
    body = gameObject->GetComponent<SpriteRenderer>();
}

void CheckOrder::Start() {
    isPlayer = gameObject->CompareTag(Tags::Hero);
    animator_ = gameObject->GetComponent<Animator>();
}

void CheckOrder::SetCarrier(Component* carrier, const bool* isJump) {
    if (gameObject->CompareTag(Tags::Hero))
        _heroMove = carrier;
    else
        _enemy = carrier;
    isJump_ = isJump;
}

bool CheckOrder::CarrierJumping() const {
    const bool live = isPlayer ? static_cast<bool>(_heroMove) : static_cast<bool>(_enemy);
    return live && isJump_ && *isJump_;
}

void CheckOrder::Update() {
    CheckDepth();
    CheckPos();
}

void CheckOrder::CheckDepth() {
    const CharacterManager* registry = CharacterManager::share();
    if (!registry) return;
    const GameObject* const self = gameObject;
    const Vector2 me = mTransform->position();
    for (const Weak<GameObject>& entry : registry->characterList) {
        const GameObject* other = entry.Get();
        if (!other || other == self) continue;
        const Vector2 there = other->transform.position();
        // A unit apart along x alone is already far enough, and cheaper to tell.
        if (std::fabs(there.x - me.x) >= kOverlap || Vector2::Distance(me, there) >= kOverlap) continue;
        const SpriteRenderer* sr = other->GetComponent<SpriteRenderer>();
        if (!sr) continue;
        // Only a fighter in view sorts. The camera, the own sprite and the view are asked only
        // now: most fighters have nobody near to sort against, and the view's edges cost more
        // than the search.
        const MainCamera* cam = MainCamera::share();
        SpriteRenderer* own = body.Get();
        if (!cam || !own || !cam->isCameraShot(mTransform)) return;
        if (there.y < me.y)
            own->sortingOrder = sr->sortingOrder - 1;
        else if (there.y > me.y)
            own->sortingOrder = sr->sortingOrder + 1;
        return;
    }
}

void CheckOrder::CheckPos() {
    isGround = !CarrierJumping();
    const MainCamera* cam = MainCamera::share();
    Vector2 p = mTransform->position();
    const Vector2 before = p;
    if (p.y >= GameSetting::UpMaxPos) p.y = GameSetting::UpMaxPos;
    if (isPlayer) {
        const Animator* animator = animator_.Get();
        const bool idle = animator && animator->currentStateName() == "idle";
        if (cam && !idle) {
            float left = 0, right = 0;
            cam->currentPosEdgesX(left, right);
            if (p.x <= left)
                p.x = left;
            else if (p.x >= right)
                p.x = right;
        }
    } else {
        if (p.x <= -4)
            p.x = -4;
        else if (cam && p.x >= cam->rightPoint.x + 4)
            p.x = cam->rightPoint.x + 4;
    }
    if (isGround) {
        if (p.y >= GameSetting::UpPosY)
            p.y = GameSetting::UpPosY;
        else if (p.y <= GameSetting::BottomPosY)
            p.y = GameSetting::BottomPosY;
    }
    if (p != before) mTransform->SetPosition(p);
}
