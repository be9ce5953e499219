/*
 * Builds shared sprites from a path, region, pivot and scale, and derives a short name from the
 * path.
 */
#include "engine/render/Sprite.h"

std::string Sprite::name() const {
    size_t slash = texture.find_last_of("/\\");
    std::string last = slash == std::string::npos ? texture : texture.substr(slash + 1);
    size_t dot = last.find_last_of('.');
    // Only the last extension goes: "idle.0.png" gives "idle.0", while a leading dot is kept as
    // part of the name.
    return dot == std::string::npos || dot == 0 ? last : last.substr(0, dot);
}

SpriteRef Sprite::Create(std::string texture, Vector2 pivot, float pixelsPerUnit) {
    // A zero-sized region makes hasRegion false, which selects the whole picture.
    return Create(std::move(texture), 0, 0, 0, 0, pivot, pixelsPerUnit);
}

SpriteRef Sprite::Create(std::string texture, float x, float y, float width, float height, Vector2 pivot,
                         float pixelsPerUnit) {
    auto sprite = std::make_shared<Sprite>();
    sprite->texture = std::move(texture);
    sprite->x = x;
    sprite->y = y;
    sprite->width = width;
    sprite->height = height;
    sprite->pivot = pivot;
    // Drawing divides by this value, so zero and negative scales fall back to 100.
    sprite->pixelsPerUnit = pixelsPerUnit > 0 ? pixelsPerUnit : 100;
    return sprite;
}
