/*
 * Sorts a bomb into the far or near layer when it wakes, and on the "Breake" event plays its sound
 * and leaves an explosion in its place.
 */
#include "campaign/battle/Bomb.h"

#include "campaign/battle/GameManager2D.h"
#include "engine/core/Log.h"
#include "engine/core/Scene.h"
#include "engine/render/SpriteRenderer.h"

Bomb::Bomb() { Register("Breake", &Bomb::Breake); }

void Bomb::Awake() {
    mTransform = transform;
    _spriteRenderer = gameObject->GetComponent<SpriteRenderer>();
    if (_spriteRenderer)
        _spriteRenderer->SetSortingLayerName(mTransform->position().y > -0.9f ? "BackGround" : "ForeGround");
}

void Bomb::Breake() {
    GameManager2D::PlaySound(sound_bomb);
    if (!explosion.build) {
        Log::Warn("Bomb: \"" + gameObject->name + "\" has no explosion template");
    } else if (GameObject* blast = scene().Instantiate(explosion, mTransform->position(), 0)) {
        // The blast takes over the layer Awake chose: a bomb at y = -0.5 and its explosion both
        // draw in "BackGround".
        auto* renderer = blast->GetComponentInChildren<SpriteRenderer>();
        if (renderer && _spriteRenderer) renderer->sortingLayerID = _spriteRenderer->sortingLayerID;
    }
    // Set even when no explosion could be made.
    isBreak = true;
}
