#pragma once
#include <vector>

#include "engine/render/Sprite.h"

/// The background pictures the battles and the arena are laid from ("Sprites/map/map" + n), in
/// the order a level's or a rung's picture number picks them, and the sky behind each: an empty
/// entry where the picture draws its own sky. A night picture leaves its sky to
/// "Sprites/map/sky" + n, so its moon shows once however the pieces are laid.
std::vector<SpriteRef> BackgroundPictures();
std::vector<SpriteRef> BackgroundSkies();
