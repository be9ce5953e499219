/*
 * Keeps a character inside the arena and sorts its sprite against a neighbour. Start caches the
 * components of its own object, and Update does the rest every frame: it sorts depth while the
 * camera sees the object, refreshes isGround, then clamps y and x on a local copy of the position.
 * The isJump flag of the fighter or boss decides whether y is clamped, and the live camera
 * supplies the x limits.
 */
#include "championship/SP_CheckPos.h"

#include "championship/SP_BossAI.h"
#include "championship/SP_CharacterManager.h"
#include "championship/SP_MainCamera.h"
#include "championship/SP_PlayerMove.h"
#include "engine/core/GameObject.h"
#include "engine/render/SpriteRenderer.h"
#include "foundation/SP_GameSetting.h"
#include "foundation/SP_Tags.h"

namespace {
// Characters closer than this in the x-y plane are drawn by their depth, world units.
constexpr float kOverlap = 1;
}  // namespace

void SP_CheckPos::Start() {
    body = gameObject->GetComponent<SpriteRenderer>();
    isPlayer = gameObject->tag == SP_Tags::Player;
    _playerMove = gameObject->GetComponent<SP_PlayerMove>();
    _enemy = gameObject->GetComponent<SP_BossAI>();
}

// An object with neither mover counts as grounded, so its y stays clamped.
bool SP_CheckPos::InHop() const {
    if (const SP_PlayerMove* move = _playerMove.Get()) return move->isJump;
    if (const SP_BossAI* boss = _enemy.Get()) return boss->isJump;
    return false;
}

void SP_CheckPos::Update() {
    const SP_MainCamera* camera = SP_MainCamera::share.Get();
    if (camera && camera->isCameraShot(transform)) CheckOverlap();
    Vector2 pos = transform->position();
    isGround = !InHop();
    if (isGround) {
        if (pos.y >= SP_GameSetting::UpPosY)
            pos.y = SP_GameSetting::UpPosY;
        else if (pos.y <= SP_GameSetting::BottomPosY)
            pos.y = SP_GameSetting::BottomPosY;
    }
    // With the default end points 0 and 8.54, a fighter is held to -4..12.54 and a boss to
    // -7..15.54.
    if (camera) {
        const float margin = isPlayer ? playerMargin : bossMargin;
        const float left = camera->leftPoint.x - margin, right = camera->rightPoint.x + margin;
        if (pos.x <= left)
            pos.x = left;
        else if (pos.x >= right)
            pos.x = right;
    }
    if (pos != transform->position()) transform->SetPosition(pos);
}

void SP_CheckPos::CheckOverlap() {
    SpriteRenderer* mine = body.Get();
    const SP_CharacterManager* registry = SP_CharacterManager::share.Get();
    if (!mine || !registry) return;
    const Vector2 me = transform->position();
    for (const Weak<GameObject>& entry : registry->characterList) {
        const GameObject* other = entry.Get();
        if (!other) return;
        if (other == gameObject) continue;
        const Vector2 at = other->transform.position();
        const SpriteRenderer* theirs = other->GetComponent<SpriteRenderer>();
        if (Vector2::Distance(me, at) >= kOverlap || !theirs) continue;
        // The lower character is drawn in front: beside a neighbour of order 5, the higher one
        // takes 4 and the lower one 6. Equal y leaves the order alone.
        if (at.y < me.y)
            mine->sortingOrder = theirs->sortingOrder - 1;
        else if (at.y > me.y)
            mine->sortingOrder = theirs->sortingOrder + 1;
        return;
    }
}
