#include "scenes/StandInScreens.h"

#include <algorithm>

#include "engine/core/Component.h"
#include "engine/core/Scene.h"
#include "engine/core/SceneManager.h"
#include "engine/input/Input.h"
#include "engine/render/Camera.h"
#include "engine/ui/Canvas.h"
#include "foundation/GameSetting.h"
#include "scenes/ui/UiKit.h"

namespace {

constexpr int kBattleScene = 3;
constexpr int kFirstFightLevel = 1;  // level 0 opens with the tutorial, which comes with its screen
constexpr int kLastLevel = 11;

// The level after the one last finished.
int NextLevel() { return std::clamp(GameSetting::passLevelId + 1, kFirstFightLevel, kLastLevel); }

void Fight() {
    GameSetting::curLevelId = NextLevel();
    SceneManager::LoadScene(kBattleScene);
}

class FightKey : public Component {
public:
    void Update() override {
        if (Input::GetKeyDown(KeyCode::Return) || Input::GetKeyDown(KeyCode::Space)) Fight();
    }
};

class LoadNext : public Component {
public:
    void Start() override { SceneManager::LoadScene(GameSetting::NextSceneId); }
};

void Camera2D(Scene& scene) {
    GameObject* cam = scene.CreateObject("Main Camera");
    cam->tag = "MainCamera";
    auto* camera = cam->AddComponent<Camera>();
    camera->orthographicSize = 2.4f;
    camera->backgroundColor = {0.12f, 0.1f, 0.16f, 1};
}

}  // namespace

namespace StandInScreens {

void BuildTitle(Scene& scene, const std::string& title, bool campaignFight) {
    using namespace UiKit;
    Camera2D(scene);
    GameObject* canvas = scene.CreateObject("Canvas");
    canvas->AddComponent<Canvas>();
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
    if (!campaignFight) {
        Label(scene, {.name = "note",
                      .parent = root,
                      .position = {0, -60},
                      .size = {900, 60},
                      .text = "This mode is on its way.",
                      .fontSize = 30});
        return;
    }
    const std::string caption = "Fight level " + std::to_string(NextLevel());
    LabelButton(scene, {.name = "btn_fight",
                        .parent = root,
                        .position = {0, -80},
                        .size = {360, 100},
                        .color = {0.82f, 0.26f, 0.2f, 1},
                        .caption = caption,
                        .onClick = Fight});
    Label(scene, {.name = "hint",
                  .parent = root,
                  .anchor = {0.5f, 0},
                  .position = {0, 60},
                  .size = {1000, 40},
                  .text = "Move: arrows or WASD   Attack: J   Skills: U I O   (Enter to fight)",
                  .fontSize = 24});
    canvas->AddComponent<FightKey>();
}

void BuildLoading(Scene& scene) {
    Camera2D(scene);
    scene.CreateObject("Loading")->AddComponent<LoadNext>();
}

}  // namespace StandInScreens
