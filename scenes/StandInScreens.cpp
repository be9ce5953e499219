/*
 * Builds a placeholder screen wholly in code: a camera that supplies the background colour, then a
 * canvas with three lines of text, of which only the middle one changes from screen to screen.
 */
#include "scenes/StandInScreens.h"

#include "engine/core/Scene.h"
#include "engine/render/Camera.h"
#include "engine/ui/Canvas.h"
#include "scenes/ui/UiKit.h"

namespace {

void Camera2D(Scene& scene) {
    GameObject* cam = scene.CreateObject("Main Camera");
    cam->tag = "MainCamera";
    auto* camera = cam->AddComponent<Camera>();
    camera->orthographicSize = 2.4f;
    camera->backgroundColor = {0.12f, 0.1f, 0.16f, 1};
}

}  // namespace

namespace StandInScreens {

// `title` fills the smaller second line; the large first line is fixed. Label here is the one from
// scenes/ui/UiKit.h, which takes a description with named fields, not the positional one in
// scenes/UiKit.h.
void BuildTitle(Scene& scene, const std::string& title) {
    using namespace UiKit;
    Camera2D(scene);
    GameObject* canvas = scene.CreateObject("Canvas");
    canvas->AddComponent<Canvas>();
    // The labels hang directly under the canvas, so it has to be created before them.
    Transform* root = &canvas->transform;
    Text* name = Label(scene, {.name = "title",
                               .parent = root,
                               .position = {0, 160},
                               .size = {900, 140},
                               .text = "brawl",
                               .fontSize = 110});
    name->bold = true;
    name->color = {1, 0.84f, 0.25f, 1};
    Label(scene, {.name = "subtitle",
                  .parent = root,
                  .position = {0, 60},
                  .size = {900, 60},
                  .text = title,
                  .fontSize = 36});
    Label(scene, {.name = "note",
                  .parent = root,
                  .position = {0, -60},
                  .size = {900, 60},
                  .text = "This mode is on its way.",
                  .fontSize = 30});
}

}  // namespace StandInScreens
