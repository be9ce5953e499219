/*
 * Builds the battle background and tints it for a while on request. LayTiles is static: it finds
 * the scene's "Map" object, hangs the tiles under it and, if that object carries this component,
 * stores the sky in sky_. SetBgColor later reaches the same tiles as children of its own transform
 * and the sky through sky_, so it affects only what has been laid by then.
 */
#include "campaign/battle/Map.h"

#include <string>

#include "engine/core/Log.h"
#include "engine/core/Scene.h"
#include "engine/render/SpriteRenderer.h"
#include "foundation/SkyBackdrop.h"

void Map::Awake() { _share = this; }

void Map::LayTiles(const Template& mapTemplate, const std::vector<SpriteRef>& mapSprites, int32_t myMapId) {
    Scene* scene = Scene::current();
    GameObject* map = scene ? scene->Find("Map") : nullptr;
    if (!map) {
        Log::Warn("Map: no scene object \"Map\" to lay the background under");
        return;
    }
    if (!mapTemplate.build) {
        Log::Warn("Map: no tile template; the background stays empty");
        return;
    }
    if (myMapId < 0 || myMapId >= static_cast<int32_t>(mapSprites.size())) {
        Log::Warn("Map: mapId " + std::to_string(myMapId) + " is outside the " +
                  std::to_string(mapSprites.size()) + " background pictures");
        return;
    }
    const SpriteRef& picture = mapSprites[static_cast<size_t>(myMapId)];
    // Also keeps the width calculation below from dividing by zero.
    if (!picture || !picture->hasRegion() || picture->pixelsPerUnit <= 0) {
        Log::Warn("Map: background picture " + std::to_string(myMapId) + " has no size to lay tiles by");
        return;
    }
    // A region 1920 pixels wide at 100 pixels per unit gives 19.2 units, so tiles stand at x 0,
    // 19.2, 38.4 and so on.
    const float tileWidth = picture->width / picture->pixelsPerUnit;
    bool warned = false;
    // The list's size serves only as the number of tiles; each one shows the same chosen picture.
    for (size_t i = 0; i < mapSprites.size(); ++i) {
        GameObject* tile =
            scene->Instantiate(mapTemplate, {static_cast<float>(i) * tileWidth, 0}, 0, &map->transform);
        if (!tile) {
            Log::Warn("Map: tile template \"" + mapTemplate.path + "\" built nothing");
            // Leaves the whole method, so no sky is hung either.
            return;
        }
        auto* renderer = tile->GetComponent<SpriteRenderer>();
        if (!renderer) {
            if (!warned) Log::Warn("Map: tile template \"" + mapTemplate.path + "\" has no sprite renderer");
            // The same template would fail for every tile, so it is reported once. The tile itself
            // stays in place.
            warned = true;
            continue;
        }
        renderer->sprite = picture;
    }
    if (Map* self = map->GetComponent<Map>()) {
        const auto id = static_cast<size_t>(myMapId);
        // The sky list may be shorter than the picture list, so the index is checked against it
        // separately.
        if (id < self->skySprites.size() && self->skySprites[id])
            self->sky_ = SkyBackdrop::Hang(self->skySprites[id]);
    }
}

void Map::SetBgColor(Color c, float duraion) {
    Tint(c);
    StartCoroutine(RestoreAfter(duraion));
}

void Map::Tint(Color c) {
    // The sky is held by its own reference and tinted apart from the child tiles; with no sky hung
    // this is skipped.
    if (SpriteRenderer* sky = sky_.Get()) sky->color = c;
    for (Transform* child : transform->children())
        if (auto* renderer = child->gameObject->GetComponent<SpriteRenderer>()) renderer->color = c;
}

Routine Map::RestoreAfter(float seconds) {
    co_await WaitForSeconds{seconds};
    // Goes back to white, not to whatever colours the renderers had before the tint.
    Tint(Color::White());
}
