/*
 * Builds three menu screens of the championship: the main menu with the choice of fighter, the
 * ladder of opponents, and the loading screen. Each builder makes a canvas, then a host object
 * carrying the screen's component, and then the widgets, since click handlers and fields need that
 * component to exist. Control flows back from the buttons through Call into the component's
 * methods, while the component reaches its widgets through the pointers stored in it here. The
 * first two screens also add the bot when autoplay is on.
 */
#include "scenes/championship/LadderScenes.h"

#include <functional>
#include <iterator>
#include <string>

#include "championship/SP_LadderAutoPlayer.h"
#include "championship/SP_Loading.h"
#include "championship/SP_MainMenu.h"
#include "championship/SP_SelectIcon.h"
#include "championship/SP_SelectManager.h"
#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/Scene.h"
#include "engine/core/SceneManager.h"
#include "engine/tween/Ease.h"
#include "engine/tween/TweenScale.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "foundation/GameSetting.h"
#include "foundation/LevelEvent.h"
#include "foundation/SP_GameSetting.h"
#include "scenes/MusicSource.h"
#include "scenes/campaign/MenuArt.h"
#include "scenes/campaign/MenuScenes.h"
#include "scenes/ui/UiKit.h"

namespace {

using namespace UiKit;
using namespace MenuArt;

// Anchors are fractions of the parent, and a widget's position is an offset from its anchor. Hence
// widgets at the top use a negative y, and those on the right a negative x, to move inwards.
constexpr Vector2 kTop{0.5f, 1}, kTopRight{1, 1}, kBottom{0.5f, 0}, kBottomLeft{0, 0}, kBottomRight{1, 0};
constexpr Color kGold{1, 0.84f, 0.25f, 1};

constexpr Vector2 kSwitchSize{88, 88};
// The fighter portraits of the main menu and the mark around the chosen one.
constexpr Vector2 kFighterSize{200, 240};
// Ten units larger than the portrait on each side, so the mark shows as a rim around it.
constexpr Vector2 kChoseSize{220, 260};
constexpr float kFighterSpacing = 260;  // design units between the two portraits' centres
// The ladder: six rungs, three to a row.
constexpr int kRungs = 6;
constexpr int kRungsPerRow = 3;
constexpr Vector2 kRungSize{150, 150};
// The bosses' portraits are the ones their boss bar shows, drawn at this size.
constexpr Vector2 kPortraitPixels{100, 100};
constexpr Vector2 kGlowSize{190, 190};
constexpr Vector2 kLockSize{140, 140};
constexpr float kRungSpacing = 220;  // across, design units
constexpr float kRowSpacing = 200;   // down, design units
// The newest open rung pops to this size (times its own) and back, over and over.
constexpr float kPopScale = 1.12f;
constexpr float kPopTime = 0.5f;  // seconds

// The array's length is deduced and the loading screen takes it whole, so a tip can be added here
// without changing a count.
const char* const kTips[] = {
    "Tip: a boss that glows red is angry; keep your distance.",
    "Tip: supplies fall when the clock shows 30, 20 and 10.",
    "Tip: skills cost mana; your blows win it back.",
    "Tip: beat the boss before the clock reaches 00.",
    "Tip: every win opens the next rung of the ladder.",
};

// A click handler calling `method` on the component while it lives.
template <class C>
std::function<void()> Call(C* component, void (C::*method)()) {
    // The weak handle is resolved at each click, so a handler that outlives its component does
    // nothing instead of calling through a dangling pointer.
    Weak<C> target = component;
    return [target, method] {
        if (C* c = target.Get()) (c->*method)();
    };
}

// The flag a selects everything that differs: name, side, handler, picture and the menu field for
// the mark. The centres lie at -130 and +130, which leaves 60 units between the 200-wide portraits
// and 40 between their marks.
Button* Fighter(Scene& scene, Transform* root, SP_MainMenu* menu, bool a) {
    const std::string name = a ? "A" : "B";
    Button* portrait = LabelButton(scene, {.name = "btn_player" + name,
                                           .parent = root,
                                           .position = {(a ? -0.5f : 0.5f) * kFighterSpacing, 40},
                                           .size = kFighterSize,
                                           .onClick = Call(menu, a ? &SP_MainMenu::OnClick_ChosePlayer_A
                                                                   : &SP_MainMenu::OnClick_ChosePlayer_B),
                                           .sprite = Picture("UI/SP/fighter_" + name, kFighterSize)});
    Image* mark = Panel(scene, {.name = "chose",
                                .parent = portrait->transform,
                                .size = kChoseSize,
                                .sprite = Picture("UI/SP/chose", kChoseSize)});
    // The mark covers the portrait it belongs to; without this it would catch the clicks meant for
    // the button.
    mark->raycastTarget = false;
    (a ? menu->chose_A : menu->chose_B) = mark->gameObject;
    // The portrait's lower edge is 120 below its centre, so at -150 the name stands just beneath
    // it.
    Label(scene, {.name = "name",
                  .parent = portrait->transform,
                  .position = {0, -150},
                  .size = {240, 44},
                  .text = "Fighter " + name,
                  .fontSize = 30});
    return portrait;
}

// The --autoplay bot presses through the screens like a player.
void AddBot(Scene& scene) {
    // The flag is read while the scene is being built, so changing it later affects the next
    // screen built and not the current one.
    if (GameSetting::autoPlayMenus)
        scene.CreateObject("LadderAutoPlayer")->AddComponent<SP_LadderAutoPlayer>();
}

}  // namespace

// Both chose marks are created visible and handed to the menu through chose_A and chose_B; which
// of them shows is not settled here.
void BuildLadderMainScene(Scene& scene) {
    Transform* root = MenuCanvas(scene);
    GameObject* host = scene.CreateObject("SP_MainMenu", root);
    host->AddComponent<RectTransform>();
    auto* menu = host->AddComponent<SP_MainMenu>();
    // The source is handed to the menu, which can then control the music itself; the select screen
    // instead sets its source up once in its builder.
    menu->_audioSource = MusicSource(host, "Music/SP/menu");

    Text* heading = Label(scene, {.name = "heading",
                                  .parent = root,
                                  .anchor = kTop,
                                  .position = {0, -60},
                                  .size = {800, 70},
                                  .text = "Championship",
                                  .fontSize = 52});
    heading->bold = true;
    heading->color = kGold;
    Label(scene, {.name = "hint",
                  .parent = root,
                  .anchor = kTop,
                  .position = {0, -118},
                  .size = {800, 40},
                  .text = "Choose your fighter",
                  .fontSize = 30});
    Fighter(scene, root, menu, true);
    Fighter(scene, root, menu, false);

    LabelButton(scene, {.name = "btn_start",
                        .parent = root,
                        .anchor = kBottom,
                        .position = {0, 90},
                        .size = kButtonSize,
                        .caption = "Fight",
                        .onClick = Call(menu, &SP_MainMenu::OnClick_StartGame),
                        .sprite = Picture(kRedButton, kButtonSize)});
    LabelButton(scene, {.name = "btn_more",
                        .parent = root,
                        .anchor = kBottomLeft,
                        .position = {130, 70},
                        .size = kSmallButtonSize,
                        .caption = "More",
                        .onClick = Call(menu, &SP_MainMenu::OnClick_More),
                        .sprite = Picture(kSmallGreenButton, kSmallButtonSize)});
    LabelButton(scene, {.name = "btn_exit",
                        .parent = root,
                        .anchor = kBottomRight,
                        .position = {-130, 70},
                        .size = kSmallButtonSize,
                        .caption = "Exit",
                        .onClick = Call(menu, &SP_MainMenu::OnClick_Exit),
                        .sprite = Picture(kSmallButton, kSmallButtonSize)});
    // Both pictures are stored in the menu before the button is made, because the button takes
    // btnMusic_open as its first picture.
    menu->btnMusic_open = Picture("UI/toggle_open", kSwitchSize);
    menu->btnMusic_close = Picture("UI/toggle_close", kSwitchSize);
    Button* music = LabelButton(scene, {.name = "btn_music",
                                        .parent = root,
                                        .anchor = kTopRight,
                                        .position = {-70, -64},
                                        .size = kSwitchSize,
                                        .onClick = Call(menu, &SP_MainMenu::OnClick_Music),
                                        .sprite = menu->btnMusic_open});
    // The menu gets the button's Image so that it can exchange the picture when the music is
    // switched.
    menu->btn_music = music->gameObject->GetComponent<Image>();
    AddBot(scene);
}

void BuildLadderSelectScene(Scene& scene) {
    Transform* root = MenuCanvas(scene);
    GameObject* host = scene.CreateObject("SP_SelectManager", root);
    host->AddComponent<RectTransform>();
    auto* select = host->AddComponent<SP_SelectManager>();
    // The music setting is taken over at build time, so this screen opens silent when music is
    // off.
    MusicSource(host, "Music/SP/select")->playOnAwake = SP_GameSetting::isMusic;

    Text* heading = Label(scene, {.name = "heading",
                                  .parent = root,
                                  .anchor = kTop,
                                  .position = {0, -60},
                                  .size = {800, 70},
                                  .text = "Choose your opponent",
                                  .fontSize = 48});
    heading->bold = true;
    heading->color = kGold;

    // The rungs with their glow span 2 x 220 + 190 = 630 across and 200 + 190 = 390 down, which
    // just fits the 700 by 400 area. Larger spacing or glow needs a larger area.
    Transform* ladder = UiKit::Rect(scene, "Ladder", root, {0.5f, 0.5f}, {0, 10}, {700, 400})->transform;
    // Column and row follow from the index: rung 0 lands at (-220, 100), rung 2 at (220, 100) and
    // rung 5 at (220, -100). The row test knows two rows, so a seventh rung would land on rung 3,
    // and raising kRungs needs a new formula for y.
    for (int i = 0; i < kRungs; ++i) {
        const Vector2 at{(i % kRungsPerRow - 1) * kRungSpacing,
                         (i < kRungsPerRow ? 0.5f : -0.5f) * kRowSpacing};
        // The lock lies under the rung: it shows while the rung is hidden.
        Image* lock = Panel(scene, {.name = "lock" + std::to_string(i),
                                    .parent = ladder,
                                    .position = at,
                                    .size = kLockSize,
                                    .sprite = Picture("UI/select/level_lock", kLockSize)});
        // The lock is decoration and must not take clicks.
        lock->raycastTarget = false;
        // Created after the lock as its later sibling, so it is drawn on top; at 150 units the
        // icon hides the 140-unit lock completely in outline.
        RectTransform* rung =
            UiKit::Rect(scene, "rung" + std::to_string(i), ladder, {0.5f, 0.5f}, at, kRungSize);
        auto* event = rung->gameObject->AddComponent<LevelEvent>();
        // Made before the icon so that it lies behind it. Being 190 wide against 150, it stands
        // out by 20 units on each side.
        Image* glow = Panel(scene, {.name = "effect",
                                    .parent = rung->transform,
                                    .size = kGlowSize,
                                    .sprite = Picture("UI/SP/rung_glow", kGlowSize)});
        glow->raycastTarget = false;
        // The picture follows the index, from boss_3001 for rung 0 to boss_3006 for rung 5. No
        // handler is given yet, because the component that handles the click will sit on this very
        // button.
        Button* icon = LabelButton(
            scene, {.name = "icon",
                    .parent = rung->transform,
                    .size = kRungSize,
                    .sprite = Picture("UI/boss/boss_" + std::to_string(3001 + i), kPortraitPixels)});
        auto* pop = icon->gameObject->AddComponent<TweenScale>();
        // Every rung carries the tween, but it must not run by itself, since just the newest open
        // rung is meant to pop.
        pop->playOnStart = false;
        pop->duration = kPopTime;
        pop->from = {1, 1};
        pop->to = {kPopScale, kPopScale};
        pop->ease = Ease::InOutSine;
        // Runs forth and back between the two sizes, so the icon swells from 150 to 168 units and
        // shrinks again without a jump.
        pop->style = TweenStyle::PingPong;
        // The button's object exists by now, so the icon component can be added to it and bound as
        // the listener in one step.
        icon->onClick.AddListener(
            Call(icon->gameObject->AddComponent<SP_SelectIcon>(), &SP_SelectIcon::OnClickCall));
        // Pushed in loop order, so levelEvents[i] belongs to rung i and to boss 3001 + i. Code
        // that opens rungs by index depends on this.
        select->levelEvents.push_back(event);
    }

    Button* more = LabelButton(scene, {.name = "btn_more",
                                       .parent = root,
                                       .anchor = kBottomRight,
                                       .position = {-130, 70},
                                       .size = kSmallButtonSize,
                                       .caption = "More",
                                       .onClick = Call(select, &SP_SelectManager::OnClick_More),
                                       .sprite = Picture(kSmallGreenButton, kSmallButtonSize)});
    // The button grows from nothing to full size; OutBack overshoots a little before it settles at
    // 1. playOnStart is left at its default here, unlike for the rungs.
    auto* moreTween = more->gameObject->AddComponent<TweenScale>();
    moreTween->duration = kPopTime;
    moreTween->from = {0, 0};
    moreTween->to = {1, 1};
    moreTween->ease = Ease::OutBack;
    // Kept in the manager so that it can get at this tween without searching for the button.
    select->tween_more = moreTween;
    Image* notice = Panel(scene, {.name = "iosMore",
                                  .parent = root,
                                  .size = {600, 360},
                                  .sprite = Picture("UI/menu/panel_dialog", {600, 360})});
    Label(scene, {.name = "text",
                  .parent = notice->transform,
                  .size = {520, 200},
                  .text = "More games are coming soon!",
                  .fontSize = 34});
    // The notice starts hidden. The pointer stored next is the manager's way to show it, as a
    // lookup may skip inactive objects.
    notice->gameObject->SetActive(false);
    select->iosMore = notice->gameObject;
    // Going back needs no component, so this handler is a plain lambda that captures nothing and
    // reads scene_main when clicked.
    LabelButton(scene, {.name = "btn_home",
                        .parent = root,
                        .anchor = kBottomLeft,
                        .position = {130, 70},
                        .size = kSmallButtonSize,
                        .caption = "Back",
                        .onClick = [] { SceneManager::LoadScene(SP_GameSetting::scene_main); },
                        .sprite = Picture(kSmallButton, kSmallButtonSize)});
    AddBot(scene);
}

// Unlike the other two screens this one has no buttons of its own and adds no bot.
void BuildLadderLoadingScene(Scene& scene) {
    Transform* root = MenuCanvas(scene);
    GameObject* screen = scene.CreateObject("SP_Loading", root);
    screen->AddComponent<RectTransform>();
    auto* loading = screen->AddComponent<SP_Loading>();
    // The component is created first because the bar's builder is given it along with the canvas.
    BuildLoadingBar(scene, root, loading);
    loading->tipText = Label(scene, {.name = "tipText",
                                     .parent = root,
                                     .position = {0, 60},
                                     .size = {1000, 60},
                                     .text = "",
                                     .fontSize = 30});
    // Replaces whatever the list held with the whole table, taking the length from the array
    // itself.
    loading->tips.assign(std::begin(kTips), std::end(kTips));
}
