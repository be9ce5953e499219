#include "scenes/campaign/MenuScenes.h"

#include <string>

#include "campaign/menus/Loading.h"
#include "campaign/menus/RoadAutoPlayer.h"
#include "campaign/menus/SelectManager.h"
#include "campaign/menus/StartScene.h"
#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/Scene.h"
#include "engine/core/SceneManager.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectMask2D.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "engine/ui/Toggle.h"
#include "engine/ui/ToggleGroup.h"
#include "foundation/CampaignScenes.h"
#include "foundation/GameSetting.h"
#include "foundation/LevelEvent.h"
#include "scenes/UiKit.h"
#include "scenes/campaign/MenuArt.h"

namespace {

using namespace UiKit;
using namespace MenuArt;

constexpr Vector2 kCentre{0.5f, 0.5f}, kTop{0.5f, 1}, kTopRight{1, 1}, kBottom{0.5f, 0};
constexpr Vector2 kBottomLeft{0, 0}, kBottomRight{1, 0};
constexpr Color kGold{1, 0.84f, 0.25f, 1};
constexpr Color kClear{1, 1, 1, 0};

// The level select's strip: this many level buttons, three to a 480-unit page, 150 units apart.
constexpr int kLevelCount = 12;
constexpr int kLevelsPerPage = 3;
constexpr float kPageWidth = 480;
constexpr float kLevelSpacing = 150;
constexpr Vector2 kLevelSize{140, 140};
constexpr Vector2 kGradeSize{64, 64};

AudioSource* Music(GameObject* on) {
    auto* music = on->AddComponent<AudioSource>();
    music->clip = AudioClip::Load("Music/start");
    music->loop = true;
    music->volume = 0.6f;
    return music;
}

// The --autoplay bot presses through the menus like a player.
void AddBot(Scene& scene) {
    if (GameSetting::autoPlayMenus) scene.CreateObject("RoadAutoPlayer")->AddComponent<RoadAutoPlayer>();
}

// The start screen of another mode; it is built by that mode's own scenes.
void OpenMode(GameMode mode) {
    SceneManager::Get().SetMode(mode);
    SceneManager::LoadScene(0);
}

}  // namespace

void BuildStartScene(Scene& scene) {
    Transform* root = MenuCanvas(scene);
    // The host's answers are delivered to the object of this name.
    GameObject* host = scene.CreateObject("StartScene", root);
    host->AddComponent<RectTransform>();
    Music(host);
    auto* start = host->AddComponent<StartScene>();

    Image* title = Panel(scene, "title", root, kTop, {0, -140}, {640, 200}, Color::White(),
                         Picture("UI/menu/title", {640, 200}));
    title->raycastTarget = false;
    auto call = [](void (StartScene::*method)()) {
        return [method] {
            if (GameObject* go = Scene::current()->Find("StartScene"))
                if (auto* s = go->GetComponent<StartScene>()) (s->*method)();
        };
    };
    FaceButton(scene, "btn_start", root, kCentre, {0, 10}, kButtonSize, kRedButton, "Campaign",
               call(&StartScene::OnStartClick));
    FaceButton(scene, "btn_championship", root, kCentre, {-180, -110}, kButtonSize, kBlueButton,
               "Championship", [] { OpenMode(GameMode::Championship); });
    FaceButton(scene, "btn_classic", root, kCentre, {180, -110}, kButtonSize, kBlueButton, "Classic",
               [] { OpenMode(GameMode::Classic); });
    FaceButton(scene, "btn_more", root, kBottomLeft, {130, 70}, kSmallButtonSize, kSmallGreenButton, "More",
               call(&StartScene::OnMoreClick));
    FaceButton(scene, "btn_exit", root, kBottomRight, {-130, 70}, kSmallButtonSize, kSmallButton, "Exit",
               call(&StartScene::OnExitClick));
    Button* music = FaceButton(scene, "btn_music", root, kTopRight, {-70, -64}, {88, 88}, "UI/toggle_open",
                               "", call(&StartScene::OnMusicClick));
    start->musicButton = music->gameObject->GetComponent<Image>();
    start->musicOpen = Picture("UI/toggle_open", {88, 88});
    start->musicClose = Picture("UI/toggle_close", {88, 88});
    Label(scene, "hint", root, kBottom, {0, 40}, {700, 40},
          "Move: arrows or WASD   Attack: J   Skills: U I O", 24);
    AddBot(scene);
}

void BuildLevelSelectScene(Scene& scene) {
    Transform* root = MenuCanvas(scene);
    Text* heading = Label(scene, "heading", root, kTop, {0, -70}, {700, 70}, "Choose a level", 48);
    heading->bold = true;
    heading->color = kGold;

    // The window onto the strip shows one page; it takes the swipes that turn pages.
    Image* window = Panel(scene, "Levels", root, kCentre, {0, 20}, {kPageWidth, 260}, kClear);
    window->gameObject->AddComponent<RectMask2D>();
    auto* select = window->gameObject->AddComponent<SelectManager>();
    select->_audioSource = Music(window->gameObject);
    RectTransform* strip = UiKit::Rect(scene, "Strip", window->transform, kCentre, {0, 0}, {kPageWidth, 260});
    select->rect = strip;
    select->sprite_levelUnLock = Picture("UI/select/level_open", kLevelSize);
    select->sprite_levelLock = Picture("UI/select/level_lock", kLevelSize);
    for (const char* grade : {"S", "A", "B", "C", "D"})
        select->sprites_score.push_back(Picture(std::string("UI/grade/") + grade, {128, 128}));
    for (int i = 0; i < kLevelCount; ++i) {
        const int page = i / kLevelsPerPage, slot = i % kLevelsPerPage;
        const Vector2 at{page * kPageWidth + (slot - 1) * kLevelSpacing, 10};
        Image* face = Panel(scene, "Level" + std::to_string(i), strip->transform, kCentre, at, kLevelSize,
                            Color::White(), select->sprite_levelUnLock);
        auto* button = face->gameObject->AddComponent<Button>();
        button->targetGraphic = face;
        auto* event = face->gameObject->AddComponent<LevelEvent>();
        Weak<LevelEvent> weak = event;
        button->onClick.AddListener([weak] {
            if (LevelEvent* e = weak.Get()) e->OnClick();
        });
        Text* number =
            Label(scene, "number", face->transform, kCentre, {0, 4}, {120, 80}, std::to_string(i + 1), 56);
        number->bold = true;
        Image* grade =
            Panel(scene, "score", face->transform, kBottomRight, {-8, 8}, kGradeSize, Color::White());
        grade->raycastTarget = false;
        select->btns_level.push_back(face);
        select->scores.push_back(grade);
    }

    Weak<SelectManager> manager = select;
    auto call = [manager](void (SelectManager::*method)()) {
        return [manager, method] {
            if (SelectManager* m = manager.Get()) (m->*method)();
        };
    };
    select->btns_arrow[0] = FaceButton(scene, "btn_back", root, kCentre, {-330, 20}, {96, 96},
                                       "UI/select/arrow_back", "", call(&SelectManager::OnBackClick))
                                ->gameObject;
    select->btns_arrow[1] = FaceButton(scene, "btn_next", root, kCentre, {330, 20}, {96, 96},
                                       "UI/select/arrow_next", "", call(&SelectManager::OnNextClick))
                                ->gameObject;

    RectTransform* dots = UiKit::Rect(scene, "Pages", root, kCentre, {0, -150}, {200, 40});
    auto* group = dots->gameObject->AddComponent<ToggleGroup>();
    for (int page = 0; page < 4; ++page) {
        Image* dot =
            Panel(scene, "dot" + std::to_string(page), dots->transform, kCentre, {(page - 1.5f) * 44, 0},
                  {32, 32}, Color::White(), Picture("UI/select/dot_off", {32, 32}));
        Image* lit = Panel(scene, "on", dot->transform, kCentre, {0, 0}, {32, 32}, Color::White(),
                           Picture("UI/select/dot_on", {32, 32}));
        lit->raycastTarget = false;
        dot->raycastTarget = false;  // the dots show the page; the arrows and swipes turn it
        auto* toggle = dot->gameObject->AddComponent<Toggle>();
        toggle->graphic = lit;
        toggle->SetGroup(group);
        select->toggles_point.push_back(toggle);
    }

    Button* more = FaceButton(scene, "btn_more", root, kBottomRight, {-130, 70}, kSmallButtonSize,
                              kSmallButton, "More", call(&SelectManager::OnMoreClick));
    more->SetInteractable(false);
    select->btn_more = more;
    select->sprite_more = Picture("UI/select/more", kSmallButtonSize);
    FaceButton(scene, "btn_home", root, kBottomLeft, {130, 70}, kSmallButtonSize, kSmallButton, "Back",
               [] { SceneManager::LoadScene(CampaignScenes::Start); });
    AddBot(scene);
}

void BuildLoadingScene(Scene& scene) {
    Transform* root = MenuCanvas(scene);
    GameObject* screen = scene.CreateObject("Loading", root);
    screen->AddComponent<RectTransform>();
    auto* loading = screen->AddComponent<Loading>();

    Image* frame = Panel(scene, "bar", root, kCentre, {0, -120}, {680, 56}, Color::White(),
                         Picture("UI/loading/bar_frame", {680, 56}));
    frame->raycastTarget = false;
    Image* fill = Panel(scene, "fill", frame->transform, kCentre, {0, 2}, {652, 30}, Color::White(),
                        Picture("UI/loading/bar_fill", {652, 30}));
    fill->type = Image::Type::Filled;
    fill->fillMethod = Image::FillMethod::Horizontal;
    fill->fillAmount = 0;
    fill->raycastTarget = false;
    auto* bar = frame->gameObject->AddComponent<Slider>();
    bar->SetInteractable(false);  // it shows the load; nobody drags it
    Weak<Image> shown = fill;
    bar->onValueChanged.AddListener([shown](float value) {
        if (Image* f = shown.Get()) f->fillAmount = value;
    });
    loading->processBar = bar;
    Text* text =
        Label(scene, "loadingText", root, kCentre, {0, -60}, {400, 60}, "Loading", 40, TextAlign::Left);
    text->rectTransform()->SetAnchoredPosition({90, -60});
    loading->loadingText = text;
}
