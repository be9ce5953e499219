#pragma once
#include <string>
#include <vector>

#include "engine/core/Math.h"
#include "engine/render/Sprite.h"

class Scene;
class Transform;

/// The pictures the campaign's menus and windows share: drawn button faces (the game writes their
/// captions), windows, and the backdrop every menu stands on.
namespace MenuArt {

inline constexpr const char* kBackground = "UI/menu/background";
inline constexpr const char* kRedButton = "UI/menu/button_red";
inline constexpr const char* kBlueButton = "UI/menu/button_blue";
inline constexpr const char* kGreenButton = "UI/menu/button_green";
inline constexpr const char* kSmallButton = "UI/menu/button_small";
inline constexpr const char* kSmallGreenButton = "UI/menu/button_green_small";
/// A wide button's face, and a small one's (design units, the drawings' sizes).
inline constexpr Vector2 kButtonSize{320, 96};
inline constexpr Vector2 kSmallButtonSize{200, 88};

/// A picture at its drawing's size in pixels.
SpriteRef Picture(const std::string& path, Vector2 size);
/// The grade pictures, indexed by grade (S first), 128 x 128.
std::vector<SpriteRef> GradePictures();
/// The menus' camera and a canvas covered by the backdrop; returns the canvas' transform.
Transform* MenuCanvas(Scene& scene);

}  // namespace MenuArt
