/*
 * Runs a cask from its first blow to the item it leaves behind. Start enters it in the item
 * manager's list and picks a drawing layer from its height; Breake only switches the animator on,
 * and the registered methods ResetPos and DestroyThis do the rest when they are called by name.
 * The layer set in Start matters later, since ResetPos reads the lane back from it.
 */
#include "campaign/battle/Casks.h"

#include <string>

#include "campaign/battle/ItemManager.h"
#include "engine/anim/Animator.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/Json.h"
#include "engine/core/Log.h"
#include "engine/core/Scene.h"
#include "engine/physics/BoxCollider2D.h"
#include "engine/render/SpriteRenderer.h"

namespace {
// The lanes of casks drawn far ("BackGround") and near ("ForeGround"), world y.
constexpr float kFarLaneY = -0.8f;
constexpr float kNearLaneY = -2.1f;
}  // namespace

Casks::Casks() {
    Register("DestroyThis", &Casks::DestroyThis);
    Register("ResetPos", &Casks::ResetPos);
}

void Casks::Awake() {
    mTransform = transform;
    _animator = gameObject->GetComponent<Animator>();
    _boxCollider = gameObject->GetComponent<BoxCollider2D>();
    if (!_audioSource) _audioSource = gameObject->GetComponent<AudioSource>();
}

void Casks::Start() {
    if (ItemManager::share)
        ItemManager::share->AddCasksList(this);
    else
        Log::Warn("Casks: no item manager; \"" + gameObject->name + "\" cannot be reached by blows");

    const float y = mTransform->position().y;
    for (Transform* child : mTransform->children()) {
        auto* renderer = child->gameObject->GetComponent<SpriteRenderer>();
        if (!renderer) continue;
        // Between -2 and -0.7 neither case applies, so a cask at y = -1.5 keeps the layer it was
        // made with.
        if (y <= -2)
            renderer->SetSortingLayerName("ForeGround");
        else if (y >= -0.7f)
            renderer->SetSortingLayerName("BackGround");
    }
}

void Casks::Breake() {
    // A second blow during the break would otherwise start the sound again.
    if (isBreake) return;
    isBreake = true;
    if (_animator)
        _animator->SetEnabled(true);
    else
        Log::Warn("Casks: \"" + gameObject->name + "\" has no animation to break with");
    if (_audioSource) _audioSource->Play();
}

void Casks::DestroyThis() {
    // Destroying an object does not remove it at once, so a repeated call can still arrive;
    // without this check it would drop a second item.
    if (gameObject->IsDestroying()) return;
    if (ItemManager::share)
        ItemManager::share->SpawnRandomItem(mTransform->position(), true);
    else
        Log::Warn("Casks: no item manager; \"" + gameObject->name + "\" drops nothing");
    if (_animator) scene().Destroy(_animator);
    if (_boxCollider) scene().Destroy(_boxCollider);
    scene().Destroy(gameObject);
}

void Casks::ResetPos() {
    if (mTransform->childCount() == 0) {
        Log::Warn("Casks: \"" + gameObject->name + "\" has no child to choose its lane by");
        return;
    }
    // A cask drawn with the actors (between the far and the near edge) already stands on its
    // lane: sending it to the near lane would drop it, and its item, below the floor band.
    auto* first = mTransform->GetChild(0)->gameObject->GetComponent<SpriteRenderer>();
    // Read from the first child, one of those Start sorted. A cask at y = -0.5 was put in
    // "BackGround" and moves to -0.8; one at -2.4 was put in "ForeGround" and moves to -2.1.
    const std::string layer = first ? first->sortingLayerName() : std::string();
    if (layer == "BackGround")
        mTransform->SetPosition({mTransform->position().x, kFarLaneY});
    else if (layer != "Default")
        mTransform->SetPosition({mTransform->position().x, kNearLaneY});
}

void Casks::OnProbe(Json& out) {
    out["isBreake"] = isBreake;
    out["x"] = mTransform->position().x;
    out["y"] = mTransform->position().y;
}
