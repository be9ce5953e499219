#include "scenes/championship/ArenaScene.h"

#include <algorithm>
#include <string>

#include "championship/SP_BossManager.h"
#include "championship/SP_CharacterManager.h"
#include "championship/SP_GameManager.h"
#include "championship/SP_GameResult.h"
#include "championship/SP_PlayerButton.h"
#include "championship/SP_PlayerData.h"
#include "championship/SP_SkillButton.h"
#include "championship/SP_SpawnManager.h"
#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/Log.h"
#include "engine/core/Scene.h"
#include "engine/joystick/VirtualJoystick.h"
#include "engine/pool/SpawnPool.h"
#include "engine/render/Camera.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/resources/Resources.h"
#include "engine/tween/Ease.h"
#include "engine/tween/TweenScale.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "foundation/SP_GameSetting.h"
#include "scenes/championship/ArenaBossTemplates.h"
#include "scenes/championship/FighterTemplates.h"
#include "scenes/ui/UiKit.h"

namespace {

using namespace UiKit;

constexpr Vector2 kTopLeft{0, 1}, kTop{0.5f, 1}, kTopRight{1, 1}, kCentre{0.5f, 0.5f}, kBottomRight{1, 0};
constexpr Color kGold{1, 0.84f, 0.25f, 1};

// The arena's camera: its far framing (orthographic size) and where it looks, world units.
constexpr float kFarSize = 2.3f;
constexpr Vector2 kCameraAt{4.27f, 0};
// Background pieces: two, this far apart (world units), each 853 x 480 pixels.
constexpr int kPieces = 2;
constexpr float kPieceWidth = 8.53f;
// Where the fighter starts, on the floor left of the boss.
constexpr Vector2 kFighterStart{2, -1.2f};
// A ladder of six rungs shares three backgrounds, two rungs each.
constexpr int kRungsPerBackground = 2;
constexpr int kBackgrounds = 3;

Image* Filled(Image* image, Image::FillMethod method) {
    image->type = Image::Type::Filled;
    image->fillMethod = method;
    image->raycastTarget = false;
    return image;
}

void BuildWorld(Scene& scene) {
    GameObject* cam = scene.CreateObject("Main Camera");
    cam->tag = "MainCamera";
    cam->transform.SetPosition(kCameraAt);
    auto* camera = cam->AddComponent<Camera>();
    camera->orthographicSize = kFarSize;
    camera->backgroundColor = {0.2f, 0.18f, 0.26f, 1};

    const int background = std::clamp(SP_GameSetting::curLevelId / kRungsPerBackground, 0, kBackgrounds - 1);
    GameObject* map = scene.CreateObject("Map");
    for (int i = 0; i < kPieces; ++i) {
        GameObject* piece = scene.CreateObject("map" + std::to_string(i), &map->transform);
        piece->transform.SetPosition({i * kPieceWidth, 0});
        auto* sr = piece->AddComponent<SpriteRenderer>();
        sr->sprite = Sprite::Create("Sprites/map/map" + std::to_string(background), 0, 0, 853, 480);
        sr->SetSortingLayerName("BackGround");
    }
}

// A fighter's bar with its frame and "now/full" text, on the top row.
Image* Bar(Scene& scene, const std::string& name, Transform* parent, Vector2 position, Color color,
           Weak<Text>& text) {
    Image* frame = Panel(scene, {.name = name + "Frame",
                                 .parent = parent,
                                 .anchor = kTopLeft,
                                 .position = position,
                                 .size = {300, 26},
                                 .sprite = Sprite::Create("UI/SP/bar_frame")});
    frame->raycastTarget = false;
    Image* fill =
        Filled(Panel(scene, {.name = name, .parent = frame->transform, .size = {292, 18}, .color = color}),
               Image::FillMethod::Horizontal);
    text =
        Label(scene, {.name = name + "Text", .parent = frame->transform, .size = {300, 26}, .fontSize = 18});
    return fill;
}

struct Hud {
    Weak<Image> hpBar, mpBar;
    Weak<Text> hpText, mpText;
};

Hud BuildHud(Scene& scene, Transform* ui, SP_GameManager& manager) {
    Hud hud;
    hud.hpBar = Bar(scene, "hp", ui, {200, -34}, {0.85f, 0.2f, 0.2f, 1}, hud.hpText);
    hud.mpBar = Bar(scene, "mp", ui, {200, -68}, {0.25f, 0.45f, 0.95f, 1}, hud.mpText);

    Image* plate = Panel(scene, {.name = "time",
                                 .parent = ui,
                                 .anchor = kTop,
                                 .position = {0, -52},
                                 .size = {180, 96},
                                 .sprite = Sprite::Create("UI/SP/clock")});
    plate->raycastTarget = false;
    Text* clock =
        Label(scene, {.name = "text", .parent = plate->transform, .size = {180, 96}, .fontSize = 58});
    clock->bold = true;
    clock->color = kGold;
    manager.text_gameTime = clock;

    // The boss bar: portrait, health and mana, and their numbers once the boss is angry.
    RectTransform* bar = UiKit::Rect(scene, "BossBar", ui, kTopRight, {-330, -60}, {440, 90});
    Transform* b = bar->transform;
    Image* face = Panel(scene, {.name = "icon", .parent = b, .position = {-170, 0}, .size = {80, 80}});
    face->raycastTarget = false;
    Panel(scene, {.name = "frame",
                  .parent = b,
                  .position = {45, 0},
                  .size = {340, 50},
                  .sprite = Sprite::Create("UI/SP/bar_frame")})
        ->raycastTarget = false;
    Filled(Panel(scene, {.name = "hp",
                         .parent = b,
                         .position = {45, 8},
                         .size = {330, 22},
                         .color = {0.85f, 0.1f, 0.1f, 1}}),
           Image::FillMethod::Horizontal);
    Filled(Panel(scene, {.name = "mp",
                         .parent = b,
                         .position = {45, -14},
                         .size = {330, 12},
                         .color = {0.3f, 0.5f, 1, 1}}),
           Image::FillMethod::Horizontal);
    Label(scene, {.name = "hp_text", .parent = b, .position = {45, 8}, .size = {330, 22}, .fontSize = 18});
    Label(scene, {.name = "mp_text", .parent = b, .position = {45, -14}, .size = {330, 14}, .fontSize = 12});
    return hud;
}

// A skill button: the fighter's skill picture, a cool-down mask and the seconds left.
Button* SkillButton(Scene& scene, const std::string& name, Transform* parent, Vector2 position,
                    const std::string& picture) {
    Image* face = Panel(scene, {.name = name,
                                .parent = parent,
                                .anchor = kBottomRight,
                                .position = position,
                                .size = {104, 104},
                                .sprite = Sprite::Create(picture)});
    auto* button = face->gameObject->AddComponent<Button>();
    button->targetGraphic = face;
    Filled(Panel(scene,
                 {.name = "mask", .parent = face->transform, .size = {104, 104}, .color = {0, 0, 0, 0.6f}}),
           Image::FillMethod::Radial360);
    Text* count =
        Label(scene, {.name = "countNum", .parent = face->transform, .size = {104, 104}, .fontSize = 44});
    count->bold = true;
    face->gameObject->AddComponent<SP_SkillButton>();
    return button;
}

void BuildFightControls(Scene& scene, Transform* root, SP_GameManager& manager) {
    Transform* c = Stretch(scene, "HeroControl", root)->transform;
    const std::string fighter = SP_GameSetting::curPlayer == PlayerType::PlayerB ? "PlayerB" : "PlayerA";
    Image* attackFace = Panel(scene, {.name = "btn_attack",
                                      .parent = c,
                                      .anchor = kBottomRight,
                                      .position = {-140, 140},
                                      .size = {168, 168},
                                      .sprite = Sprite::Create("UI/SP/btn_attack")});
    auto* attack = attackFace->gameObject->AddComponent<Button>();
    attack->targetGraphic = attackFace;
    auto* buttons = c->gameObject->AddComponent<SP_PlayerButton>();
    buttons->btn_Attack = attack;
    buttons->btn_skill1 = SkillButton(scene, "btn_skill1", c, {-330, 96}, "UI/SP/" + fighter + "_skill1");
    buttons->btn_skill2 = SkillButton(scene, "btn_skill2", c, {-300, 250}, "UI/SP/" + fighter + "_skill2");
    buttons->btn_skill3 = SkillButton(scene, "btn_skill3", c, {-160, 330}, "UI/SP/" + fighter + "_skill3");
    manager.myJoystick = VirtualJoystick::Create(scene, c, Sprite::Create("UI/joystick_base", 0, 0, 176, 176),
                                                 Sprite::Create("UI/joystick_knob", 0, 0, 88, 88));
}

void BuildResultPanel(Scene& scene, Transform* root, SP_GameManager& manager) {
    Image* board = Panel(
        scene,
        {.name = "GameResult", .parent = root, .size = {560, 420}, .sprite = Sprite::Create("UI/SP/result")});
    auto* pop = board->gameObject->AddComponent<TweenScale>();
    pop->playOnStart = false;
    pop->duration = 0.35f;
    pop->from = {0, 0};
    pop->to = {1, 1};
    pop->ease = Ease::OutBack;
    board->gameObject->transform.SetLocalScale({0, 0});
    manager.tween_GameResult = pop;
    auto* result = board->gameObject->AddComponent<SP_GameResult>();
    result->title = Panel(scene, {.name = "title",
                                  .parent = board->transform,
                                  .anchor = kTop,
                                  .position = {0, -90},
                                  .size = {360, 100}});
    result->sp_win = Sprite::Create("UI/title_win", 0, 0, 360, 100);
    result->sp_lose = Sprite::Create("UI/title_lose", 0, 0, 360, 100);
    Transform* content =
        UiKit::Rect(scene, "content", board->transform, kCentre, {0, -40}, {480, 120})->transform;
    Label(scene, {.name = "time_caption",
                  .parent = content,
                  .position = {-90, 0},
                  .size = {220, 60},
                  .text = "Time left",
                  .fontSize = 30,
                  .align = TextAlign::Right});
    result->time_text = Label(scene, {.name = "time_text",
                                      .parent = content,
                                      .position = {90, 0},
                                      .size = {160, 60},
                                      .text = "0",
                                      .fontSize = 40,
                                      .align = TextAlign::Left});
}

// The chosen fighter, with the screen's bars wired in before it wakes.
void PlaceFighter(Scene& scene, const Hud& hud) {
    const Template* recipe = Resources::LoadTemplate(FighterPath(SP_GameSetting::curPlayer));
    if (!recipe) {
        Log::Error("BuildArenaScene: the fighter templates are not registered (RegisterFighterTemplates)");
        return;
    }
    scene.BeginBuild();
    GameObject* fighter = scene.Instantiate(*recipe, kFighterStart);
    if (SP_PlayerData* data = fighter ? fighter->GetComponent<SP_PlayerData>() : nullptr) {
        data->hpBar = hud.hpBar;
        data->mpBar = hud.mpBar;
        data->hpText = hud.hpText;
        data->mpText = hud.mpText;
    }
    scene.EndBuild();
}

}  // namespace

void BuildArenaScene(Scene& scene) {
    BuildWorld(scene);
    scene.CreateObject("CharacterManager")->AddComponent<SP_CharacterManager>();
    GameObject* front = scene.CreateObject("SpawnManager");
    front->AddComponent<SpawnPool>();
    auto* spawner = front->AddComponent<SP_SpawnManager>();
    spawner->enemys = ArenaBossTemplates();
    spawner->heroEffects = FighterEffects(SP_GameSetting::curPlayer);
    scene.CreateObject("BossManager")->AddComponent<SP_BossManager>()->bossIcons = ArenaBossIcons();

    GameObject* sounds = scene.CreateObject("Sounds");
    auto* music = scene.CreateObject("BgmSource", &sounds->transform)->AddComponent<AudioSource>();
    music->volume = 0.6f;
    auto* manager = scene.CreateObject("GameManager")->AddComponent<SP_GameManager>();
    manager->_audioSource = music;
    manager->win = AudioClip::Load("Music/win");
    manager->lose = AudioClip::Load("Music/lose");

    GameObject* canvasObject = scene.CreateObject("Canvas");
    canvasObject->AddComponent<Canvas>();
    Transform* root = &canvasObject->transform;
    Transform* ui = Stretch(scene, "UI", root)->transform;
    const Hud hud = BuildHud(scene, ui, *manager);
    BuildFightControls(scene, root, *manager);
    BuildResultPanel(scene, root, *manager);
    PlaceFighter(scene, hud);
}
