/*
 * Assembles a battle in code: world and managers, then the canvas with its HUD, controls and
 * menus, then hero and props. BuildBattleStage makes the world, creates the GameManager2D and
 * passes it through the screen's build steps, which store in it the widgets it works with.
 * HeroSceneRefs is filled along the way and returned, because the hero is placed last.
 * BuildBattleScene adds challengers, casks, the hero and the optional bots. Order matters: later
 * siblings cover earlier ones, and several steps find earlier objects by path.
 */
#include "scenes/campaign/BattleScene.h"

#include <string>

#include "campaign/battle/AutoPlayer.h"
#include "campaign/battle/CharacterManager.h"
#include "campaign/battle/EnemyManager.h"
#include "campaign/battle/GameManager2D.h"
#include "campaign/battle/GameReslut.h"
#include "campaign/battle/ItemManager.h"
#include "campaign/battle/MainCamera.h"
#include "campaign/battle/Map.h"
#include "campaign/battle/ScoreManager.h"
#include "campaign/battle/ShowVedioWindow.h"
#include "campaign/battle/SpawnManager.h"
#include "campaign/enemies/BossChanllengeManager.h"
#include "campaign/hero/EJRefence.h"
#include "campaign/hero/HeroControl2D.h"
#include "campaign/hero/SkillId.h"
#include "campaign/hero/ToggleJoy.h"
#include "campaign/menus/HeroInfoManager2D.h"
#include "campaign/menus/RoadAutoPlayer.h"
#include "campaign/menus/SkillManager2D.h"
#include "campaign/menus/SkillShortcut2D.h"
#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/Scene.h"
#include "engine/core/Time.h"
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
#include "foundation/PlayButtonSound.h"
#include "scenes/Backgrounds.h"
#include "scenes/MusicSource.h"
#include "scenes/campaign/BagScreen.h"
#include "scenes/campaign/BattleTemplates.h"
#include "scenes/campaign/BossBar.h"
#include "scenes/campaign/BossTemplates.h"
#include "scenes/campaign/Challengers.h"
#include "scenes/campaign/ChatBoxes.h"
#include "scenes/campaign/EnemyTemplates.h"
#include "scenes/campaign/FightControlLayout.h"
#include "scenes/campaign/HeroTemplate.h"
#include "scenes/campaign/MenuArt.h"
#include "scenes/ui/SettingsPanel.h"
#include "scenes/ui/TouchLayoutScreen.h"
#include "scenes/ui/UiKit.h"

namespace {

using namespace UiKit;
using namespace BattlePaths;

// Colours of the battle screen.
constexpr Color kDim{0, 0, 0, 0.55f};
constexpr Color kGold{1, 0.84f, 0.25f, 1};

// The camera's dead zone and lead, world units. The camera comes to rest this far behind a hero
// walking right, so a short one keeps the hero near the middle and the enemies he walks into
// left of the controls in the lower right corner.
constexpr float kCameraOffset = 0.5f;

// Anchors.
constexpr Vector2 kTopLeft{0, 1}, kTop{0.5f, 1}, kTopRight{1, 1};
constexpr Vector2 kLeft{0, 0.5f}, kRight{1, 0.5f};

// Returns a copy of the template found for the path. For an unknown path the result keeps the path
// but has no build function, so lists such as the spawner's drugs keep their length and order even
// when one prefab is missing.
Template Load(const std::string& path) {
    const Template* t = Resources::LoadTemplate(path);
    return t ? *t : Template{path, nullptr};
}

// A designer tween that waits until the game plays it.
template <class T>
T* IdleTween(GameObject* go, float duration) {
    // Sets no end points; the caller has to give `from` and `to` before the tween is played.
    auto* tween = go->AddComponent<T>();
    tween->playOnStart = false;
    tween->duration = duration;
    return tween;
}

// What stands in the world: camera, background, managers, pools, props.
struct World {
    // Raw pointers, used just while the scene is being built. What has to last is copied from here
    // into the manager's fields.
    GameObject* camera;
    GameObject* enemyParent;
    AudioSource* effects;
    AudioSource* music;
};

World BuildWorld(Scene& scene) {
    // Value-initialised, so a field not yet filled below is null and not garbage.
    World w{};
    w.camera = scene.CreateObject("Main Camera");
    w.camera->tag = "MainCamera";
    auto* camera = w.camera->AddComponent<Camera>();
    camera->orthographicSize = 2.4f;  // the far framing: one background tile across
    camera->backgroundColor = {0.35f, 0.55f, 0.75f, 1};
    w.camera->AddComponent<MainCamera>()->offsetPosX = kCameraOffset;

    // These manager components are created before the GameManager, which BuildBattleStage adds
    // after this function has returned, so they are already in the scene when it appears.
    scene.CreateObject("Map")->AddComponent<Map>()->skySprites = BackgroundSkies();
    scene.CreateObject("HeroInfoManager")->AddComponent<HeroInfoManager2D>();
    scene.CreateObject("CharacterManager")->AddComponent<CharacterManager>();
    scene.CreateObject("SkillManager")->AddComponent<SkillManager2D>();

    GameObject* front = scene.CreateObject("SpawnManager");
    front->AddComponent<SpawnPool>();
    auto* spawner = front->AddComponent<SpawnManager>();
    // Ordinary enemies come first and the bosses are appended, so a boss's index is the number of
    // ordinary templates plus its place among the bosses. Adding an ordinary enemy shifts the
    // index of each boss.
    spawner->enemys = OrdinaryEnemyTemplates();
    for (const Template& boss : BossTemplates()) spawner->enemys.push_back(boss);
    SetBossEffects(*spawner);
    spawner->heroEffects = HeroEffects();
    // The drugs keep the order of kDrugIds, each path being the prefix followed by the id.
    for (int id : kDrugIds) spawner->drugs.push_back(Load(kDrugPrefix + std::to_string(id)));
    spawner->coin = Load(kCoin);
    spawner->bomb = Load(kBomb);
    spawner->enemy_fog = Load(kEnemyFog);
    spawner->enemySpawnFog = Load(kEnemySpawnFog);
    spawner->enemy_hit = Load(kEnemyHit);

    // The item manager gets copies of the spawner's templates, so both name the same prefabs. This
    // has to follow the loading above, or the drug list would be empty and the other templates
    // blank.
    auto* items = scene.CreateObject("ItemManager")->AddComponent<ItemManager>();
    items->items = spawner->drugs;
    items->bombs = {spawner->bomb};
    items->coin = spawner->coin;

    w.enemyParent = scene.CreateObject("Enemys");
    w.enemyParent->AddComponent<EnemyManager>();

    // Effects and music get a source each under one parent, so the two can be played and switched
    // independently. The manager receives them as _soundSource and _bgmSource.
    GameObject* sounds = scene.CreateObject("Sounds");
    w.effects = scene.CreateObject("SoundSource", &sounds->transform)->AddComponent<AudioSource>();
    w.music = MusicSource(scene.CreateObject("BgmSource", &sounds->transform));
    return w;
}

// A labelled number on the result panel: the caption on the left, its number clear of it on the
// right; returns the number's text.
Text* ResultLine(Scene& scene, Transform* panel, float y, const std::string& name,
                 const std::string& caption) {
    // The caption is centred at -130 and 220 wide, so it ends at -20; the number is 120 wide
    // around 50 and starts at -10. That leaves 10 units between them, which a wider caption box
    // would use up.
    Label(scene, {.name = name,
                  .parent = panel,
                  .position = {-130, y},
                  .size = {220, 48},
                  .text = caption,
                  .fontSize = 28,
                  .align = TextAlign::Left});
    Text* number = Label(scene, {.name = name + "Count",
                                 .parent = panel,
                                 .position = {50, y},
                                 .size = {120, 48},
                                 .text = "0",
                                 .fontSize = 32,
                                 .align = TextAlign::Left});
    number->color = kGold;
    return number;
}

// A pause-menu switch's caption stands to the right of its 88-unit box (design units).
constexpr Vector2 kCaptionBesideBox{140, 40};
// Half the box, a gap of 8 and half the caption: 44 + 8 + 70 = 122 from the box's centre. The
// caption therefore begins 52 units to the right of that centre.
constexpr Vector2 kBesideBox{44 + 8 + kCaptionBesideBox.x / 2, 0};

// An on/off switch showing the battle's toggle pictures; the click flips the setting.
Image* Switch(Scene& scene, const std::string& name, Transform* parent, Vector2 position,
              const std::string& caption, std::function<void()> onClick) {
    // The face is made without a sprite. BuildPauseMenu stores the returned image and both toggle
    // pictures in the manager, which is then able to show the one that fits the setting.
    Image* face = Panel(scene, {.name = name, .parent = parent, .position = position, .size = {88, 88}});
    auto* button = face->gameObject->AddComponent<Button>();
    button->targetGraphic = face;
    button->onClick.AddListener(std::move(onClick));
    face->gameObject->AddComponent<PlayButtonSound>();
    Label(scene, {.name = "label",
                  .parent = face->transform,
                  .position = kBesideBox,
                  .size = kCaptionBesideBox,
                  .text = caption,
                  .fontSize = 24,
                  .align = TextAlign::Left});
    return face;
}

// A filled bar with its "now/full" text, on the HUD's top row.
Image* Bar(Scene& scene, const std::string& name, Transform* parent, Vector2 position, Color color,
           Weak<Text>& text) {
    Image* frame = Panel(scene, {.name = name + "Frame",
                                 .parent = parent,
                                 .anchor = kTopLeft,
                                 .position = position,
                                 .size = {320, 36},
                                 .sprite = Sprite::Create("UI/hud/bar_frame")});
    // The fill is 12 units smaller than its frame both ways, 308 x 24 inside 320 x 36, so 6 units
    // of frame show on each side.
    Image* fill = Panel(scene, {.name = name + "Bar",
                                .parent = frame->transform,
                                .size = {308, 24},
                                .color = color,
                                .sprite = Sprite::Create("UI/hud/bar_fill")});
    // A filled image is cut off according to its fill amount, so the bar shortens from one end and
    // its picture is not squeezed.
    fill->type = Image::Type::Filled;
    fill->fillMethod = Image::FillMethod::Horizontal;
    fill->raycastTarget = false;
    frame->raycastTarget = false;
    // The figures stay readable at half scale on a phone: big, bold, outlined over the fill.
    Text* figures =
        Label(scene, {.name = name + "Text", .parent = frame->transform, .size = {320, 36}, .fontSize = 28});
    Outlined(*figures);
    // A bar has two parts that change. The figures go back through the reference, the fill as the
    // return value, and BuildHud stores both in the hero's references.
    text = figures;
    return fill;
}

// A skill button at `place`: its picture, a cool-down mask over it, the skill it carries.
SkillShortcut2D* Shortcut(Scene& scene, const std::string& name, Transform* parent,
                          const FightControlLayout::Place& place, int32_t skill) {
    // The face is made without a sprite, as the slot may stay empty. Object names are part of
    // paths used elsewhere: BuildBattleScene looks for ShortCut1 to ShortCut3 and for a child
    // called `mask`, and the tutorial and the touch layout look for the buttons as well.
    Image* face = Panel(scene, {.name = name,
                                .parent = parent,
                                .anchor = place.anchor,
                                .position = place.position,
                                .size = place.size});
    auto* button = face->gameObject->AddComponent<Button>();
    button->targetGraphic = face;
    Translucent(*button);
    // The cool-down sweeps over the button's own rounded square.
    Image* mask = Panel(scene, {.name = "mask",
                                .parent = face->transform,
                                .size = place.size,
                                .color = {0, 0, 0, 0.6f},
                                .sprite = Sprite::Create("UI/hud/skill_mask")});
    mask->type = Image::Type::Filled;
    mask->fillMethod = Image::FillMethod::Radial360;
    // Zero means no cool-down is shown, so the button looks ready from the start.
    mask->fillAmount = 0;
    // The mask is just a picture lying over the face and must not become the target of a press
    // itself.
    mask->raycastTarget = false;
    auto* shortcut = face->gameObject->AddComponent<SkillShortcut2D>();
    // Empty until the skill page loads a skill the player owns onto it.
    shortcut->id = skill;
    return shortcut;
}

// One of the two joystick placement switches of the pause menu.
Weak<Toggle> PlacementToggle(Scene& scene, Transform* parent, Vector2 position, const std::string& caption) {
    // The box is always visible and takes the press; the check mark is a separate child, so it can
    // come and go without changing the box.
    Image* box = Panel(scene, {.name = caption,
                               .parent = parent,
                               .position = position,
                               .size = {88, 88},
                               .sprite = Sprite::Create("UI/hud/check_box")});
    Image* check = Panel(scene, {.name = "check",
                                 .parent = box->transform,
                                 .size = {60, 60},
                                 .sprite = Sprite::Create("UI/hud/check_mark")});
    check->raycastTarget = false;
    auto* toggle = box->gameObject->AddComponent<Toggle>();
    // The toggle shows this graphic while it is on and hides it while it is off.
    toggle->graphic = check;
    Label(scene, {.name = "label",
                  .parent = box->transform,
                  .position = kBesideBox,
                  .size = kCaptionBesideBox,
                  .text = caption,
                  .fontSize = 24,
                  .align = TextAlign::Left});
    return toggle;
}

// The heads-up display: money, bars, arrows to the next enemies, hit counter, boss warning and bar.
// Returns the bag's button, which the bag's window listens to.
Button* BuildHud(Scene& scene, Transform* root, GameManager2D& b, HeroSceneRefs& hero) {
    // "UI": the heads-up display and the parent of floating tips (their first child).
    Transform* ui = Stretch(scene, "UI", root)->transform;
    Image* purse = Panel(scene, {.name = "Money",
                                 .parent = ui,
                                 .anchor = kTopLeft,
                                 .position = {130, -40},
                                 .size = {220, 56},
                                 .sprite = Sprite::Create("UI/hud/purse")});
    Panel(scene, {.name = "coin",
                  .parent = purse->transform,
                  .anchor = kLeft,
                  .position = {30, 0},
                  .size = {36, 36},
                  .color = kGold,
                  .sprite = Sprite::Create("Sprites/items/coin")});
    b.myMoney_text = Label(scene, {.name = "money",
                                   .parent = purse->transform,
                                   .position = {24, 0},
                                   .size = {150, 50},
                                   .text = "0",
                                   .fontSize = 30,
                                   .align = TextAlign::Left});
    // Name and parent make up the path UI/btn_Shop, which the tutorial, the battle shortcuts and
    // the touch layout look up as a string. Renaming either breaks those lookups without a compile
    // error.
    Button* shop = LabelButton(scene, {.name = "btn_Shop",
                                       .parent = ui,
                                       .anchor = kTopLeft,
                                       .position = {84, -118},
                                       .size = {128, 88},
                                       .sprite = Sprite::Create("UI/hud/btn_bag")});
    Label(scene, {.name = "caption",
                  .parent = shop->transform,
                  .position = {22, 0},
                  .size = {70, 88},
                  .text = "Bag",
                  .fontSize = 28});
    // Each call fills two fields of `hero`: the fill image by assignment and the figures through
    // the last argument. The bars are 42 apart and 36 high, leaving 6 units between them.
    hero.hp_bar = Bar(scene, "hp", ui, {420, -26}, {0.85f, 0.2f, 0.2f, 1}, hero.hp_text);
    hero.mp_bar = Bar(scene, "mp", ui, {420, -68}, {0.25f, 0.45f, 0.95f, 1}, hero.mp_text);

    // The arrows stand above the skill buttons, clear of the thumb's cluster.
    Image* ahead = Panel(scene, {.name = "goTipRight",
                                 .parent = ui,
                                 .anchor = kRight,
                                 .position = {-70, 80},
                                 .size = {96, 96},
                                 .sprite = Sprite::Create("UI/hud/go_right")});
    Label(scene, {.name = "arrow",
                  .parent = ahead->transform,
                  .position = {-6, 0},
                  .size = {80, 48},
                  .text = "GO",
                  .fontSize = 28});
    Image* back = Panel(scene, {.name = "goTipLeft",
                                .parent = ui,
                                .anchor = kLeft,
                                .position = {70, 80},
                                .size = {96, 96},
                                .sprite = Sprite::Create("UI/hud/go_left")});
    Label(scene, {.name = "arrow",
                  .parent = back->transform,
                  .position = {6, 0},
                  .size = {80, 48},
                  .text = "GO",
                  .fontSize = 28});
    // Entry 0 is the arrow at the right edge and entry 1 the one at the left; exchanging them
    // would send the player the wrong way.
    b.goTips[0] = ahead->gameObject;
    b.goTips[1] = back->gameObject;

    // The count and its word on one line, wide enough for any count a battle reaches.
    RectTransform* hits = UiKit::Rect(scene, "HitCount", ui, kTopRight, {-210, -160}, {360, 90});
    // The first text comes from the manager's own formatting function, so the label has the same
    // wording before the first hit as after it.
    b._countText = Label(scene, {.name = "count",
                                 .parent = hits->transform,
                                 .size = {360, 90},
                                 .text = GameManager2D::HitCountText(0),
                                 .fontSize = 56,
                                 .align = TextAlign::Right});
    if (Text* count = b._countText.Get()) Outlined(*count);
    b.hitTween = PopIn(hits->gameObject, 0.15f);

    // Below the boss bar's drop (which ends 175 under the top edge), never under it.
    Image* warn = Panel(scene, {.name = "bossWarn",
                                .parent = ui,
                                .position = {0, 90},
                                .size = {620, 110},
                                .sprite = Sprite::Create("UI/hud/boss_warning")});
    Label(scene, {.name = "text",
                  .parent = warn->transform,
                  .size = {620, 110},
                  .text = "WARNING: BOSS!",
                  .fontSize = 52});
    // The manager gets the object as well as its tween, because the warning has to be switched on
    // before its entrance can be seen.
    b.bossWarn = warn->gameObject;
    b.bossDiscoverBgTween = PopIn(warn->gameObject, 0.3f);
    // Switched off once its children and tween are in place, so the warning does not show when the
    // battle starts.
    warn->gameObject->SetActive(false);
    AddBossBar(scene, ui);
    return shop;
}

void BuildFightControls(Scene& scene, Transform* root, GameManager2D& b, HeroSceneRefs& hero) {
    // The fight controls; the hero finds its buttons by these paths.
    GameObject* controls = Stretch(scene, "HeroControl", root)->gameObject;
    // This is the whole HeroControl object for now. BuildCourse runs later and replaces it with
    // the pause button if it finds one, so the two steps must keep their order.
    b.fightControls = controls;
    Transform* c = &controls->transform;
    using namespace FightControlLayout;
    Button* attack = LabelButton(scene, {.name = "btn_attack",
                                         .parent = c,
                                         .anchor = kAttack.anchor,
                                         .position = kAttack.position,
                                         .size = kAttack.size,
                                         .sprite = Sprite::Create("UI/SP/btn_attack"),
                                         .clickSound = false});
    Translucent(*attack);
    // HeroControl2D sits on the controls' parent and holds the three shortcuts, so it is added
    // before they are made and its list is filled straight from the calls.
    auto* skills = controls->AddComponent<HeroControl2D>();
    // Three sequences run side by side: object name, place and skill. Entry 0 is ShortCut1 at
    // kSkills[0] with kSkill1, and so on; a change to one entry must keep its three parts
    // together.
    skills->skillShortcuts = {Shortcut(scene, "ShortCut1", c, kSkills[0], SkillId::kSkill1),
                              Shortcut(scene, "ShortCut2", c, kSkills[1], SkillId::kSkill2),
                              Shortcut(scene, "ShortCut3", c, kSkills[2], SkillId::kSkill3)};
    // The stick is handed on twice: to the manager, from which the tutorial takes it, and to
    // `hero`, which PlaceHero receives at the end.
    VirtualJoystick* joystick = FightJoystick(scene, c, kJoystick.anchor, kJoystick.position, kJoystick.size);
    b.myJoystick = joystick;
    hero.joystick = joystick;
    // Presses on the fight buttons never reach the dynamic joystick.
    attack->gameObject->AddComponent<EJRefence>();
    for (const Weak<SkillShortcut2D>& shortcut : skills->skillShortcuts)
        if (SkillShortcut2D* sc = shortcut.Get()) sc->gameObject->AddComponent<EJRefence>();
    // At the end of a battle the controls slide away; a revive brings them back.
    auto* slide = IdleTween<TweenPosition>(controls, 0.4f);
    // `from` is the controls' resting place, so playing the tween moves them 460 units down and
    // returning to its start puts them back exactly.
    slide->from = {0, 0};
    slide->to = {0, -460};
    b.GameUI = slide;
}

// The pause button and its menu: resume, restart, back to the start screen, sound switches, stick placement.
// Returns the (hidden) menu.
GameObject* BuildPauseMenu(Scene& scene, Transform* root, GameManager2D& b) {
    // A child of the canvas and not of the menu, so it stays in the scene while the menu is
    // inactive. Its name is the path by which the tutorial, the shortcuts and the touch layout
    // find it.
    Button* pauseButton = LabelButton(scene, {.name = "btn_pause",
                                              .parent = root,
                                              .anchor = FightControlLayout::kPause.anchor,
                                              .position = FightControlLayout::kPause.position,
                                              .size = FightControlLayout::kPause.size,
                                              .sprite = Sprite::Create("UI/SP/btn_pause")});

    GameObject* pause = Stretch(scene, "PauseMenu", root)->gameObject;
    pause->AddComponent<Image>()->color = kDim;
    Image* pausePanel = Panel(scene, {.name = "panel",
                                      .parent = &pause->transform,
                                      .size = {520, 640},
                                      .sprite = Sprite::Create("UI/hud/panel_pause")});
    Transform* pp = pausePanel->transform;
    Label(scene, {.name = "title",
                  .parent = pp,
                  .anchor = kTop,
                  .position = {0, -55},
                  .size = {280, 60},
                  .text = "Paused",
                  .fontSize = 44});
    // The listeners below keep this weak reference and check it at each press, so a menu that has
    // been destroyed is skipped.
    Weak<GameObject> pauseMenu = pause;
    b.pauseMenu = pause;
    // Two separate jobs: the manager is told about the pause, and the menu is shown by the
    // listener itself. The menu opens even if there is no manager, and whatever the manager did
    // with the press. Resume mirrors this with SetActive(false).
    pauseButton->onClick.AddListener([pauseMenu] {
        if (GameManager2D* m = GameManager2D::share.Get()) m->OnPauseClick();
        if (GameObject* menu = pauseMenu.Get()) menu->SetActive(true);
    });
    // The menu has five rows 105 units apart: the three buttons at 165, 60 and -45, the sound
    // switches at -150 and the stick toggles at -255. The last row's 88-unit boxes end at -299,
    // inside the panel's edge at -320.
    LabelButton(scene, {.name = "btn_resume",
                        .parent = pp,
                        .position = {0, 165},
                        .size = MenuArt::kButtonSize,
                        .caption = "Resume",
                        .onClick =
                            [pauseMenu] {
                                if (GameManager2D* m = GameManager2D::share.Get()) m->OnPauseCloseClick();
                                if (GameObject* menu = pauseMenu.Get()) menu->SetActive(false);
                            },
                        .sprite = MenuArt::Picture(MenuArt::kBlueButton, MenuArt::kButtonSize)});
    LabelButton(scene, {.name = "btn_restart",
                        .parent = pp,
                        .position = {0, 60},
                        .size = MenuArt::kButtonSize,
                        .caption = "Restart",
                        .onClick =
                            [] {
                                if (GameManager2D* m = GameManager2D::share.Get()) m->OnPasueRestartClick();
                            },
                        .sprite = MenuArt::Picture(MenuArt::kBlueButton, MenuArt::kButtonSize)});
    LabelButton(scene, {.name = "btn_menu",
                        .parent = pp,
                        .position = {0, -45},
                        .size = MenuArt::kButtonSize,
                        .caption = "Menu",
                        .onClick =
                            [] {
                                if (GameManager2D* m = GameManager2D::share.Get()) m->OnPauseMenuClick();
                            },
                        .sprite = MenuArt::Picture(MenuArt::kRedButton, MenuArt::kButtonSize)});
    b.soundToggle = Switch(scene, "soundToggle", pp, {-184, -150}, "Sound", [] {
        if (GameManager2D* m = GameManager2D::share.Get()) m->OnToggleSoundClick();
    });
    b.musicToggle = Switch(scene, "musicToggle", pp, {56, -150}, "Music", [] {
        if (GameManager2D* m = GameManager2D::share.Get()) m->OnToggleMusicClick();
    });
    auto* placement = pausePanel->gameObject->AddComponent<ToggleJoy>();
    // The order carries the meaning: entry 0 is the fixed stick, entry 1 the free one. Their
    // captions are the sole difference between the two calls besides the position.
    placement->toggles = {PlacementToggle(scene, pp, {-184, -255}, "Fixed stick"),
                          PlacementToggle(scene, pp, {56, -255}, "Free stick")};
    // Both pictures are made at 88 x 88, the size of the face in Switch, so swapping them does not
    // change the switch's size.
    b.toggle_open = Sprite::Create("UI/toggle_open", 0, 0, 88, 88);
    b.toggle_close = Sprite::Create("UI/toggle_close", 0, 0, 88, 88);
    // Hidden after its contents are complete. Later steps still add to the menu and search it
    // while it is inactive, and do so through Transform::Find or the pointer returned here.
    pause->SetActive(false);
    return pause;
}

void BuildBag(Scene& scene, Transform* root, GameManager2D& b, Button* shop) {
    BuildBagScreen(scene, root, b, shop);
}

void BuildResultPanel(Scene& scene, Transform* root, GameManager2D& b) {
    // The result panel grows in over a dim screen when the battle ends; the dim takes every press
    // meant for what lies under it (the pause button does nothing while the panel is up).
    Image* result = Panel(scene, {.name = "GameResult", .parent = root, .size = {1280, 720}, .color = kDim});
    Transform* rp = result->transform;
    // The tween is made by PopIn and kept in a variable because two parties need it: the manager,
    // which holds it as mTween, and the callback set further down, which waits for it to finish.
    TweenScale* entrance = PopIn(result->gameObject, 0.35f);
    b.mTween = entrance;
    Panel(scene, {.name = "board",
                  .parent = rp,
                  .size = {560, 540},
                  .sprite = MenuArt::Picture("UI/menu/panel_result", {560, 540})});
    // The title gets no sprite, since the outcome is not known yet; the manager is given a win and
    // a lose picture of the title's own size to choose from.
    b.GameResultTitle =
        Panel(scene, {.name = "title", .parent = rp, .position = {0, 185}, .size = {360, 100}});
    b.winTitleSprite = Sprite::Create("UI/title_win", 0, 0, 360, 100);
    b.loseTitleSprite = Sprite::Create("UI/title_lose", 0, 0, 360, 100);
    b.comboCount = ResultLine(scene, rp, 80, "combo", "Best combo");
    b.timeCount = ResultLine(scene, rp, 20, "time", "Time");
    b.coinCount = ResultLine(scene, rp, -40, "coin", "Coins");

    // The grade and its coin bonus, once the panel has come in.
    auto* coins = result->gameObject->AddComponent<GameReslut>();
    coins->text_coin = b.coinCount;
    // The score sits on the result panel itself, next to the component for the coins. It is given
    // the grade pictures, the image to show one in, that image's tween and the bonus text, all of
    // them children of this panel.
    auto* score = result->gameObject->AddComponent<ScoreManager>();
    score->scoreSprites = MenuArt::GradePictures();
    Image* grade = Panel(scene, {.name = "score", .parent = rp, .position = {170, 50}, .size = {128, 128}});
    grade->raycastTarget = false;
    score->_score = grade;
    score->tween = PopIn(grade->gameObject, 0.3f);
    Text* bonus = Label(
        scene, {.name = "plusCoin", .parent = rp, .position = {170, -50}, .size = {160, 48}, .fontSize = 32});
    bonus->color = kGold;
    bonus->bold = true;
    score->text_plusCoin = bonus;
    Weak<ScoreManager> scorer = score;
    // The flag lives inside the lambda, which is why that is `mutable`. ShowScore runs the first
    // time the entrance finishes and not again, even if the tween is played another time;
    // otherwise the grade's bonus could be given twice.
    entrance->onFinished = [scorer, shown = false]() mutable {
        if (ScoreManager* s = scorer.Get(); s && !shown) {
            shown = true;
            s->ShowScore();
        }
    };

    LabelButton(scene, {.name = "btn_continue",
                        .parent = rp,
                        .position = {0, -180},
                        .size = MenuArt::kButtonSize,
                        .caption = "Continue",
                        .onClick =
                            [] {
                                if (GameManager2D* m = GameManager2D::share.Get())
                                    m->OnGaemResultContinueClick();
                            },
                        .sprite = MenuArt::Picture(MenuArt::kRedButton, MenuArt::kButtonSize)});
}

void BuildOverlays(Scene& scene, Transform* root, GameManager2D& b) {
    // The revive offer: a video ad for one more life, with the host's answers (ShowVedioWindow).
    Image* dim =
        Panel(scene, {.name = "ShowVedioWindow", .parent = root, .size = {1280, 720}, .color = kDim});
    GameObject* revive = dim->gameObject;
    Transform* rw = dim->transform;
    Panel(scene, {.name = "board",
                  .parent = rw,
                  .size = {760, 480},
                  .sprite = MenuArt::Picture("UI/menu/panel_revive", {760, 480})});
    auto* window = revive->AddComponent<ShowVedioWindow>();
    Text* title = Label(
        scene, {.name = "title", .parent = rw, .position = {0, 120}, .size = {660, 120}, .fontSize = 32});
    title->wrap = true;
    window->title_text = title;
    Text* count = Label(scene, {.name = "count",
                                .parent = rw,
                                .position = {0, 10},
                                .size = {200, 110},
                                .text = "5",
                                .fontSize = 96});
    count->bold = true;
    count->color = kGold;
    window->count_text = count;
    Weak<ShowVedioWindow> offer = window;
    // Takes a method of the window and returns a listener that runs it. `offer` is copied into the
    // inner lambda, so the listener does not depend on this function's locals after it has
    // returned.
    auto call = [offer](void (ShowVedioWindow::*method)()) {
        return [offer, method] {
            if (ShowVedioWindow* w = offer.Get()) (w->*method)();
        };
    };
    struct Choice {
        const char* name;
        // Horizontal place; the height is -150 for each button. Several share a place: the two
        // watch buttons at -180, the two "No thanks" at 180, and Revive and Menu at 0. Just one of
        // each pair can be in view at a time.
        float x;
        const char* face;
        const char* caption;
        std::function<void()> onClick;
    };
    // In the order of the window's buttons: watch, decline, confirm, back to menu, watch again,
    // decline again.
    const Choice choices[] = {
        {"btn_watch", -180, MenuArt::kGreenButton, "Watch", call(&ShowVedioWindow::OnOkClick)},
        {"btn_decline", 180, MenuArt::kRedButton, "No thanks", call(&ShowVedioWindow::OnNoClick)},
        {"btn_relive", 0, MenuArt::kGreenButton, "Revive",
         [] {
             if (GameManager2D* m = GameManager2D::share.Get()) m->OnReliveClick();
         }},
        {"btn_menu", 0, MenuArt::kRedButton, "Menu", call(&ShowVedioWindow::OnNoClick)},
        {"btn_again", -180, MenuArt::kGreenButton, "Watch again", call(&ShowVedioWindow::OnOkClick)},
        {"btn_quit", 180, MenuArt::kRedButton, "No thanks", call(&ShowVedioWindow::OnNoClick)},
    };
    // The window addresses its buttons by index, so the table's order has to match. The loop runs
    // over the window's list and not over the table: `choices` has six rows, and a longer `btns`
    // would need more rows here first.
    for (size_t i = 0; i < window->btns.size(); ++i) {
        const Choice& c = choices[i];
        window->btns[i] = LabelButton(scene, {.name = c.name,
                                              .parent = rw,
                                              .position = {c.x, -150},
                                              .size = MenuArt::kButtonSize,
                                              .caption = c.caption,
                                              .onClick = c.onClick,
                                              .sprite = MenuArt::Picture(c.face, MenuArt::kButtonSize)})
                              ->gameObject;
    }
    // The offer is built with its six buttons switched on and hidden as a whole. Choosing which of
    // them to show is left to the window.
    revive->SetActive(false);
    b.showVedioWindow = revive;

    // The tutorial searches for the attack, skill, bag and pause buttons and reads the manager's
    // joystick. It can stand here because BuildScreen has made the HUD, the controls and the pause
    // menu before calling this function.
    BuildCourse(scene, root, b);
    BuildMessageBox(scene, root);
}

// The touch-layout screen over everything, opened from the pause menu. The classic battle builds
// its own stick in place of the campaign's; either is "the joystick".
void BuildTouchLayout(Scene& scene, Transform* root, GameObject* pauseMenu) {
    // Each entry has a key, a caption and one or more paths below the canvas. The paths are plain
    // strings and must follow the names given in the other build steps. The button's parent is
    // found through the menu's transform, as the menu is already inactive.
    TouchLayoutScreen::Build(
        scene, {.mode = "campaign",
                .canvas = root,
                .pauseMenu = pauseMenu,
                .buttonParent = pauseMenu->transform.Find("panel"),
                .controls = {{"joystick", "Stick", {"HeroControl/Joy", "HeroControl/Joystick/Base"}},
                             {"attack", "Attack", {"HeroControl/btn_attack"}},
                             {"skill1", "Skill 1", {"HeroControl/ShortCut1"}},
                             {"skill2", "Skill 2", {"HeroControl/ShortCut2"}},
                             {"skill3", "Skill 3", {"HeroControl/ShortCut3"}},
                             {"bag", "", {"UI/btn_Shop"}},
                             {"pause", "Pause", {"btn_pause"}}}});
}

// The story chat boxes, over the HUD and under the menus.
void BuildChat(Scene& scene, Transform* root) {
    AddChatWindow(scene, root);
    AddChatSystem(scene, root, ChallengerPortraits());
}

// The settings screen over everything, opened by the cog in the pause menu's corner.
void BuildSettings(Scene& scene, Transform* root) {
    // The screen is built in either case; if the pause panel is not found, what is missing is just
    // the button that opens it.
    SettingsScreen* settings = BuildSettingsScreen(scene, root);
    if (Transform* panel = root->Find("PauseMenu/panel"))
        SettingsButton(scene, panel, kTopLeft, {64, -55}, *settings);
}

// The pause key opens and closes the pause menu, the bag key opens the bag, a pulled pad pauses.
void BuildShortcuts(Transform* root) {
    // Turns a path below the canvas into its Button. A path that leads nowhere gives null and no
    // crash, so the shortcuts receive an empty entry for that action.
    auto button = [root](const char* path) {
        Transform* t = root->Find(path);
        return t ? t->gameObject->GetComponent<Button>() : nullptr;
    };
    Transform* pauseMenu = root->Find("PauseMenu");
    Weak<GameObject> menu = pauseMenu ? pauseMenu->gameObject : nullptr;
    // The shortcuts get the Button objects themselves, not separate callbacks, so the actions stay
    // defined in one place, the buttons' listeners. `fightRuns` asks for a running game and a time
    // scale above zero, so it is false while time is stopped.
    AddBattleShortcuts(root, {.pause = button("btn_pause"),
                              .resume = button("PauseMenu/panel/btn_resume"),
                              .bag = button("UI/btn_Shop"),
                              .fightRuns = [] { return GameSetting::isGame && Time::timeScale > 0; },
                              .isPaused =
                                  [menu] {
                                      // Whether the game is paused is read from the menu being
                                      // active. A menu that no longer exists counts as not paused.
                                      const GameObject* m = menu.Get();
                                      return m && m->activeSelf();
                                  }});
}

void BuildScreen(Scene& scene, GameManager2D& b, const World& w, HeroSceneRefs& hero) {
    // The calls below follow the drawing order, from the enemy bars at the back to the touch
    // layout in front. They also pass data on: the HUD returns the button that opens the bag, the
    // fight controls store the joystick the tutorial needs, and the pause menu is handed to the
    // touch layout.
    GameObject* canvasObject = scene.CreateObject("Canvas");
    auto* canvas = canvasObject->AddComponent<Canvas>();
    Transform* root = &canvasObject->transform;
    // The camera is made with the world, before there is a canvas, so the link between the two can
    // first be set here.
    w.camera->GetComponent<MainCamera>()->MainCanvas = canvas;

    // Enemy bars sit behind everything else on the screen.
    Stretch(scene, "BarManager", root);
    Button* shop = BuildHud(scene, root, b, hero);
    BuildFightControls(scene, root, b, hero);
    BuildChat(scene, root);
    GameObject* pauseMenu = BuildPauseMenu(scene, root, b);
    BuildBag(scene, root, b, shop);
    // The open pause menu covers the bag's quick slots, which stand on the screen's bottom edge.
    pauseMenu->transform.SetAsLastSibling();
    // Made after the pause menu has been moved to the end, so the result panel and everything
    // following it still lie above that menu.
    BuildResultPanel(scene, root, b);
    BuildOverlays(scene, root, b);
    BuildSettings(scene, root);
    // Looks up the pause button, the resume button and the bag button, so it has to come after the
    // HUD and the pause menu.
    BuildShortcuts(root);
    BuildTouchLayout(scene, root, pauseMenu);
}

}  // namespace

// `addManager` lets a caller put its own kind of GameManager2D on the manager object; an empty
// function gives the plain one. It must return a valid pointer, because the result is used at once
// without a check.
HeroSceneRefs BuildBattleStage(Scene& scene, const std::function<GameManager2D*(GameObject&)>& addManager) {
    World world = BuildWorld(scene);

    GameObject* manager = scene.CreateObject("GameManager");
    GameManager2D* b = addManager ? addManager(*manager) : manager->AddComponent<GameManager2D>();
    b->isTest = false;
    b->mapTemplate = Load(kMapTile);
    b->mapSprites = BackgroundPictures();
    b->readyGo = AudioClip::Load("Sound/readyGo");
    b->sound_bossWarn = AudioClip::Load("Sound/bossWarn");
    b->_gameWin = AudioClip::Load("Music/win");
    b->_gameLose = AudioClip::Load("Music/lose");
    // From here on the manager holds the world objects it needs: the parent for enemies and the
    // two audio sources. This is done before the screen is built, and `world` itself ends with
    // this function.
    b->mEnemyParent = world.enemyParent;
    b->_soundSource = world.effects;
    b->_bgmSource = world.music;
    // Starts without widgets. BuildHud fills in the bars and their texts, BuildFightControls the
    // joystick, and the caller passes the finished set to the hero.
    HeroSceneRefs hero;
    BuildScreen(scene, *b, world, hero);
    return hero;
}

void BuildBattleScene(Scene& scene) {
    // Has to come first: the lookup of the manager, the hero and the bot below all use what the
    // stage has built.
    const HeroSceneRefs hero = BuildBattleStage(scene);
    // The challengers who open levels 0, 3, 6 and 9, and the manager that sends one in.
    if (GameObject* manager = scene.Find("GameManager"))
        if (auto* b = manager->GetComponent<GameManager2D>())
            b->bossChanllengeManager = PlaceChallengers(scene);
    // Two casks on the way, one near and one far along the band.
    const Template cask = Load(kCasks);
    for (Vector2 at : {Vector2{6.5f, -1.6f}, Vector2{13.5f, -0.9f}}) scene.Instantiate(cask, at);
    // The hero comes after the screen, since it needs the bars, texts and joystick in `hero` and
    // finds its buttons by their paths.
    PlaceHero(scene, HeroPaths::kStart, hero);
    // The bot is given the HUD's own bar images, skill faces and cool-down masks, so it can go by
    // what the screen shows.
    if (GameSetting::autoPlay) {
        auto* bot = scene.CreateObject("AutoPlayer")->AddComponent<AutoPlayer>();
        bot->hpBar = hero.hp_bar;
        bot->mpBar = hero.mp_bar;
        for (int i = 0; i < 3; ++i) {
            // The loop counts from 0 while the objects count from 1: i = 0 looks up ShortCut1 and
            // ShortCut1/mask and stores them at index 0. An object that is not found leaves its
            // entry untouched.
            const std::string button = "Canvas/HeroControl/ShortCut" + std::to_string(i + 1);
            if (GameObject* face = scene.Find(button)) bot->skillFaces[i] = face->GetComponent<Image>();
            if (GameObject* mask = scene.Find(button + "/mask"))
                bot->skillMasks[i] = mask->GetComponent<Image>();
        }
    }
    // The --autoplay bot takes the revive offer and continues from the result panel like a player.
    if (GameSetting::autoPlayMenus) scene.CreateObject("RoadAutoPlayer")->AddComponent<RoadAutoPlayer>();
}
