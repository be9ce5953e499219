#include "scenes/campaign/MenuArt.h"

#include "engine/core/Scene.h"
#include "engine/render/Camera.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "scenes/UiKit.h"

namespace MenuArt {

namespace {
// Captions take this share of the button's height.
constexpr float kCaptionShare = 0.36f;
}  // namespace

SpriteRef Picture(const std::string& path, Vector2 size) {
    return Sprite::Create(path, 0, 0, size.x, size.y);
}

Button* FaceButton(Scene& scene, const std::string& name, Transform* parent, Vector2 anchor, Vector2 position,
                   Vector2 size, const std::string& face, const std::string& caption,
                   std::function<void()> onClick) {
    Image* image =
        UiKit::Panel(scene, name, parent, anchor, position, size, Color::White(), Picture(face, size));
    auto* button = image->gameObject->AddComponent<Button>();
    button->targetGraphic = image;
    if (onClick) button->onClick.AddListener(std::move(onClick));
    if (!caption.empty()) {
        // The face's shadow takes its lowest few pixels: the caption sits a little above centre.
        Text* label = UiKit::Label(scene, "label", image->transform, {0.5f, 0.5f}, {0, 3}, size, caption,
                                   size.y * kCaptionShare);
        label->bold = true;
    }
    return button;
}

Transform* MenuCanvas(Scene& scene) {
    GameObject* cam = scene.CreateObject("Main Camera");
    cam->tag = "MainCamera";
    auto* camera = cam->AddComponent<Camera>();
    camera->orthographicSize = 2.4f;
    camera->backgroundColor = {0.07f, 0.06f, 0.12f, 1};
    GameObject* canvas = scene.CreateObject("Canvas");
    canvas->AddComponent<Canvas>();
    Transform* root = &canvas->transform;
    Image* backdrop = UiKit::Panel(scene, "background", root, {0.5f, 0.5f}, {0, 0}, {1280, 720},
                                   Color::White(), Picture(kBackground, {1280, 720}));
    backdrop->raycastTarget = false;
    return root;
}

}  // namespace MenuArt
