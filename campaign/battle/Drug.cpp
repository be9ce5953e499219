/*
 * Lets the hero collect a potion from the floor. Awake disables the collider and schedules
 * AddCollider to enable it after pickDelay. From then on, touching the pick-up area sends the
 * picture towards the bag button, hands id to packWindow and destroys the pick-up object.
 */
#include "campaign/battle/Drug.h"

#include "campaign/battle/GameManager2D.h"
#include "campaign/battle/Tips.h"
#include "engine/core/Json.h"
#include "engine/core/Log.h"
#include "engine/core/Scene.h"
#include "engine/physics/BoxCollider2D.h"
#include "engine/render/SpriteRenderer.h"
#include "foundation/Tags.h"

Drug::Drug() { Register("AddCollider", &Drug::AddCollider); }

void Drug::Awake() {
    mTransform = transform;
    _spriteRenderer = gameObject->GetComponent<SpriteRenderer>();
    _boxCollider = gameObject->GetComponent<BoxCollider2D>();
    if (_spriteRenderer) _sprite = _spriteRenderer->sprite;
    if (!_boxCollider) {
        Log::Warn("Drug: \"" + gameObject->name + "\" has no box collider; it cannot be picked up");
        return;
    }
    _boxCollider->SetEnabled(false);
    Invoke("AddCollider", pickDelay);
}

void Drug::AddCollider() {
    if (_boxCollider) _boxCollider->SetEnabled(true);
}

void Drug::Update() {
    if (!_spriteRenderer) return;
    // Chosen again each frame because the potion may move: at y -0.5 it lies in the back layer, at
    // -0.7 in the front one.
    _spriteRenderer->SetSortingLayerName(mTransform->position().y >= -0.6f ? "BackGround" : "ForeGround");
    _spriteRenderer->sortingOrder = 3;
}

void Drug::OnTriggerEnter2D(Collider2D* other) {
    // The parent, when there is one, is the whole pick-up object, so destroying it takes this
    // child along.
    GameObject* owner = mTransform->parent() ? mTransform->parent()->gameObject : gameObject;
    // A potion already taken this step waits for its end-of-frame destruction.
    if (!other->gameObject->CompareTag(Tags::HeroPick) || owner->IsDestroying()) return;

    if (GameObject* button = scene().Find("Canvas/UI/btn_Shop"))
        Tips::DrawImage(_sprite, mTransform->position(), TweenType::ToTarget, &button->transform);
    else
        Log::Warn("Drug: no \"Canvas/UI/btn_Shop\" for the potion's picture to fly to");

    // The potion is destroyed below even if no bag answers, hence the warning that it is lost.
    if (!packWindow || !packWindow->CallMethod("PickItem", id))
        Log::Warn("Drug: no bag answers \"PickItem\"; potion " + std::to_string(id) + " is lost");

    scene().Destroy(owner);
    GameManager2D::PlaySound(sound);
}

void Drug::OnProbe(Json& out) {
    out["id"] = id;
    out["canPick"] = _boxCollider && _boxCollider->enabled();
}
