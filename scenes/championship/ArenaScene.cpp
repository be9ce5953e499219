/*
 * Builds the championship arena in code: the world with its camera, map and supplies, the managers
 * that run a match, the canvas with its bars, touch controls and panels, and the chosen fighter.
 * The steps depend on their order: the game manager is created before the canvas, the canvas
 * builders hang the clock, the joystick and the panels' tweens on it, and later steps find earlier
 * parts by object name. Templates for the map, supplies, bosses and fighters have to be registered
 * beforehand. Click handlers that need a live object reach it through a weak reference or a shared
 * instance, so a press does nothing once it is gone.
 */
#include "scenes/championship/ArenaScene.h"

#include <algorithm>
#include <functional>
#include <string>

#include "championship/SP_AutoPlayer.h"
#include "championship/SP_BossManager.h"
#include "championship/SP_CharacterManager.h"
#include "championship/SP_GameManager.h"
#include "championship/SP_GameResult.h"
#include "championship/SP_ItemManager.h"
#include "championship/SP_LadderAutoPlayer.h"
#include "championship/SP_MainCamera.h"
#include "championship/SP_MapManager.h"
#include "championship/SP_PauseMenu.h"
#include "championship/SP_PlayerButton.h"
#include "championship/SP_PlayerData.h"
#include "championship/SP_SkillButton.h"
#include "championship/SP_SpawnManager.h"
#include "championship/SP_Supplies.h"
#include "championship/SP_UI.h"
#include "championship/Sp_ItemSuppliesTips.h"
#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/Log.h"
#include "engine/core/Scene.h"
#include "engine/core/Time.h"
#include "engine/joystick/VirtualJoystick.h"
#include "engine/physics/BoxCollider2D.h"
#include "engine/physics/Rigidbody2D.h"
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
#include "engine/ui/Toggle.h"
#include "engine/ui/ToggleGroup.h"
#include "foundation/GameSetting.h"
#include "foundation/PlayButtonSound.h"
#include "foundation/SP_GameSetting.h"
#include "scenes/Backgrounds.h"
#include "scenes/MusicSource.h"
#include "scenes/campaign/MenuArt.h"
#include "scenes/championship/ArenaBossTemplates.h"
#include "scenes/championship/ArenaControlLayout.h"
#include "scenes/championship/FighterTemplates.h"
#include "scenes/ui/SettingsPanel.h"
#include "scenes/ui/TouchLayoutScreen.h"
#include "scenes/ui/UiKit.h"

namespace {

using namespace UiKit;

constexpr Vector2 kTopLeft{0, 1}, kTop{0.5f, 1}, kTopRight{1, 1}, kCentre{0.5f, 0.5f};
constexpr Color kGold{1, 0.84f, 0.25f, 1};
// The panels' buttons and switches, design units.
constexpr Vector2 kPanelButton{170, 88};
// Centre to centre; with buttons 170 wide this leaves a gap of 5 units, so a wider button needs a
// wider spacing.
constexpr float kPanelButtonSpacing = 175;
constexpr Vector2 kSwitch{88, 88};
// The HUD's bars (design units) and their figures, readable at half scale on a phone (pixels).
constexpr Vector2 kFighterBar{300, 36};
// Taken off the frame's size for both sides together: 300 x 36 less 8 x 10 leaves a fill of 292 x
// 26, so the centred fill shows 4 units of frame at either end and 5 above and below.
constexpr Vector2 kBarRim{8, 10};
constexpr float kBarFigures = 26;
constexpr float kSmallBarFigures = 20;
// The panels pop in over this long (seconds), also while the time stands still.
constexpr float kPanelPop = 0.35f;
// The hit counter pops in over this long (seconds).
constexpr float kHitPop = 0.15f;

// The arena's camera: its far framing (orthographic size) and where it looks, world units.
constexpr float kFarSize = 2.3f;
constexpr Vector2 kCameraAt{4, 0};
// Where the fighter starts, on the floor left of the boss; the camera starts a unit to its right,
// where it rests, so both are in view.
constexpr Vector2 kFighterStart{3, -1.2f};

// Prepares an image to be drawn in part, as a bar or a cool-down mask is. It also stops the image
// from catching touches, which matters for the mask: it covers the whole skill button and would
// otherwise take the press meant for it. Returns the same image so that calls can be nested.
Image* Filled(Image* image, Image::FillMethod method) {
    image->type = Image::Type::Filled;
    image->fillMethod = method;
    image->raycastTarget = false;
    return image;
}

const char* const kMapPiece = "Prefabs/SP/mapPiece";

GameObject* MapPiece(Scene& scene) {
    GameObject* piece = scene.CreateObject("mapPiece");
    auto* sr = piece->AddComponent<SpriteRenderer>();
    sr->sprite = Sprite::Create("Sprites/map/map0", 0, 0, 853, 480);
    sr->SetSortingLayerName("BackGround");
    return piece;
}

/// One kind of supply: its template, the health it gives and its picture.
struct SupplyLook {
    // The path is both the key under which the supply is registered and the one BuildWorld loads
    // it by, so the two stay in step through this table.
    const char* path;
    SupplyType type;
    const char* picture;
    float scale;
};

constexpr SupplyLook kSupplies[] = {
    {"Prefabs/SP/Supplies/Big", SupplyType::Big, "Sprites/items/drug_3003", 1.3f},
    {"Prefabs/SP/Supplies/Middle", SupplyType::Middle, "Sprites/items/drug_3002", 1.15f},
    {"Prefabs/SP/Supplies/Small", SupplyType::Small, "Sprites/items/drug_3001", 1},
};

// The root carries the trigger and the supply's type, while the picture is a child with its own
// scale. A big supply is thus drawn 1.3 times as large and yet is picked up within the same 0.5 x
// 0.4 box as a small one.
GameObject* Supply(Scene& scene, const SupplyLook& look) {
    GameObject* supply = scene.CreateObject("supply");
    supply->AddComponent<Rigidbody2D>()->SetGravityScale(0);
    auto* box = supply->AddComponent<BoxCollider2D>();
    box->isTrigger = true;
    box->SetSize({0.5f, 0.4f});
    // Half the box's height, so the box stands on the supply's origin, just as the picture does
    // with its pivot at the bottom.
    box->SetOffset({0, 0.2f});
    supply->AddComponent<SP_Supplies>()->type = look.type;
    GameObject* picture = scene.CreateObject("supplies", &supply->transform);
    picture->transform.SetLocalScale({look.scale, look.scale});
    auto* sr = picture->AddComponent<SpriteRenderer>();
    sr->sprite = Sprite::Create(look.picture, 0, 0, 40, 48, {0.5f, 0});
    sr->SetSortingLayerName("ForeGround");
    return supply;
}

// Returns the supply manager, which the match clock hands its waves.
SP_ItemManager* BuildWorld(Scene& scene) {
    // Both the name and the tag are set: BuildArenaScene finds the camera again by this name to
    // give it the canvas.
    GameObject* cam = scene.CreateObject("Main Camera");
    cam->tag = "MainCamera";
    cam->transform.SetPosition(kCameraAt);
    auto* camera = cam->AddComponent<Camera>();
    camera->orthographicSize = kFarSize;
    camera->backgroundColor = {0.2f, 0.18f, 0.26f, 1};
    cam->AddComponent<SP_MainCamera>();

    auto* map = scene.CreateObject("Map")->AddComponent<SP_MapManager>();
    const Template* piece = Resources::LoadTemplate(kMapPiece);
    // An unregistered map piece leaves a template with its path and no build function, so the map
    // manager still gets a value that names what was wanted.
    map->mapTemplate = piece ? *piece : Template{kMapPiece, nullptr};
    map->mapSprites = BackgroundPictures();
    map->skySprites = BackgroundSkies();

    auto* items = scene.CreateObject("ItemManager")->AddComponent<SP_ItemManager>();
    // An unregistered supply is left out instead of being kept as an empty entry, so the list can
    // be shorter than the table, and the places of those after it then move up. With everything
    // registered the order is Big, Middle, Small.
    for (const SupplyLook& look : kSupplies) {
        const Template* t = Resources::LoadTemplate(look.path);
        if (t) items->SuppliesTemplates.push_back(*t);
    }
    return items;
}

// A fighter's bar with its frame and "now/full" text, on the top row.
Image* Bar(Scene& scene, const std::string& name, Transform* parent, Vector2 position, Color color,
           Weak<Text>& text) {
    // The frame is the parent of both the fill and the figures, so the bar moves as one piece. The
    // fill is returned and the figures go out through `text`; the two end up side by side in Hud.
    Image* frame = Panel(scene, {.name = name + "Frame",
                                 .parent = parent,
                                 .anchor = kTopLeft,
                                 .position = position,
                                 .size = kFighterBar,
                                 .sprite = Sprite::Create("UI/SP/bar_frame")});
    frame->raycastTarget = false;
    Image* fill = Filled(Panel(scene, {.name = name,
                                       .parent = frame->transform,
                                       .size = kFighterBar - kBarRim,
                                       .color = color,
                                       .sprite = Sprite::Create("UI/hud/bar_fill")}),
                         Image::FillMethod::Horizontal);
    // The figures stay readable at half scale on a phone: big, bold, outlined over the fill.
    Text* figures = Label(
        scene,
        {.name = name + "Text", .parent = frame->transform, .size = kFighterBar, .fontSize = kBarFigures});
    Outlined(*figures);
    text = figures;
    return fill;
}

// Carries the fighter's bars from BuildHud, which makes them, to PlaceFighter, which hands them to
// the fighter; the automatic player gets the health bar from here too. The references are weak, so
// holding a Hud does not keep the images alive.
struct Hud {
    Weak<Image> hpBar, mpBar;
    Weak<Text> hpText, mpText;
};

Hud BuildHud(Scene& scene, Transform* ui, SP_GameManager& manager) {
    Hud hud;
    // The two bars' positions lie 42 units apart and the frames are 36 high, which leaves 6
    // between them.
    hud.hpBar = Bar(scene, "hp", ui, {200, -30}, {0.85f, 0.2f, 0.2f, 1}, hud.hpText);
    hud.mpBar = Bar(scene, "mp", ui, {200, -72}, {0.25f, 0.45f, 0.95f, 1}, hud.mpText);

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

    // The hit counter under the boss bar: it pops in with every blow of a run.
    RectTransform* hits = UiKit::Rect(scene, "HitCounter", ui, kTopRight, {-180, -170}, {220, 90});
    // The component sits on the counter's root and is given the number's text and the pop tween
    // below. The caption is fixed and needs no reference.
    auto* counter = hits->gameObject->AddComponent<SP_UI>();
    Text* count = Label(scene, {.name = "count",
                                .parent = hits->transform,
                                .position = {-40, 0},
                                .size = {120, 90},
                                .text = "0",
                                .fontSize = 64,
                                .align = TextAlign::Right});
    count->bold = true;
    count->color = kGold;
    Label(scene, {.name = "caption",
                  .parent = hits->transform,
                  .position = {70, -8},
                  .size = {100, 40},
                  .text = "Hits",
                  .fontSize = 30,
                  .align = TextAlign::Left});
    counter->_countText = count;
    TweenScale* hitPop = PopIn(hits->gameObject, kHitPop);
    // Lets the pop run at its own pace when the time scale is lowered, and finish even when it is
    // 0.
    hitPop->ignoreTimeScale = true;
    counter->hitTween = hitPop;

    // The arrows toward a supply off screen.
    auto* arrows = ui->gameObject->AddComponent<Sp_ItemSuppliesTips>();
    // One pass for either edge of the screen: the anchor, the sign of the offset and the picture
    // are mirrored, and the arrow is stored in the matching field of the component. Both arrows
    // let touches through, since they lie over the playing field.
    for (bool right : {true, false}) {
        Image* arrow = Panel(scene, {.name = right ? "tips_right" : "tips_left",
                                     .parent = ui,
                                     .anchor = right ? Vector2{1, 0.5f} : Vector2{0, 0.5f},
                                     .position = {right ? -70.0f : 70.0f, -80},
                                     .size = {96, 96},
                                     .sprite = Sprite::Create(right ? "UI/SP/tip_right" : "UI/SP/tip_left")});
        arrow->raycastTarget = false;
        (right ? arrows->tips_right : arrows->tips_left) = arrow->gameObject;
    }

    // The boss bar: portrait, health and mana, and their numbers once the boss is angry.
    RectTransform* bar = UiKit::Rect(scene, "BossBar", ui, kTopRight, {-330, -60}, {440, 90});
    Transform* b = bar->transform;
    Image* face = Panel(scene, {.name = "icon", .parent = b, .position = {-170, 0}, .size = {80, 80}});
    face->raycastTarget = false;
    Panel(scene, {.name = "frame",
                  .parent = b,
                  .position = {45, 0},
                  .size = {340, 70},
                  .sprite = Sprite::Create("UI/SP/bar_frame")})
        ->raycastTarget = false;
    // The health row is the taller one, and the two must not overlap: their centres are 12 + 19 =
    // 31 units apart and half their heights add up to 17 + 11 = 28, so 3 units stay free. Together
    // they fit into the frame's height of 70.
    struct {
        const char* name;
        float y, height, fontSize;
        Color color;
    } const rows[] = {{"hp", 12, 34, kBarFigures, {0.85f, 0.1f, 0.1f, 1}},
                      {"mp", -19, 22, kSmallBarFigures, {0.3f, 0.5f, 1, 1}}};
    for (const auto& row : rows) {
        Filled(Panel(scene, {.name = row.name,
                             .parent = b,
                             .position = {45, row.y},
                             .size = {330, row.height},
                             .color = row.color,
                             .sprite = Sprite::Create("UI/hud/bar_fill")}),
               Image::FillMethod::Horizontal);
        // The number takes the row's name with \"_text\" added, giving hp_text and mp_text beside
        // the fills hp and mp.
        Outlined(*Label(scene, {.name = std::string(row.name) + "_text",
                                .parent = b,
                                .position = {45, row.y},
                                .size = {330, row.height},
                                .fontSize = row.fontSize}));
    }
    return hud;
}

// A skill button at `place`: the fighter's skill picture, a cool-down mask over its rounded
// square and the seconds left.
Button* SkillButton(Scene& scene, const std::string& name, Transform* parent,
                    const ArenaControlLayout::Place& place, const std::string& picture) {
    // The face is the object that is pressed; the mask and the number are its children and take
    // its size, so a place with another size in the layout needs no change here.
    Image* face = Panel(scene, {.name = name,
                                .parent = parent,
                                .anchor = place.anchor,
                                .position = place.position,
                                .size = place.size,
                                .sprite = Sprite::Create(picture)});
    auto* button = face->gameObject->AddComponent<Button>();
    button->targetGraphic = face;
    Translucent(*button);
    // The name is part of a path: BuildArenaScene looks up \"mask\" under each of the three skill
    // buttons for the automatic player.
    Filled(Panel(scene, {.name = "mask",
                         .parent = face->transform,
                         .size = place.size,
                         .color = {0, 0, 0, 0.6f},
                         .sprite = Sprite::Create("UI/hud/skill_mask")}),
           Image::FillMethod::Radial360);
    Text* count =
        Label(scene, {.name = "countNum", .parent = face->transform, .size = place.size, .fontSize = 44});
    Outlined(*count);
    // Added after the mask and the number, so both children already exist when the component
    // arrives.
    face->gameObject->AddComponent<SP_SkillButton>();
    return button;
}

void BuildFightControls(Scene& scene, Transform* root, SP_GameManager& manager) {
    // The controls share this parent, and its name begins the paths by which the touch-layout
    // screen and the automatic player find them.
    Transform* c = Stretch(scene, "HeroControl", root)->transform;
    // Any choice other than PlayerB gets PlayerA's pictures, so a third fighter would need a case
    // of its own here. The name goes straight into the path: PlayerB's second skill is drawn from
    // UI/SP/PlayerB_skill2.
    const std::string fighter = SP_GameSetting::curPlayer == PlayerType::PlayerB ? "PlayerB" : "PlayerA";
    using namespace ArenaControlLayout;
    Image* attackFace = Panel(scene, {.name = "btn_attack",
                                      .parent = c,
                                      .anchor = kAttack.anchor,
                                      .position = kAttack.position,
                                      .size = kAttack.size,
                                      .sprite = Sprite::Create("UI/SP/btn_attack")});
    auto* attack = attackFace->gameObject->AddComponent<Button>();
    attack->targetGraphic = attackFace;
    Translucent(*attack);
    auto* buttons = c->gameObject->AddComponent<SP_PlayerButton>();
    buttons->btn_Attack = attack;
    const std::string skills = "UI/SP/" + fighter + "_skill";
    buttons->btn_skill1 = SkillButton(scene, "btn_skill1", c, kSkills[0], skills + "1");
    buttons->btn_skill2 = SkillButton(scene, "btn_skill2", c, kSkills[1], skills + "2");
    buttons->btn_skill3 = SkillButton(scene, "btn_skill3", c, kSkills[2], skills + "3");
    // Has to be set before BuildPauseMenu runs, because the pause panel copies this pointer from
    // the manager.
    manager.myJoystick = FightJoystick(scene, c, kJoystick.anchor, kJoystick.position, kJoystick.size);
}

void BuildResultPanel(Scene& scene, Transform* root, SP_GameManager& manager) {
    Image* board = Panel(
        scene,
        {.name = "GameResult", .parent = root, .size = {560, 420}, .sprite = Sprite::Create("UI/SP/result")});
    // The manager keeps the tween, not the board, and so holds the means to bring the panel in
    // when the match is over.
    manager.tween_GameResult = PopIn(board->gameObject, kPanelPop);
    auto* result = board->gameObject->AddComponent<SP_GameResult>();
    // Built without a picture: the win and the lose title are both loaded below and left with the
    // component, and both are 360 x 100 like this panel, so either one fits undistorted.
    result->title = Panel(scene, {.name = "title",
                                  .parent = board->transform,
                                  .anchor = kTop,
                                  .position = {0, -90},
                                  .size = {360, 100}});
    result->sp_win = Sprite::Create("UI/title_win", 0, 0, 360, 100);
    result->sp_lose = Sprite::Create("UI/title_lose", 0, 0, 360, 100);
    Transform* content =
        UiKit::Rect(scene, "content", board->transform, kCentre, {0, -10}, {480, 120})->transform;
    // Two rows: the time left and the best combo, each a caption and its number.
    const char* rows[][2] = {{"time", "Time left"}, {"combo", "Best combo"}};
    // Row 0 is the time and row 1 the combo. Their centres are 56 units apart, which is just the
    // height of a row, so they touch without overlapping.
    for (int i = 0; i < 2; ++i) {
        const float y = i == 0 ? 28.0f : -28.0f;
        Label(scene, {.name = std::string(rows[i][0]) + "_caption",
                      .parent = content,
                      .position = {-90, y},
                      .size = {220, 56},
                      .text = rows[i][1],
                      .fontSize = 30,
                      .align = TextAlign::Right});
        // Starts as \"0\" and is handed to the component, time in the first pass and combo in the
        // second. A third row would need a field of its own, as anything but row 0 is stored as
        // the combo.
        Text* value = Label(scene, {.name = std::string(rows[i][0]) + "_text",
                                    .parent = content,
                                    .position = {120, y},
                                    .size = {160, 56},
                                    .text = "0",
                                    .fontSize = 40,
                                    .align = TextAlign::Left});
        (i == 0 ? result->time_text : result->combo_text) = value;
    }
    Weak<SP_GameResult> panel = result;
    // Turns a method of the result panel into a click handler. The handler copies the weak
    // reference and the method pointer, so it stays valid after this function returns and does
    // nothing if the panel has been destroyed by the time of the press.
    auto call = [panel](void (SP_GameResult::*method)()) {
        return [panel, method] {
            if (SP_GameResult* r = panel.Get()) (r->*method)();
        };
    };
    const struct {
        const char* name;
        const char* caption;
        void (SP_GameResult::*click)();
        const char* face;
    } buttons[] = {
        {"btn_menu", "Menu", &SP_GameResult::OnClick_Menu, MenuArt::kSmallButton},
        {"btn_restart", "Retry", &SP_GameResult::OnClick_Restart, MenuArt::kSmallButton},
        {"btn_continue", "Continue", &SP_GameResult::OnClick_Continue, MenuArt::kSmallGreenButton},
    };
    // (i - 1) * 175 places the buttons at -175, 0 and 175, centred on the board's lower edge. The
    // formula holds for three buttons only; another count needs another middle.
    for (int i = 0; i < 3; ++i)
        LabelButton(scene, {.name = buttons[i].name,
                            .parent = board->transform,
                            .anchor = {0.5f, 0},
                            .position = {(i - 1) * kPanelButtonSpacing, 70},
                            .size = kPanelButton,
                            .caption = buttons[i].caption,
                            .onClick = call(buttons[i].click),
                            .sprite = MenuArt::Picture(buttons[i].face, MenuArt::kSmallButtonSize)});
}

// A switch of the pause panel: its drawn face and the "chose" mark that shows on or off.
void PauseSwitch(Scene& scene, Transform* parent, const char* name, const char* caption, float x,
                 std::function<void()> onClick, const SpriteRef& on) {
    // Built without a caption of its own, because the switch's face is filled by the mark; the
    // caption is a separate label below it.
    Button* button = LabelButton(scene, {.name = name,
                                         .parent = parent,
                                         .position = {x, 0},
                                         .size = kSwitch,
                                         .onClick = std::move(onClick),
                                         .sprite = MenuArt::Picture("UI/SP/switch", kSwitch)});
    // Shows the \"on\" picture to begin with, whatever the setting is. The panel's component
    // receives both pictures at the end of BuildPauseMenu. The mark covers the whole switch, so it
    // must let touches through to the button beneath.
    Panel(scene, {.name = "chose", .parent = button->transform, .size = kSwitch, .sprite = on})
        ->raycastTarget = false;
    Label(scene, {.name = "caption",
                  .parent = button->transform,
                  .position = {0, -64},
                  .size = {160, 36},
                  .text = caption,
                  .fontSize = 24});
}

// A joystick placement choice: a toggle of the panel's group with its caption.
Toggle* PlacementToggle(Scene& scene, Transform* parent, const char* name, const char* caption, float y,
                        ToggleGroup* group) {
    // An outer object holds the box and its caption, and carries the choice's name; the toggle
    // itself sits one level down, on the child called \"toggle\". Only that box reacts to a press
    // as the toggle.
    Transform* choice = UiKit::Rect(scene, name, parent, kCentre, {0, y}, {200, 88})->transform;
    Image* box = Panel(scene, {.name = "toggle",
                               .parent = choice,
                               .position = {-56, 0},
                               .size = kSwitch,
                               .sprite = MenuArt::Picture("UI/SP/check_off", kSwitch)});
    Image* tick = Panel(scene, {.name = "on",
                                .parent = box->transform,
                                .size = kSwitch,
                                .sprite = MenuArt::Picture("UI/SP/check_on", kSwitch)});
    tick->raycastTarget = false;
    auto* toggle = box->gameObject->AddComponent<Toggle>();
    // The tick lies over the empty box as the toggle's graphic, so the box stays visible when the
    // tick is not shown. It takes no touches, which leaves the press to the box.
    toggle->graphic = tick;
    toggle->SetGroup(group);
    Label(scene, {.name = "caption",
                  .parent = choice,
                  .position = {50, 0},
                  .size = {110, 40},
                  .text = caption,
                  .fontSize = 24,
                  .align = TextAlign::Left});
    return toggle;
}

void BuildPauseMenu(Scene& scene, Transform* root, SP_GameManager& manager) {
    // The pause button's handler keeps this weak reference instead of the manager's address, so a
    // press after the manager is gone is ignored.
    Weak<SP_GameManager> match = &manager;
    Image* pauseFace = Panel(scene, {.name = "btn_pause",
                                     .parent = root,
                                     .anchor = ArenaControlLayout::kPause.anchor,
                                     .position = ArenaControlLayout::kPause.position,
                                     .size = ArenaControlLayout::kPause.size,
                                     .sprite = Sprite::Create("UI/SP/btn_pause")});
    auto* pause = pauseFace->gameObject->AddComponent<Button>();
    pause->targetGraphic = pauseFace;
    pauseFace->gameObject->AddComponent<PlayButtonSound>();
    pause->onClick.AddListener([match] {
        if (SP_GameManager* m = match.Get()) m->OnClick_Pause();
    });

    // The settings and touch-layout steps find the board by this name under the same root, so both
    // have to run after this function.
    Image* board = Panel(scene, {.name = "PauseMenu",
                                 .parent = root,
                                 .size = {600, 460},
                                 .sprite = MenuArt::Picture("UI/SP/pause", {600, 460})});
    TweenScale* pop = PopIn(board->gameObject, kPanelPop);
    // The board appears while the time stands still; a tween that followed the time scale would
    // stay at its first step and the board would not open.
    pop->ignoreTimeScale = true;
    manager.tween_PauseMenu = pop;
    Text* title = Label(scene, {.name = "title",
                                .parent = board->transform,
                                .anchor = kTop,
                                .position = {0, -50},
                                .size = {400, 60},
                                .text = "Paused",
                                .fontSize = 44});
    title->bold = true;
    title->color = kGold;

    // The panel's component finds its parts when it wakes, so they are built before it.
    Transform* switches =
        UiKit::Rect(scene, "Sound&&Music", board->transform, kCentre, {-150, 60}, {240, 120})->transform;
    // Loaded once and used twice: as the switches' first picture, and as the pair handed to the
    // component at the end, which needs both to show a change.
    const SpriteRef on = MenuArt::Picture("UI/toggle_open", kSwitch);
    const SpriteRef off = MenuArt::Picture("UI/toggle_close", kSwitch);
    Transform* joy =
        UiKit::Rect(scene, "JoyController", board->transform, kCentre, {150, 60}, {240, 200})->transform;
    auto* group = joy->gameObject->AddComponent<ToggleGroup>();
    // The handlers look the menu up through its shared instance at the moment of the press. They
    // could not capture the component here, since it is added only after the switches, toggles and
    // buttons.
    PauseSwitch(
        scene, switches, "btn_music", "Music", -60,
        [] {
            if (SP_PauseMenu* m = SP_PauseMenu::share.Get()) m->OnClick_Music();
        },
        on);
    PauseSwitch(
        scene, switches, "btn_sound", "Sound", 60,
        [] {
            if (SP_PauseMenu* m = SP_PauseMenu::share.Get()) m->OnClick_Sound();
        },
        on);
    // The toggles are 92 units apart and 88 high, leaving 4 between them. Both join the one group
    // made above, which ties the two choices together.
    Toggle* dynamic = PlacementToggle(scene, joy, "Dynamic", "Follow", 46, group);
    Toggle* fixed = PlacementToggle(scene, joy, "Static", "Fixed", -46, group);
    // Both toggles report to the same method and the new value is dropped, so SetJoystick is not
    // told which toggle changed or to what.
    for (Toggle* t : {dynamic, fixed})
        t->onValueChanged.AddListener([](bool) {
            if (SP_PauseMenu* m = SP_PauseMenu::share.Get()) m->SetJoystick();
        });

    // Menu and Restart are static and work without a live menu, while Resume needs the instance
    // and does nothing without one.
    const struct {
        const char* name;
        const char* caption;
        std::function<void()> click;
        const char* face;
    } buttons[] = {
        {"btn_menu", "Menu", [] { SP_PauseMenu::OnClick_Menu(); }, MenuArt::kSmallButton},
        {"btn_restart", "Restart", [] { SP_PauseMenu::OnClick_Restrat(); }, MenuArt::kSmallButton},
        {"btn_resume", "Resume",
         [] {
             if (SP_PauseMenu* m = SP_PauseMenu::share.Get()) m->OnClick_Resume();
         },
         MenuArt::kSmallGreenButton},
    };
    for (int i = 0; i < 3; ++i)
        LabelButton(scene, {.name = buttons[i].name,
                            .parent = board->transform,
                            .anchor = {0.5f, 0},
                            .position = {(i - 1) * kPanelButtonSpacing, 70},
                            .size = kPanelButton,
                            .caption = buttons[i].caption,
                            .onClick = buttons[i].click,
                            .sprite = MenuArt::Picture(buttons[i].face, MenuArt::kSmallButtonSize)});
    // Has to stay below everything it searches for on the board. The pictures and the joystick are
    // assigned straight after; the joystick is whatever BuildFightControls left in the manager, so
    // that step must come first.
    auto* panel = board->gameObject->AddComponent<SP_PauseMenu>();
    panel->sp_open = on;
    panel->sp_close = off;
    panel->joystick = manager.myJoystick;
}

// The settings screen over everything, opened by the cog in the pause board's corner; the pause
// key opens and closes the pause board, and a pulled pad pauses the match.
void BuildSettingsAndShortcuts(Scene& scene, Transform* root) {
    SettingsScreen* settings = BuildSettingsScreen(scene, root);
    Transform* board = root->Find("PauseMenu");
    // Without a pause board there is no cog, but the settings screen itself is still built.
    if (board) SettingsButton(scene, board, kTopLeft, {56, -50}, *settings);
    // Finds a button by its path under the canvas and yields null when the path leads nowhere.
    // Renaming btn_pause, PauseMenu or btn_resume therefore also means changing the paths here.
    auto button = [root](const char* path) {
        Transform* t = root->Find(path);
        return t ? t->gameObject->GetComponent<Button>() : nullptr;
    };
    // Weak, because the shortcut's check below is kept and run later, when the board may already
    // be gone; it then reports that the match is not paused.
    Weak<GameObject> menu = board ? board->gameObject : nullptr;
    // The shortcuts get the real buttons plus two questions about the present state. The fight
    // counts as running only while the manager exists, a game is on and the time moves. The board
    // counts as open as soon as its horizontal scale is above 0, so it is already open in the
    // middle of its pop and remains so until it has shrunk to nothing.
    AddBattleShortcuts(root, {.pause = button("btn_pause"),
                              .resume = button("PauseMenu/btn_resume"),
                              .fightRuns =
                                  [] {
                                      const SP_GameManager* m = SP_GameManager::share.Get();
                                      return m && m->isGame && Time::timeScale > 0;
                                  },
                              .isPaused =
                                  [menu] {
                                      const GameObject* m = menu.Get();
                                      return m && m->transform.localScale().x > 0;
                                  }});
}

// The chosen fighter, with the screen's bars wired in before it wakes.
void PlaceFighter(Scene& scene, const Hud& hud) {
    const Template* recipe = Resources::LoadTemplate(FighterPath(SP_GameSetting::curPlayer));
    // Without a template the error is logged and the rest of the arena stands without a fighter.
    // The return comes before BeginBuild, so no build is left open.
    if (!recipe) {
        Log::Error("BuildArenaScene: the fighter templates are not registered (RegisterFighterTemplates)");
        return;
    }
    // Between BeginBuild and EndBuild the new fighter is held back from waking, which leaves time
    // to give it the bars. Wired after EndBuild, they would come too late for anything it does
    // with them on waking. The two calls have to stay paired on every way through.
    scene.BeginBuild();
    GameObject* fighter = scene.Instantiate(*recipe, kFighterStart);
    // Covers both a failed instantiation and a fighter without this component: data is then null,
    // the bars are left unwired and the build is still closed below.
    if (SP_PlayerData* data = fighter ? fighter->GetComponent<SP_PlayerData>() : nullptr) {
        data->hpBar = hud.hpBar;
        data->mpBar = hud.mpBar;
        data->hpText = hud.hpText;
        data->mpText = hud.mpText;
    }
    scene.EndBuild();
}

}  // namespace

void RegisterArenaTemplates() {
    // Has to run before BuildArenaScene, which loads these templates by path. Each supply's row is
    // copied into its build function, so a single function serves the three kinds.
    Resources::RegisterTemplate(kMapPiece, MapPiece);
    for (const SupplyLook& look : kSupplies)
        Resources::RegisterTemplate(look.path, [look](Scene& s) { return Supply(s, look); });
}

// The touch-layout screen over everything, opened from the pause panel.
void BuildTouchLayout(Scene& scene, Transform* root) {
    // May be null when the pause board has not been built; the screen then gets no menu and no
    // parent for its button.
    Transform* pausePanel = root->Find("PauseMenu");
    // The paths are relative to the canvas and must match the names given by the builders above.
    // For the stick it is the joystick's Base that is listed, not its outer object. The mode name
    // marks this layout as the championship's.
    TouchLayoutScreen::Build(scene, {.mode = "championship",
                                     .canvas = root,
                                     .pauseMenu = pausePanel ? pausePanel->gameObject : nullptr,
                                     .buttonParent = pausePanel,
                                     .controls = {{"joystick", "Stick", {"HeroControl/Joystick/Base"}},
                                                  {"attack", "Attack", {"HeroControl/btn_attack"}},
                                                  {"skill1", "Skill 1", {"HeroControl/btn_skill1"}},
                                                  {"skill2", "Skill 2", {"HeroControl/btn_skill2"}},
                                                  {"skill3", "Skill 3", {"HeroControl/btn_skill3"}},
                                                  {"pause", "Pause", {"btn_pause"}}}});
}

void BuildArenaScene(Scene& scene) {
    // The world comes first because it makes two things needed further down: the supply manager
    // for the game manager, and the camera that is given the canvas.
    SP_ItemManager* items = BuildWorld(scene);
    scene.CreateObject("CharacterManager")->AddComponent<SP_CharacterManager>();
    GameObject* front = scene.CreateObject("SpawnManager");
    front->AddComponent<SpawnPool>();
    auto* spawner = front->AddComponent<SP_SpawnManager>();
    // Templates and portraits come from the same table in the same order. The effects, in
    // contrast, belong to the chosen fighter, so the choice has to be made before the scene is
    // built.
    spawner->enemys = ArenaBossTemplates();
    spawner->heroEffects = FighterEffects(SP_GameSetting::curPlayer);
    scene.CreateObject("BossManager")->AddComponent<SP_BossManager>()->bossIcons = ArenaBossIcons();

    GameObject* sounds = scene.CreateObject("Sounds");
    AudioSource* music = MusicSource(scene.CreateObject("BgmSource", &sounds->transform));
    auto* manager = scene.CreateObject("GameManager")->AddComponent<SP_GameManager>();
    manager->_audioSource = music;
    manager->win = AudioClip::Load("Music/win");
    manager->lose = AudioClip::Load("Music/lose");
    // From here on the match clock can send out supplies; the manager gets the component itself
    // and not a name to search for.
    manager->itemManager = items;

    GameObject* canvasObject = scene.CreateObject("Canvas");
    auto* canvas = canvasObject->AddComponent<Canvas>();
    // The camera and its component are used without a null check, so BuildWorld must already have
    // made an object with exactly this name.
    scene.Find("Main Camera")->GetComponent<SP_MainCamera>()->MainCanvas = canvas;
    Transform* root = &canvasObject->transform;
    Transform* ui = Stretch(scene, "UI", root)->transform;
    // The bars hang under \"UI\", while the controls and panels hang directly under the canvas.
    // The paths used by the settings and touch-layout steps start at the canvas for that reason.
    const Hud hud = BuildHud(scene, ui, *manager);
    BuildFightControls(scene, root, *manager);
    BuildResultPanel(scene, root, *manager);
    BuildPauseMenu(scene, root, *manager);
    BuildSettingsAndShortcuts(scene, root);
    BuildTouchLayout(scene, root);
    // Comes after BuildHud, whose bars it wires into the fighter; by now the managers, controls
    // and panels exist as well, so the fighter wakes in a finished arena.
    PlaceFighter(scene, hud);
    // The automatic player is given the fighter's health bar and the three cool-down masks, the
    // same images the player sees. These paths start at the scene's top, hence the leading
    // \"Canvas\", unlike those searched from the canvas itself.
    if (GameSetting::autoPlay) {
        auto* bot = scene.CreateObject("AutoPlayer")->AddComponent<SP_AutoPlayer>();
        bot->hpBar = hud.hpBar;
        const char* masks[] = {"Canvas/HeroControl/btn_skill1/mask", "Canvas/HeroControl/btn_skill2/mask",
                               "Canvas/HeroControl/btn_skill3/mask"};
        for (int i = 0; i < 3; ++i) bot->skillMasks[i] = scene.Find(masks[i]);
    }
    // A setting separate from autoPlay: either helper can be added without the other.
    if (GameSetting::autoPlayMenus)
        scene.CreateObject("LadderAutoPlayer")->AddComponent<SP_LadderAutoPlayer>();
}
