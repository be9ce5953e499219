/*
 * Hooks an animator's frame callback so that a frame path is turned into a sized sprite on first
 * use and put on the renderer.
 */
#include "scenes/campaign/ActorFrames.h"

#include <memory>
#include <string>
#include <unordered_map>

#include "engine/anim/Animator.h"
#include "engine/render/SpriteRenderer.h"

void ShowFramesAtSize(Animator* animator, SpriteRenderer* renderer, float width, float height) {
    auto cache = std::make_shared<std::unordered_map<std::string, SpriteRef>>();
    Weak<SpriteRenderer> target(renderer);
    animator->onFrame = [cache, target, width, height](const std::string& path) {
        SpriteRenderer* r = target.Get();
        if (!r) return;
        if (path.empty()) {
            r->sprite = nullptr;
            return;
        }
        // The lookup inserts an empty entry for a new path, which the next line then fills.
        SpriteRef& sprite = (*cache)[path];
        if (!sprite) sprite = Sprite::Create(path, 0, 0, width, height, {0.5f, 0});
        r->sprite = sprite;
    };
}
