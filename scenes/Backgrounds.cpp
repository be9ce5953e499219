#include "scenes/Backgrounds.h"

#include <string>

namespace {
constexpr int kPictures = 3;
// Pixels: a piece is laid every picture width apart; a sky covers the widest framing of a view.
constexpr float kPictureWidth = 853, kPictureHeight = 480;
constexpr float kSkyWidth = 960, kSkyHeight = 540;
// The pictures whose sky is drawn on its own.
constexpr int kNight = 2;
}  // namespace

std::vector<SpriteRef> BackgroundPictures() {
    std::vector<SpriteRef> out;
    for (int i = 0; i < kPictures; ++i)
        out.push_back(
            Sprite::Create("Sprites/map/map" + std::to_string(i), 0, 0, kPictureWidth, kPictureHeight));
    return out;
}

std::vector<SpriteRef> BackgroundSkies() {
    std::vector<SpriteRef> out(kPictures);
    out[kNight] = Sprite::Create("Sprites/map/sky" + std::to_string(kNight), 0, 0, kSkyWidth, kSkyHeight);
    return out;
}
