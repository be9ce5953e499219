#include "scenes/campaign/BattleScene.h"

#include <string>

#include "campaign/battle/AutoPlayer.h"
#include "campaign/battle/CharacterManager.h"
#include "campaign/battle/EnemyManager.h"
#include "campaign/battle/GameManager2D.h"
#include "campaign/battle/ItemManager.h"
#include "campaign/battle/MainCamera.h"
#include "campaign/battle/Map.h"
#include "campaign/battle/SpawnManager.h"
#include "campaign/hero/EJRefence.h"
#include "campaign/hero/HeroControl2D.h"
#include "campaign/hero/ToggleJoy.h"
#include "campaign/menus/HeroInfoManager2D.h"
#include "campaign/menus/SkillManager2D.h"
#include "campaign/menus/SkillShortcut2D.h"
#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/Scene.h"
#include "engine/joystick/VirtualJoystick.h"
#include "engine/pool/SpawnPool.h"
#include "engine/render/Camera.h"
#include "engine/resources/Resources.h"
#include "engine/tween/TweenPosition.h"
#include "engine/tween/TweenScale.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine/ui/Toggle.h"
#include "foundation/GameSetting.h"
#include "scenes/UiKit.h"
#include "scenes/campaign/BagScreen.h"
#include "scenes/campaign/BattleTemplates.h"
#include "scenes/campaign/BossBar.h"
#include "scenes/campaign/BossTemplates.h"
#include "scenes/campaign/EnemyTemplates.h"
#include "scenes/campaign/HeroTemplate.h"

namespace {

using namespace UiKit;
using namespace BattlePaths;

// Colours of the battle screen.
constexpr Color kPanel{0.1f, 0.12f, 0.18f, 0.88f};
constexpr Color kDim{0, 0, 0, 0.55f};
constexpr Color kButton{0.22f, 0.42f, 0.78f, 1};
constexpr Color kAttack{0.82f, 0.26f, 0.2f, 1};
constexpr Color kSkill{0.85f, 0.6f, 0.15f, 1};
constexpr Color kGold{1, 0.84f, 0.25f, 1};

// Anchors.
constexpr Vector2 kTopLeft{0, 1}, kTop{0.5f, 1}, kTopRight{1, 1}, kCentre{0.5f, 0.5f};
constexpr Vector2 kLeft{0, 0.5f}, kRight{1, 0.5f}, kBottomRight{1, 0};

Template Load(const std::string& path) {
    const Template* t = Resources::LoadTemplate(path);
    return t ? *t : Template{path, nullptr};
}

// A designer tween that waits until the game plays it.
template <class T>
T* IdleTween(GameObject* go, float duration) {
    auto* tween = go->AddComponent<T>();
    tween->playOnStart = false;
    tween->duration = duration;
    return tween;
}

TweenScale* PopIn(GameObject* go, float duration) {
    auto* tween = IdleTween<TweenScale>(go, duration);
    tween->from = {0, 0};
    tween->to = {1, 1};
    tween->ease = Ease::OutBack;
    go->transform.SetLocalScale({0, 0});
    return tween;
}

// What stands in the world: camera, background, managers, pools, props.
struct World {
    GameObject* camera;
    GameObject* enemyParent;
    AudioSource* effects;
    AudioSource* music;
};

World BuildWorld(Scene& scene) {
    World w{};
    w.camera = scene.CreateObject("Main Camera");
    w.camera->tag = "MainCamera";
    auto* camera = w.camera->AddComponent<Camera>();
    camera->orthographicSize = 2.4f;  // the far framing: one background tile across
    camera->backgroundColor = {0.35f, 0.55f, 0.75f, 1};
    w.camera->AddComponent<MainCamera>();

    scene.CreateObject("Map")->AddComponent<Map>();
    scene.CreateObject("HeroInfoManager")->AddComponent<HeroInfoManager2D>();
    scene.CreateObject("CharacterManager")->AddComponent<CharacterManager>();
    scene.CreateObject("SkillManager")->AddComponent<SkillManager2D>();

    GameObject* front = scene.CreateObject("SpawnManager");
    front->AddComponent<SpawnPool>();
    auto* spawner = front->AddComponent<SpawnManager>();
    spawner->enemys = OrdinaryEnemyTemplates();
    for (const Template& boss : BossTemplates()) spawner->enemys.push_back(boss);
    SetBossEffects(*spawner);
    spawner->heroEffects = HeroEffects();
    for (int id : kDrugIds) spawner->drugs.push_back(Load(kDrugPrefix + std::to_string(id)));
    spawner->coin = Load(kCoin);
    spawner->bomb = Load(kBomb);
    spawner->enemy_fog = Load(kEnemyFog);
    spawner->enemySpawnFog = Load(kEnemySpawnFog);
    spawner->enemy_hit = Load(kEnemyHit);

    auto* items = scene.CreateObject("ItemManager")->AddComponent<ItemManager>();
    items->items = spawner->drugs;
    items->bombs = {spawner->bomb};
    items->coin = spawner->coin;

    w.enemyParent = scene.CreateObject("Enemys");
    w.enemyParent->AddComponent<EnemyManager>();

    // Two casks on the way, one near and one far along the band.
    const Template cask = Load(kCasks);
    for (Vector2 at : {Vector2{6.5f, -1.6f}, Vector2{13.5f, -0.9f}}) scene.Instantiate(cask, at);

    GameObject* sounds = scene.CreateObject("Sounds");
    w.effects = scene.CreateObject("SoundSource", &sounds->transform)->AddComponent<AudioSource>();
    w.music = scene.CreateObject("BgmSource", &sounds->transform)->AddComponent<AudioSource>();
    w.music->loop = true;
    w.music->volume = 0.6f;
    return w;
}

// A labelled number on the result panel; returns the number's text.
Text* ResultLine(Scene& scene, Transform* panel, float y, const std::string& caption) {
    Label(scene, caption, panel, kCentre, {-90, y}, {220, 44}, caption, 26, TextAlign::Right);
    return Label(scene, caption + "Count", panel, kCentre, {90, y}, {160, 44}, "0", 30, TextAlign::Left);
}

// An on/off switch showing the battle's toggle pictures; the click flips the setting.
Image* Switch(Scene& scene, const std::string& name, Transform* parent, Vector2 position,
              const std::string& caption, std::function<void()> onClick) {
    Image* face = Panel(scene, name, parent, kCentre, position, {88, 88}, Color::White());
    auto* button = face->gameObject->AddComponent<Button>();
    button->targetGraphic = face;
    button->onClick.AddListener(std::move(onClick));
    Label(scene, "label", face->transform, kCentre, {0, -64}, {160, 32}, caption, 22);
    return face;
}

// A filled bar with its "now/full" text, on the HUD's top row.
Image* Bar(Scene& scene, const std::string& name, Transform* parent, Vector2 position, Color color,
           Weak<Text>& text) {
    Image* frame =
        Panel(scene, name + "Frame", parent, kTopLeft, position, {300, 26}, {0.05f, 0.05f, 0.08f, 0.85f});
    Image* fill = Panel(scene, name + "Bar", frame->transform, kCentre, {0, 0}, {294, 20}, color);
    fill->type = Image::Type::Filled;
    fill->fillMethod = Image::FillMethod::Horizontal;
    fill->raycastTarget = false;
    frame->raycastTarget = false;
    text = Label(scene, name + "Text", frame->transform, kCentre, {0, 0}, {300, 26}, "", 18);
    return fill;
}

// A skill button: its picture, a cool-down mask over it, the skill it carries.
SkillShortcut2D* Shortcut(Scene& scene, const std::string& name, Transform* parent, Vector2 position,
                          int32_t skill) {
    Image* face = Panel(scene, name, parent, kBottomRight, position, {104, 104}, Color::White());
    auto* button = face->gameObject->AddComponent<Button>();
    button->targetGraphic = face;
    Image* mask = Panel(scene, "mask", face->transform, kCentre, {0, 0}, {104, 104}, {0, 0, 0, 0.6f});
    mask->type = Image::Type::Filled;
    mask->fillMethod = Image::FillMethod::Radial360;
    mask->fillAmount = 0;
    mask->raycastTarget = false;
    auto* shortcut = face->gameObject->AddComponent<SkillShortcut2D>();
    shortcut->id = skill;
    shortcut->isEmpty = false;
    return shortcut;
}

// One of the two joystick placement switches of the pause menu.
Weak<Toggle> PlacementToggle(Scene& scene, Transform* parent, Vector2 position, const std::string& caption) {
    Image* box = Panel(scene, caption, parent, kCentre, position, {44, 44}, {0.92f, 0.92f, 0.92f, 1});
    Image* check = Panel(scene, "check", box->transform, kCentre, {0, 0}, {28, 28}, {0.15f, 0.65f, 0.25f, 1});
    check->raycastTarget = false;
    auto* toggle = box->gameObject->AddComponent<Toggle>();
    toggle->graphic = check;
    Label(scene, "label", box->transform, kCentre, {0, -40}, {180, 30}, caption, 20);
    return toggle;
}

// The heads-up display: money, bars, arrows to the next enemies, hit counter, boss warning and bar.
// Returns the bag's button, which the bag's window listens to.
Button* BuildHud(Scene& scene, Transform* root, GameManager2D& b, HeroSceneRefs& hero) {
    // "UI": the heads-up display and the parent of floating tips (their first child).
    Transform* ui = Stretch(scene, "UI", root)->transform;
    Image* purse = Panel(scene, "Money", ui, kTopLeft, {130, -40}, {220, 56}, kPanel);
    Panel(scene, "coin", purse->transform, kLeft, {30, 0}, {36, 36}, kGold,
          Sprite::Create("Sprites/items/coin"));
    b.myMoney_text =
        Label(scene, "money", purse->transform, kCentre, {24, 0}, {150, 50}, "0", 30, TextAlign::Left);
    Button* shop =
        LabelButton(scene, "btn_Shop", ui, kTopLeft, {84, -118}, {128, 88}, kButton, "Bag", nullptr);
    hero.hp_bar = Bar(scene, "hp", ui, {410, -30}, {0.85f, 0.2f, 0.2f, 1}, hero.hp_text);
    hero.mp_bar = Bar(scene, "mp", ui, {410, -64}, {0.25f, 0.45f, 0.95f, 1}, hero.mp_text);

    Image* ahead = Panel(scene, "goTipRight", ui, kRight, {-70, 40}, {96, 96}, kGold);
    Label(scene, "arrow", ahead->transform, kCentre, {0, 0}, {96, 96}, "GO >", 26);
    Image* back = Panel(scene, "goTipLeft", ui, kLeft, {70, 40}, {96, 96}, kGold);
    Label(scene, "arrow", back->transform, kCentre, {0, 0}, {96, 96}, "< GO", 26);
    b.goTips[0] = ahead->gameObject;
    b.goTips[1] = back->gameObject;

    RectTransform* hits = UiKit::Rect(scene, "HitCount", ui, kRight, {-110, 200}, {200, 90});
    b._countText =
        Label(scene, "count", hits->transform, kCentre, {-45, 0}, {110, 90}, "0", 60, TextAlign::Right);
    Label(scene, "hits", hits->transform, kCentre, {55, -12}, {80, 40}, "Hits", 26, TextAlign::Left);
    b.hitTween = PopIn(hits->gameObject, 0.15f);

    Image* warn = Panel(scene, "bossWarn", ui, kCentre, {0, 160}, {620, 110}, {0.6f, 0.05f, 0.05f, 0.85f});
    Label(scene, "text", warn->transform, kCentre, {0, 0}, {620, 110}, "WARNING: BOSS!", 52);
    b.bossWarn = warn->gameObject;
    b.bossDiscoverBgTween = PopIn(warn->gameObject, 0.3f);
    warn->gameObject->SetActive(false);
    AddBossBar(scene, ui);
    return shop;
}

void BuildFightControls(Scene& scene, Transform* root, GameManager2D& b, HeroSceneRefs& hero) {
    // The fight controls; the hero finds its buttons by these paths.
    GameObject* controls = Stretch(scene, "HeroControl", root)->gameObject;
    b.fightControls = controls;
    Transform* c = &controls->transform;
    Button* attack =
        LabelButton(scene, "btn_attack", c, kBottomRight, {-140, 140}, {168, 168}, kAttack, "ATK", nullptr);
    auto* skills = controls->AddComponent<HeroControl2D>();
    skills->skillShortcuts = {Shortcut(scene, "ShortCut1", c, {-330, 96}, 2001),
                              Shortcut(scene, "ShortCut2", c, {-300, 250}, 2002),
                              Shortcut(scene, "ShortCut3", c, {-160, 330}, 2003)};
    VirtualJoystick* joystick =
        VirtualJoystick::Create(scene, c, Sprite::Create("UI/joystick_base", 0, 0, 176, 176),
                                Sprite::Create("UI/joystick_knob", 0, 0, 88, 88));
    b.myJoystick = joystick;
    hero.joystick = joystick;
    // Presses on the fight buttons never reach the dynamic joystick.
    attack->gameObject->AddComponent<EJRefence>();
    for (const Weak<SkillShortcut2D>& shortcut : skills->skillShortcuts)
        if (SkillShortcut2D* sc = shortcut.Get()) sc->gameObject->AddComponent<EJRefence>();
    // At the end of a battle the controls slide away; a revive brings them back.
    auto* slide = IdleTween<TweenPosition>(controls, 0.4f);
    slide->from = {0, 0};
    slide->to = {0, -460};
    b.GameUI = slide;
}

// The pause button and its menu: resume, restart, back to the start screen, sound switches, stick placement.
void BuildPauseMenu(Scene& scene, Transform* root, GameManager2D& b) {
    Button* pauseButton =
        LabelButton(scene, "btn_pause", root, kTopRight, {-64, -56}, {96, 88}, kButton, "II", nullptr);

    GameObject* pause = Stretch(scene, "PauseMenu", root)->gameObject;
    pause->AddComponent<Image>()->color = kDim;
    Image* pausePanel = Panel(scene, "panel", &pause->transform, kCentre, {0, 0}, {520, 640}, kPanel);
    Transform* pp = pausePanel->transform;
    Label(scene, "title", pp, kTop, {0, -50}, {400, 60}, "Paused", 44);
    Weak<GameObject> pauseMenu = pause;
    pauseButton->onClick.AddListener([pauseMenu] {
        if (GameManager2D* m = GameManager2D::share.Get()) m->OnPauseClick();
        if (GameObject* menu = pauseMenu.Get()) menu->SetActive(true);
    });
    LabelButton(scene, "btn_resume", pp, kCentre, {0, 120}, {300, 80}, kButton, "Resume", [pauseMenu] {
        if (GameManager2D* m = GameManager2D::share.Get()) m->OnPauseCloseClick();
        if (GameObject* menu = pauseMenu.Get()) menu->SetActive(false);
    });
    LabelButton(scene, "btn_restart", pp, kCentre, {0, 25}, {300, 80}, kButton, "Restart", [] {
        if (GameManager2D* m = GameManager2D::share.Get()) m->OnPasueRestartClick();
    });
    LabelButton(scene, "btn_menu", pp, kCentre, {0, -70}, {300, 80}, kButton, "Menu", [] {
        if (GameManager2D* m = GameManager2D::share.Get()) m->OnPauseMenuClick();
    });
    b.soundToggle = Switch(scene, "soundToggle", pp, {-90, -180}, "Sound", [] {
        if (GameManager2D* m = GameManager2D::share.Get()) m->OnToggleSoundClick();
    });
    b.musicToggle = Switch(scene, "musicToggle", pp, {90, -180}, "Music", [] {
        if (GameManager2D* m = GameManager2D::share.Get()) m->OnToggleMusicClick();
    });
    auto* placement = pausePanel->gameObject->AddComponent<ToggleJoy>();
    placement->toggles = {PlacementToggle(scene, pp, {-90, -262}, "Fixed stick"),
                          PlacementToggle(scene, pp, {90, -262}, "Free stick")};
    b.toggle_open = Sprite::Create("UI/toggle_open", 0, 0, 88, 88);
    b.toggle_close = Sprite::Create("UI/toggle_close", 0, 0, 88, 88);
    pause->SetActive(false);
}

void BuildBag(Scene& scene, Transform* root, GameManager2D& b, Button* shop) {
    BuildBagScreen(scene, root, b, shop);
}

void BuildResultPanel(Scene& scene, Transform* root, GameManager2D& b) {
    // The result panel grows in when the battle ends.
    Image* result = Panel(scene, "GameResult", root, kCentre, {0, 0}, {560, 500}, kPanel);
    Transform* rp = result->transform;
    b.mTween = PopIn(result->gameObject, 0.35f);
    b.GameResultTitle = Panel(scene, "title", rp, kTop, {0, -70}, {360, 100}, Color::White());
    b.winTitleSprite = Sprite::Create("UI/title_win", 0, 0, 360, 100);
    b.loseTitleSprite = Sprite::Create("UI/title_lose", 0, 0, 360, 100);
    b.comboCount = ResultLine(scene, rp, 70, "Best combo");
    b.timeCount = ResultLine(scene, rp, 10, "Time");
    b.coinCount = ResultLine(scene, rp, -50, "Coins");
    LabelButton(scene, "btn_continue", rp, kCentre, {0, -170}, {280, 84}, kButton, "Continue", [] {
        if (GameManager2D* m = GameManager2D::share.Get()) m->OnGaemResultContinueClick();
    });
}

void BuildOverlays(Scene& scene, Transform* root, GameManager2D& b) {
    // Hosts of the revive offer and the tutorial, filled by their own screens.
    GameObject* revive = Stretch(scene, "ShowVedioWindow", root)->gameObject;
    revive->AddComponent<Image>()->color = kDim;
    Label(scene, "title", &revive->transform, kCentre, {0, 60}, {700, 80}, "Watch a video to get back up?",
          38);
    LabelButton(scene, "btn_relive", &revive->transform, kCentre, {0, -60}, {300, 84}, kButton, "Revive", [] {
        if (GameManager2D* m = GameManager2D::share.Get()) m->OnReliveClick();
    });
    revive->SetActive(false);
    b.showVedioWindow = revive;
    BuildCourse(scene, root, b);
    BuildMessageBox(scene, root);
}

void BuildScreen(Scene& scene, GameManager2D& b, const World& w, HeroSceneRefs& hero) {
    GameObject* canvasObject = scene.CreateObject("Canvas");
    auto* canvas = canvasObject->AddComponent<Canvas>();
    Transform* root = &canvasObject->transform;
    w.camera->GetComponent<MainCamera>()->MainCanvas = canvas;

    // Enemy bars sit behind everything else on the screen.
    Stretch(scene, "BarManager", root);
    Button* shop = BuildHud(scene, root, b, hero);
    BuildFightControls(scene, root, b, hero);
    BuildPauseMenu(scene, root, b);
    BuildBag(scene, root, b, shop);
    BuildResultPanel(scene, root, b);
    BuildOverlays(scene, root, b);
}

}  // namespace

void BuildBattleScene(Scene& scene) {
    World world = BuildWorld(scene);

    GameObject* manager = scene.CreateObject("GameManager");
    auto* b = manager->AddComponent<GameManager2D>();
    b->isTest = false;
    b->mapTemplate = Load(kMapTile);
    for (int i = 0; i < 3; ++i)
        b->mapSprites.push_back(Sprite::Create("Sprites/map/map" + std::to_string(i), 0, 0, 853, 480));
    b->readyGo = AudioClip::Load("Sound/readyGo");
    b->sound_bossWarn = AudioClip::Load("Sound/bossWarn");
    b->_gameWin = AudioClip::Load("Music/win");
    b->_gameLose = AudioClip::Load("Music/lose");
    b->mEnemyParent = world.enemyParent;
    b->_soundSource = world.effects;
    b->_bgmSource = world.music;
    HeroSceneRefs hero;
    BuildScreen(scene, *b, world, hero);
    PlaceHero(scene, HeroPaths::kStart, hero);
    if (GameSetting::autoPlay) {
        auto* bot = scene.CreateObject("AutoPlayer")->AddComponent<AutoPlayer>();
        bot->hpBar = hero.hp_bar;
        bot->mpBar = hero.mp_bar;
        const char* masks[] = {"Canvas/HeroControl/ShortCut1/mask", "Canvas/HeroControl/ShortCut2/mask",
                               "Canvas/HeroControl/ShortCut3/mask"};
        for (int i = 0; i < 3; ++i)
            if (GameObject* mask = scene.Find(masks[i])) bot->skillMasks[i] = mask->GetComponent<Image>();
    }
}
