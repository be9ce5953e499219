/*
 * Creates a sprite object as a child of the main camera, so the sky travels with the view and
 * needs no update code.
 */
#include "foundation/SkyBackdrop.h"

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Scene.h"
#include "engine/render/Camera.h"
#include "engine/render/SpriteRenderer.h"

SpriteRenderer* SkyBackdrop::Hang(const SpriteRef& sky) {
    Camera* camera = Camera::main();
    Scene* scene = Scene::current();
    // Checked before anything is created, so a failed call leaves no half-built object; callers
    // must expect nullptr.
    if (!sky || !camera || !scene) {
        Log::Warn("SkyBackdrop: no sky picture or no main camera; the background shows no sky of its own");
        return nullptr;
    }
    GameObject* go = scene->CreateObject("Sky", &camera->gameObject->transform);
    auto* renderer = go->AddComponent<SpriteRenderer>();
    renderer->sprite = sky;
    renderer->SetSortingLayerName("BackGround");
    renderer->sortingOrder = kSortingOrder;
    return renderer;
}
