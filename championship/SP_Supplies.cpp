/*
 * Lets a pickup heal whoever steps on it, then removes it. A touching leg collider is kept in
 * curCollider, and the matching Supply method climbs from it to the parent object, which carries
 * the health. Being used up and running out of time both end in DestroyThis.
 */
#include "championship/SP_Supplies.h"

#include "championship/SP_BossAI.h"
#include "championship/SP_ItemManager.h"
#include "championship/SP_PlayerData.h"
#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/physics/Collider2D.h"
#include "engine/render/SpriteRenderer.h"
#include "foundation/SP_Tags.h"

SP_Supplies::SP_Supplies() { Register("DestroyThis", &SP_Supplies::DestroyThis); }

void SP_Supplies::OnEnable() {
    // A supply shown again drops the old countdown, which would otherwise remove it too early.
    CancelInvoke("DestroyThis");
    Invoke("DestroyThis", lifeTime);
}

void SP_Supplies::SetLayer(SP_ItemLayer layer) {
    itemLayer = layer;
    Transform* picture = transform->Find("supplies");
    SpriteRenderer* sr = picture ? picture->gameObject->GetComponent<SpriteRenderer>() : nullptr;
    if (sr) sr->SetSortingLayerName(layer == SP_ItemLayer::BackGround ? "BackGround" : "ForeGround");
}

void SP_Supplies::OnTriggerEnter2D(Collider2D* other) {
    // Two feet can touch in the same step; once the first has destroyed the supply, this check
    // keeps it from healing twice.
    if (!other || !gameObject->activeInHierarchy() || gameObject->IsDestroying()) return;
    if (other->gameObject->tag == SP_Tags::Player_Leg) {
        curCollider = other;
        SupplyToPlayer();
    } else if (other->gameObject->tag == SP_Tags::Enemy_Leg) {
        curCollider = other;
        SupplyToEnemy();
    }
}

void SP_Supplies::SupplyToPlayer() {
    const Collider2D* feet = curCollider.Get();
    Transform* owner = feet ? feet->transform->parent() : nullptr;
    if (SP_PlayerData* data = owner ? owner->gameObject->GetComponent<SP_PlayerData>() : nullptr)
        data->AddHP(static_cast<int32_t>(type));
    // Runs even when the parent has no SP_PlayerData: the touch uses the supply up without
    // healing.
    DestroyThis();
}

void SP_Supplies::SupplyToEnemy() {
    const Collider2D* feet = curCollider.Get();
    Transform* owner = feet ? feet->transform->parent() : nullptr;
    if (SP_BossAI* boss = owner ? owner->gameObject->GetComponent<SP_BossAI>() : nullptr)
        boss->AddHP(static_cast<int32_t>(type));
    DestroyThis();
}

void SP_Supplies::DestroyThis() {
    if (SP_ItemManager* items = SP_ItemManager::share.Get()) items->RemoveSupplies(gameObject);
    scene().Destroy(gameObject);
}
