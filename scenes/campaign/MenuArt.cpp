/*
 * Makes the sprites the menus share and the common base of a menu screen: a camera and a canvas
 * with the backdrop on it. Callers parent their widgets to the transform that MenuCanvas returns.
 */
#include "scenes/campaign/MenuArt.h"

#include "engine/core/Scene.h"
#include "engine/render/Camera.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "scenes/ui/UiKit.h"

namespace MenuArt {

SpriteRef Picture(const std::string& path, Vector2 size) {
    return Sprite::Create(path, 0, 0, size.x, size.y);
}

std::vector<SpriteRef> GradePictures() {
    std::vector<SpriteRef> pictures;
    // This order fixes the indices: S is 0 and D is 4.
    for (const char* grade : {"S", "A", "B", "C", "D"})
        pictures.push_back(Picture(std::string("UI/grade/") + grade, {128, 128}));
    return pictures;
}

Transform* MenuCanvas(Scene& scene) {
    GameObject* cam = scene.CreateObject("Main Camera");
    cam->tag = "MainCamera";
    auto* camera = cam->AddComponent<Camera>();
    // Half the view's height, so the camera sees 4.8 units from top to bottom.
    camera->orthographicSize = 2.4f;
    camera->backgroundColor = {0.07f, 0.06f, 0.12f, 1};
    GameObject* canvas = scene.CreateObject("Canvas");
    canvas->AddComponent<Canvas>();
    Transform* root = &canvas->transform;
    // Made first under the canvas, so widgets added later are drawn over it.
    Image* backdrop = UiKit::Panel(scene, {.name = "background",
                                           .parent = root,
                                           .size = {1280, 720},
                                           .sprite = Picture(kBackground, {1280, 720})});
    // It covers the whole canvas and must not take presses.
    backdrop->raycastTarget = false;
    return root;
}

}  // namespace MenuArt
