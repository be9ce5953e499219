/*
 * Builds the start, level select and loading screens in code. Each builder begins with MenuCanvas,
 * adds widgets under its root and gives the screen's script component pointers to those it works
 * with. Clicks travel the other way, from a button through a weak handle to a method of the
 * script, so a click after the script is gone does nothing. Widgets are created back to front,
 * since later siblings draw over earlier ones.
 */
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
#include "foundation/ControlBindings.h"
#include "foundation/GameSetting.h"
#include "foundation/LevelEvent.h"
#include "foundation/SettingsScreen.h"
#include "scenes/MusicSource.h"
#include "scenes/campaign/MenuArt.h"
#include "scenes/ui/SettingsPanel.h"
#include "scenes/ui/UiKit.h"

namespace {

using namespace UiKit;
using namespace MenuArt;

// Anchors are fractions of the parent and positions are offsets from them, so at kTop a y of -140
// means 140 units below the upper edge, and at kBottomRight an x of -130 means 130 units in from
// the right.
constexpr Vector2 kCentre{0.5f, 0.5f}, kTop{0.5f, 1}, kTopRight{1, 1}, kBottom{0.5f, 0};
constexpr Vector2 kBottomLeft{0, 0}, kBottomRight{1, 0};
constexpr Color kGold{1, 0.84f, 0.25f, 1};
// Invisible, for a panel that should catch touches without being seen.
constexpr Color kClear{1, 1, 1, 0};

// The level select's strip: this many level buttons, three to a 480-unit page, 150 units apart.
constexpr int kLevelCount = 12;
// 12 levels at three a page fill 4 pages. kPageCount is written out separately, so a change here
// or to kLevelCount has to be carried over to it.
constexpr int kLevelsPerPage = 3;
constexpr float kPageWidth = 480;
// Three buttons 140 wide at this spacing take 2 x 150 + 140 = 440 units, which leaves 20 free at
// either side of a 480 page.
constexpr float kLevelSpacing = 150;
constexpr Vector2 kLevelSize{140, 140};
constexpr Vector2 kGradeSize{64, 64};
constexpr Vector2 kArrowSize{96, 96};
constexpr Vector2 kSwitchSize{88, 88};
// The page dots under the strip, one per page.
constexpr int kPageCount = 4;
constexpr Vector2 kDotSize{32, 32};
constexpr float kDotSpacing = 44;

// The --autoplay bot presses through the menus like a player.
void AddBot(Scene& scene) {
    // Adds nothing unless the setting is on. The builders call it last, when the buttons it is to
    // press exist.
    if (GameSetting::autoPlayMenus) scene.CreateObject("RoadAutoPlayer")->AddComponent<RoadAutoPlayer>();
}

// The keyboard's controls as they are bound now.
std::string ControlsHint() {
    auto key = [](const char* action) {
        // Made a std::string so that == below compares the text itself and + joins it.
        return std::string(KeyName(ControlBindings::Key(ControlBindings::Find(action))));
    };
    // The short wording needs all four arrows in place. If only MoveUp is bound elsewhere, the
    // hint names all four keys, in the order left, right, up, down.
    const bool arrows = key("MoveLeft") == "LeftArrow" && key("MoveRight") == "RightArrow" &&
                        key("MoveUp") == "UpArrow" && key("MoveDown") == "DownArrow";
    const std::string move =
        arrows ? "arrows or WASD"
               : key("MoveLeft") + " " + key("MoveRight") + " " + key("MoveUp") + " " + key("MoveDown");
    return "Move: " + move + "   Attack: " + key("Attack") + "   Skills: " + key("Skill1") + " " +
           key("Skill2") + " " + key("Skill3");
}

// The settings screen, over everything, and the button that opens it.
void AddSettings(Scene& scene, Transform* root, Text* hint) {
    // The hint is passed in because closing the settings may follow a change of keys; onClose then
    // writes the text again.
    SettingsScreen* screen = BuildSettingsScreen(scene, root);
    // Both lambdas here are kept by other objects, so they hold weak handles in case the label or
    // the screen is destroyed first.
    Weak<Text> shownHint = hint;
    screen->onClose = [shownHint] {
        if (Text* t = shownHint.Get()) t->text = ControlsHint();
    };
    Weak<SettingsScreen> settings = screen;
    LabelButton(scene, {.name = "btn_settings",
                        .parent = root,
                        .position = {0, -230},
                        .size = kSmallButtonSize,
                        .caption = "Settings",
                        .onClick =
                            [settings] {
                                if (SettingsScreen* s = settings.Get()) s->Open();
                            },
                        .sprite = Picture(kSmallButton, kSmallButtonSize)});
    // Moved behind all its siblings in order, so it is drawn over them, its own button included. A
    // widget added to root after this call would lie on top of the open settings.
    screen->transform->SetAsLastSibling();
}

// The start screen of another mode; it is built by that mode's own scenes.
void OpenMode(GameMode mode) {
    // The mode is set before loading, so that scene 0 is looked up with the new mode already in
    // force.
    SceneManager::Get().SetMode(mode);
    SceneManager::LoadScene(0);
}

}  // namespace

// The StartScene component handles the clicks, apart from the two mode buttons, which go through
// OpenMode, and the settings button, which opens its own screen.
void BuildStartScene(Scene& scene) {
    Transform* root = MenuCanvas(scene);
    // The host's answers are delivered to the object of this name.
    GameObject* host = scene.CreateObject("StartScene", root);
    // This object is created directly and not through UiKit, so it is given its RectTransform by
    // hand to take its place under the canvas.
    host->AddComponent<RectTransform>();
    MusicSource(host, "Music/start");
    auto* start = host->AddComponent<StartScene>();

    Image* title = Panel(scene, {.name = "title",
                                 .parent = root,
                                 .anchor = kTop,
                                 .position = {0, -140},
                                 .size = {640, 200},
                                 .sprite = Picture("UI/menu/title", {640, 200})});
    // Decoration only, so it lets presses through.
    title->raycastTarget = false;
    Weak<StartScene> screen = start;
    // Turns a StartScene method into a click handler. Everything is captured by value, because the
    // buttons keep the handlers long after this function has returned.
    auto call = [screen](void (StartScene::*method)()) {
        return [screen, method] {
            if (StartScene* s = screen.Get()) (s->*method)();
        };
    };
    LabelButton(scene, {.name = "btn_start",
                        .parent = root,
                        .position = {0, 10},
                        .size = kButtonSize,
                        .caption = "Campaign",
                        .onClick = call(&StartScene::OnStartClick),
                        .sprite = Picture(kRedButton, kButtonSize)});
    // The two mode buttons are 320 wide and centred at -180 and 180, which leaves a gap of 40
    // between them.
    LabelButton(scene, {.name = "btn_championship",
                        .parent = root,
                        .position = {-180, -110},
                        .size = kButtonSize,
                        .caption = "Championship",
                        .onClick = [] { OpenMode(GameMode::Championship); },
                        .sprite = Picture(kBlueButton, kButtonSize)});
    LabelButton(scene, {.name = "btn_classic",
                        .parent = root,
                        .position = {180, -110},
                        .size = kButtonSize,
                        .caption = "Classic",
                        .onClick = [] { OpenMode(GameMode::Classic); },
                        .sprite = Picture(kBlueButton, kButtonSize)});
    LabelButton(scene, {.name = "btn_more",
                        .parent = root,
                        .anchor = kBottomLeft,
                        .position = {130, 70},
                        .size = kSmallButtonSize,
                        .caption = "More",
                        .onClick = call(&StartScene::OnMoreClick),
                        .sprite = Picture(kSmallGreenButton, kSmallButtonSize)});
    LabelButton(scene, {.name = "btn_exit",
                        .parent = root,
                        .anchor = kBottomRight,
                        .position = {-130, 70},
                        .size = kSmallButtonSize,
                        .caption = "Exit",
                        .onClick = call(&StartScene::OnExitClick),
                        .sprite = Picture(kSmallButton, kSmallButtonSize)});
    // Both pictures are set before the music button is made, since it takes musicOpen as its first
    // face.
    start->musicOpen = Picture("UI/toggle_open", kSwitchSize);
    start->musicClose = Picture("UI/toggle_close", kSwitchSize);
    Button* music = LabelButton(scene, {.name = "btn_music",
                                        .parent = root,
                                        .anchor = kTopRight,
                                        .position = {-70, -64},
                                        .size = kSwitchSize,
                                        .onClick = call(&StartScene::OnMusicClick),
                                        .sprite = start->musicOpen});
    // LabelButton returns the Button, but the pictures belong to the Image on the same object, so
    // that is what the script is given.
    start->musicButton = music->gameObject->GetComponent<Image>();
    // Kept in a variable because AddSettings refreshes this same label.
    Text* hint = Label(scene, {.name = "hint",
                               .parent = root,
                               .anchor = kBottom,
                               .position = {0, 40},
                               .size = {760, 40},
                               .text = ControlsHint()});
    // Comes after the other widgets so that the settings screen ends up above them.
    AddSettings(scene, root, hint);
    AddBot(scene);
}

// The level buttons sit in a strip, and the strip sits in a masked window that carries
// SelectManager. The manager receives the strip, the buttons, grades, arrows and page dots; its
// lists are filled in index order, so an index means the same level or page throughout.
void BuildLevelSelectScene(Scene& scene) {
    Transform* root = MenuCanvas(scene);
    Text* heading = Label(scene, {.name = "heading",
                                  .parent = root,
                                  .anchor = kTop,
                                  .position = {0, -70},
                                  .size = {700, 70},
                                  .text = "Choose a level",
                                  .fontSize = 48});
    heading->bold = true;
    heading->color = kGold;

    // The window onto the strip shows one page; it takes the swipes that turn pages.
    Image* window = Panel(
        scene,
        {.name = "Levels", .parent = root, .position = {0, 20}, .size = {kPageWidth, 260}, .color = kClear});
    // Clips the strip to the window; without it the buttons of the neighbouring pages would show
    // at the sides.
    window->gameObject->AddComponent<RectMask2D>();
    auto* select = window->gameObject->AddComponent<SelectManager>();
    select->_audioSource = MusicSource(window->gameObject, "Music/select");
    // Only one page wide, though its buttons reach far beyond its right edge. The centre of page p
    // lies p x 480 from the strip's own, so moving the strip 480 to the left brings the next page
    // into the window.
    RectTransform* strip = UiKit::Rect(scene, "Strip", window->transform, kCentre, {0, 0}, {kPageWidth, 260});
    select->rect = strip;
    // Set before the loop, because every level button starts with the unlocked picture.
    select->sprite_levelUnLock = Picture("UI/select/level_open", kLevelSize);
    select->sprite_levelLock = Picture("UI/select/level_lock", kLevelSize);
    select->sprites_score = GradePictures();
    for (int i = 0; i < kLevelCount; ++i) {
        // Level index 7 is on page 2 in slot 1, so x is 2 x 480 + 0 = 960. Index 5 is on page 1 in
        // slot 2, so x is 480 + 150 = 630. Subtracting 1 from the slot puts the middle button at
        // the page's centre.
        const int page = i / kLevelsPerPage, slot = i % kLevelsPerPage;
        Button* button = LabelButton(scene, {.name = "Level" + std::to_string(i),
                                             .parent = strip->transform,
                                             .position = {page * kPageWidth + (slot - 1) * kLevelSpacing, 10},
                                             .size = kLevelSize,
                                             .sprite = select->sprite_levelUnLock});
        // Each button gets its own LevelEvent, held weakly by the listener.
        Weak<LevelEvent> event = button->gameObject->AddComponent<LevelEvent>();
        button->onClick.AddListener([event] {
            if (LevelEvent* e = event.Get()) e->OnClick();
        });
        // Object names count from 0 and the printed numbers from 1, so Level7 shows 8.
        Text* number = Label(scene, {.name = "number",
                                     .parent = button->transform,
                                     .position = {0, 4},
                                     .size = {120, 80},
                                     .text = std::to_string(i + 1),
                                     .fontSize = 56});
        number->bold = true;
        // Made without a picture. SelectManager holds this image in scores and the possible
        // pictures in sprites_score.
        Image* grade = Panel(scene, {.name = "score",
                                     .parent = button->transform,
                                     .anchor = kBottomRight,
                                     .position = {-8, 8},
                                     .size = kGradeSize});
        // The grade overlaps the button's lower right corner and would otherwise take presses
        // meant for the level.
        grade->raycastTarget = false;
        // Both lists grow once per pass, so btns_level[i] and scores[i] describe the same level.
        select->btns_level.push_back(button->gameObject->GetComponent<Image>());
        select->scores.push_back(grade);
    }

    Weak<SelectManager> manager = select;
    // The same kind of adapter as in BuildStartScene, here for SelectManager's methods.
    auto call = [manager](void (SelectManager::*method)()) {
        return [manager, method] {
            if (SelectManager* m = manager.Get()) (m->*method)();
        };
    };
    // Index 0 is back and 1 is next. The arrows are children of root, not of the window: they
    // start 282 units from the centre, past the window's edge at 240, and the mask would cut them
    // off.
    select->btns_arrow[0] = LabelButton(scene, {.name = "btn_back",
                                                .parent = root,
                                                .position = {-330, 20},
                                                .size = kArrowSize,
                                                .onClick = call(&SelectManager::OnBackClick),
                                                .sprite = Picture("UI/select/arrow_back", kArrowSize)})
                                ->gameObject;
    select->btns_arrow[1] = LabelButton(scene, {.name = "btn_next",
                                                .parent = root,
                                                .position = {330, 20},
                                                .size = kArrowSize,
                                                .onClick = call(&SelectManager::OnNextClick),
                                                .sprite = Picture("UI/select/arrow_next", kArrowSize)})
                                ->gameObject;

    RectTransform* dots = UiKit::Rect(scene, "Pages", root, kCentre, {0, -150}, {200, 40});
    // The group lets one dot be lit at a time, so turning one on turns the previous one off.
    auto* group = dots->gameObject->AddComponent<ToggleGroup>();
    // The dots are centred on the row: for four pages x runs -66, -22, 22, 66. Dividing by 2.0f
    // keeps the middle at 1.5; whole-number division would give 1 and shift the row to the right.
    for (int page = 0; page < kPageCount; ++page) {
        // The dots show the page; the arrows and swipes turn it.
        Image* dot = Panel(scene, {.name = "dot" + std::to_string(page),
                                   .parent = dots->transform,
                                   .position = {(page - (kPageCount - 1) / 2.0f) * kDotSpacing, 0},
                                   .size = kDotSize,
                                   .sprite = Picture("UI/select/dot_off", kDotSize)});
        // The lit dot is a child lying exactly over the unlit one, which stays visible beneath
        // when the toggle is off.
        Image* lit = Panel(scene, {.name = "on",
                                   .parent = dot->transform,
                                   .size = kDotSize,
                                   .sprite = Picture("UI/select/dot_on", kDotSize)});
        // With both pictures closed to raycasts, a press on a dot does not reach its toggle, so
        // the dots change only from code.
        lit->raycastTarget = false;
        dot->raycastTarget = false;
        auto* toggle = dot->gameObject->AddComponent<Toggle>();
        toggle->graphic = lit;
        toggle->SetGroup(group);
        // Added in page order, so the index is the page.
        select->toggles_point.push_back(toggle);
    }

    Button* more = LabelButton(scene, {.name = "btn_more",
                                       .parent = root,
                                       .anchor = kBottomRight,
                                       .position = {-130, 70},
                                       .size = kSmallButtonSize,
                                       .caption = "More",
                                       .onClick = call(&SelectManager::OnMoreClick),
                                       .sprite = Picture(kSmallButton, kSmallButtonSize)});
    // Starts disabled. SelectManager holds the button together with another picture for it,
    // sprite_more.
    more->SetInteractable(false);
    select->btn_more = more;
    select->sprite_more = Picture("UI/select/more", kSmallButtonSize);
    // Captures nothing, since leaving for the start screen needs no object of this scene.
    LabelButton(scene, {.name = "btn_home",
                        .parent = root,
                        .anchor = kBottomLeft,
                        .position = {130, 70},
                        .size = kSmallButtonSize,
                        .caption = "Back",
                        .onClick = [] { SceneManager::LoadScene(CampaignScenes::Start); },
                        .sprite = Picture(kSmallButton, kSmallButtonSize)});
    AddBot(scene);
}

// Gives the Loading component its bar and text. The visible bar is an Image driven by a Slider:
// setting the slider's value fires the listener, which copies the value into the fill. Kept apart
// from BuildLoadingScene and told its root and component, so it works on any canvas.
void BuildLoadingBar(Scene& scene, Transform* root, Loading* loading) {
    Image* frame = Panel(scene, {.name = "bar",
                                 .parent = root,
                                 .position = {0, -120},
                                 .size = {680, 56},
                                 .sprite = Picture("UI/loading/bar_frame", {680, 56})});
    frame->raycastTarget = false;
    // 28 units narrower than the frame, so 14 of the frame's border stay visible at either end.
    Image* fill = Panel(scene, {.name = "fill",
                                .parent = frame->transform,
                                .position = {0, 2},
                                .size = {652, 30},
                                .sprite = Picture("UI/loading/bar_fill", {652, 30})});
    // fillAmount counts only for a Filled image; any other type would show the whole picture at
    // once.
    fill->type = Image::Type::Filled;
    fill->fillMethod = Image::FillMethod::Horizontal;
    // Starts empty, because the listener below runs only when the value changes.
    fill->fillAmount = 0;
    fill->raycastTarget = false;
    auto* bar = frame->gameObject->AddComponent<Slider>();
    bar->SetInteractable(false);  // it shows the load; nobody drags it
    Weak<Image> shown = fill;
    // The value is passed on unscaled, so the slider has to run from 0 to 1, the range of
    // fillAmount.
    bar->onValueChanged.AddListener([shown](float value) {
        if (Image* f = shown.Get()) f->fillAmount = value;
    });
    loading->processBar = bar;
    // Left-aligned, so the dots grow without the word moving.
    loading->loadingText = Label(scene, {.name = "loadingText",
                                         .parent = root,
                                         .position = {90, -60},
                                         .size = {400, 60},
                                         .text = "Loading",
                                         .fontSize = 40,
                                         .align = TextAlign::Left});
}

// Needs no buttons and no bot, as there is nothing to press here.
void BuildLoadingScene(Scene& scene) {
    Transform* root = MenuCanvas(scene);
    GameObject* screen = scene.CreateObject("Loading", root);
    screen->AddComponent<RectTransform>();
    // The component is added first, while the call's arguments are evaluated, and its fields are
    // filled in by BuildLoadingBar afterwards.
    BuildLoadingBar(scene, root, screen->AddComponent<Loading>());
}
