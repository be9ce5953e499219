/*
 * Lays out the arena's background once at Start and tints it on request. Create picks one picture
 * index from the current level and uses it for the pieces and for the sky. The renderers it
 * collects are the ones SetColor and ResetColor later paint, with isFading guarding the time
 * between the two.
 */
#include "championship/SP_MapManager.h"

#include <algorithm>

#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/render/SpriteRenderer.h"
#include "foundation/SP_GameSetting.h"
#include "foundation/SkyBackdrop.h"

namespace {
// Two rungs of the ladder share a picture.
constexpr int kRungsPerPicture = 2;
}  // namespace

SP_MapManager::SP_MapManager() { Register("ResetColor", &SP_MapManager::ResetColor); }

void SP_MapManager::Awake() { share = this; }

void SP_MapManager::Start() { Create(); }

void SP_MapManager::Create() {
    // Must come before the clamp: with no pictures its upper bound would be -1, below the lower
    // one.
    if (!mapTemplate.build || mapSprites.empty()) return;
    // Level 5 gives 5 / 2 = 2, the third picture; with three pictures level 9 gives 4, held down
    // to 2.
    const int k =
        std::clamp(SP_GameSetting::curLevelId / kRungsPerPicture, 0, static_cast<int>(mapSprites.size()) - 1);
    for (int i = 0; i < mapCount; ++i) {
        // With the default width the two pieces stand at x = 0 and 8.53.
        GameObject* piece = scene().Instantiate(mapTemplate, {static_cast<float>(i) * posX_Rate, 0});
        if (!piece) continue;
        piece->transform.SetParent(transform);
        if (SpriteRenderer* sr = piece->GetComponent<SpriteRenderer>()) {
            sr->sprite = mapSprites[static_cast<size_t>(k)];
            mapList.emplace_back(sr);
        }
    }
    // The sky list may be shorter than the picture list, so the index is checked again.
    if (static_cast<size_t>(k) < skySprites.size() && skySprites[static_cast<size_t>(k)])
        sky_ = SkyBackdrop::Hang(skySprites[static_cast<size_t>(k)]);
}

void SP_MapManager::SetColor(Color _c, float wait) {
    // A call during a tint is dropped whole: the first colour and its wait stay in force.
    if (isFading) return;
    isFading = true;
    for (const Weak<SpriteRenderer>& piece : mapList)
        if (SpriteRenderer* sr = piece.Get()) sr->color = _c;
    if (SpriteRenderer* sky = sky_.Get()) sky->color = _c;
    // Looked up by the name registered in the constructor.
    Invoke("ResetColor", wait);
}

void SP_MapManager::ResetColor() {
    for (const Weak<SpriteRenderer>& piece : mapList)
        if (SpriteRenderer* sr = piece.Get()) sr->color = Color::White();
    if (SpriteRenderer* sky = sky_.Get()) sky->color = Color::White();
    isFading = false;
}
