/*
 * Turns contact with the hero's pick-up area into money, a sound and the coin's removal.
 * Destruction waits for the end of the frame, so the IsDestroying check keeps a second contact in
 * the same step from paying twice.
 */
#include "campaign/battle/Coin.h"

#include "campaign/battle/GameManager2D.h"
#include "engine/core/Json.h"
#include "engine/core/Log.h"
#include "engine/core/Scene.h"
#include "engine/physics/Collider2D.h"
#include "foundation/Tags.h"

void Coin::OnTriggerEnter2D(Collider2D* other) {
    // A coin already taken this step waits for its end-of-frame destruction.
    if (!other->gameObject->CompareTag(Tags::HeroPick) || gameObject->IsDestroying()) return;
    if (GameManager2D::share)
        GameManager2D::share->AddMoney(addValue);
    else
        Log::Warn("Coin: no battle manager to add " + std::to_string(addValue) + " coins to");
    GameManager2D::PlaySound(sound);
    scene().Destroy(gameObject);
}

void Coin::OnProbe(Json& out) {
    out["addValue"] = addValue;
    out["x"] = transform->position().x;
    out["y"] = transform->position().y;
}
