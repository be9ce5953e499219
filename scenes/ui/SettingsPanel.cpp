/*
 * Lays out the settings board with its key table, volume steps and bottom buttons, and joins the
 * battle's keyboard shortcuts to its on-screen buttons. The widgets hold no settings themselves:
 * clicks are passed to the SettingsScreen component, which receives pointers to the texts and cell
 * faces it has to update. The cell pictures must be set on the screen before the rows are built,
 * and the finished screen is hidden until it is opened. Callbacks keep weak handles, so they do
 * nothing once their screen or button is gone.
 */
#include "scenes/ui/SettingsPanel.h"

#include <string>

#include "engine/core/Scene.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "foundation/BattleShortcuts.h"
#include "foundation/ControlBindings.h"
#include "foundation/SettingsScreen.h"
#include "scenes/campaign/MenuArt.h"
#include "scenes/ui/UiKit.h"

namespace {
using UiKit::Label;
using UiKit::LabelButton;

constexpr Color kDim{0, 0, 0, 0.6f};
constexpr Color kGold{1, 0.84f, 0.25f, 1};
constexpr Vector2 kTop{0.5f, 1}, kBottom{0.5f, 0};

// The board and its table, design units.
constexpr Vector2 kBoardSize{1264, 704};
constexpr Vector2 kCellSize{150, 88};
constexpr Vector2 kStepSize{88, 88};
// Two halves of five rows hold ten actions. kHalfX has two entries, so an eleventh action would
// index past its end; more actions need more rows per half or another column.
constexpr int kRowsPerHalf = 5;
constexpr float kFirstRowY = -150;  // below the board's top edge
// Leaves 4 units between cells 88 high. The fifth row is centred at -150 - 4 * 92 = -518 and ends
// at -562, just above the status line, which spans -566 to -598 on this 704-high board. A taller
// step or another row would run into it.
constexpr float kRowStep = 92;
constexpr float kHeaderY = -88;
// Where each column of a half stands, from the half's centre (x).
constexpr float kNameX = -215, kKeyX = -55, kPadX = 105, kTouchX = 240;
// Each half is 600 wide and its columns nearly fill it: names from -300 to -130, keys from -130 to
// 20, pads from 30 to 180, touch from 182 to 298. Widening one column means moving its neighbours.
constexpr float kHalfX[] = {-316, 316};
constexpr float kNameWidth = 170, kTouchWidth = 116;
constexpr float kBarY = 60;      // the bottom bar's centre, above the board's bottom edge
constexpr float kStatusY = 122;  // the status line's centre, likewise
constexpr float kCellFont = 26, kTouchFont = 19, kBarFont = 24;

SpriteRef Picture(const char* path, Vector2 size) { return MenuArt::Picture(path, size); }

// A button's caption at `fontSize`.
Text* Caption(Button& button, float fontSize) {
    // Finds the text through the child name "label", which has to match what LabelButton creates.
    // With no such child or no Text on it the result is null and the font size is left alone.
    Transform* label = button.transform->Find("label");
    Text* text = label ? label->gameObject->GetComponent<Text>() : nullptr;
    if (text) text->fontSize = fontSize;
    return text;
}

// A click on a button that can take one.
void Press(const Weak<Button>& button) {
    // Goes through the button's own listeners, so a shortcut does exactly what a click does. A
    // button that is gone, disabled or hidden is skipped, which keeps shortcuts from reaching what
    // the player could not click.
    if (const Button* b = button.Get(); b && b->interactable() && b->isActiveAndEnabled())
        b->onClick.Invoke();
}

Text* Cell(Scene& scene, Transform* row, const char* name, float x, SpriteRef face,
           std::function<void()> click, Weak<Image>& faceOut) {
    Button* cell = LabelButton(scene, {.name = name,
                                       .parent = row,
                                       .position = {x, 0},
                                       .size = kCellSize,
                                       .caption = "-",
                                       .onClick = std::move(click),
                                       .sprite = face});
    // A cell has two changeable parts: its face comes back through faceOut and its caption as the
    // return value. The "-" is a placeholder that stands until the caption is set.
    faceOut = cell->gameObject->GetComponent<Image>();
    return Caption(*cell, kCellFont);
}

void Headers(Scene& scene, Transform* board) {
    for (float half : kHalfX) {
        const struct {
            const char* text;
            float x;
        } headers[] = {{"Action", kNameX}, {"Key", kKeyX}, {"Pad", kPadX}, {"Touch", kTouchX}};
        for (const auto& h : headers) {
            // Headers hang on the board itself, so the half's centre is added to the column's
            // offset: "Key" on the right stands at 316 - 55 = 261. The cells below need no such
            // sum, because their row already stands at the half's centre.
            Text* t = Label(scene, {.name = std::string("header_") + h.text,
                                    .parent = board,
                                    .anchor = kTop,
                                    .position = {half + h.x, kHeaderY},
                                    .size = {kCellSize.x, 36},
                                    .text = h.text,
                                    .fontSize = 24});
            t->color = kGold;
        }
    }
}

void Rows(Scene& scene, Transform* board, SettingsScreen& screen) {
    Weak<SettingsScreen> owner = &screen;
    const auto& actions = ControlBindings::Actions();
    for (int i = 0; i < static_cast<int>(actions.size()); ++i) {
        const float half = kHalfX[i / kRowsPerHalf];
        const float y = kFirstRowY - static_cast<float>(i % kRowsPerHalf) * kRowStep;
        Transform* row =
            UiKit::Rect(scene, actions[i].name, board, kTop, {half, y}, {600, kCellSize.y})->transform;
        Label(scene, {.name = "name",
                      .parent = row,
                      .position = {kNameX, 0},
                      .size = {kNameWidth, kCellSize.y},
                      .text = actions[i].caption,
                      .fontSize = 26,
                      .align = TextAlign::Left});
        // Gathers the texts and faces that change when a binding does. The callbacks capture i by
        // value, since the loop variable is gone by the time of a click.
        SettingsScreen::Row r;
        r.key = Cell(
            scene, row, "key", kKeyX, screen.cell,
            [owner, i] {
                if (SettingsScreen* s = owner.Get()) s->OnKeyClick(i);
            },
            r.keyFace);
        r.pad = Cell(
            scene, row, "pad", kPadX, screen.cell,
            [owner, i] {
                if (SettingsScreen* s = owner.Get()) s->OnPadClick(i);
            },
            r.padFace);
        // The touch column is plain text with no button, and no handle to it is kept, so it stays
        // as written here.
        Label(scene, {.name = "touch",
                      .parent = row,
                      .position = {kTouchX, 0},
                      .size = {kTouchWidth, kCellSize.y},
                      .text = actions[i].touch,
                      .fontSize = kTouchFont});
        // One push per action, in order, keeps rows[i] in step with action i. That is the index
        // OnKeyClick and OnPadClick receive, so skipping an action here would shift the ones after
        // it.
        screen.rows.push_back(r);
    }
}

// A volume: its value between a "-" and a "+" step.
Text* Volume(Scene& scene, Transform* board, const char* name, float x, AudioGroup group,
             SettingsScreen& screen) {
    Weak<SettingsScreen> owner = &screen;
    // Half the value's width plus half a button, 65 + 44 = 109, so the step buttons sit flush
    // against the value's sides.
    constexpr float kStepX = 109;  // from the value's centre
    // The sign does three jobs: it picks the side, the name and caption, and the direction passed
    // to OnVolumeClick. For "music", -1 makes "musicDown" on the left with a "-".
    for (int steps : {-1, 1})
        LabelButton(scene, {.name = std::string(name) + (steps < 0 ? "Down" : "Up"),
                            .parent = board,
                            .anchor = kBottom,
                            .position = {x + static_cast<float>(steps) * kStepX, kBarY},
                            .size = kStepSize,
                            .caption = steps < 0 ? "-" : "+",
                            .onClick =
                                [owner, group, steps] {
                                    if (SettingsScreen* s = owner.Get()) s->OnVolumeClick(group, steps);
                                },
                            .sprite = Picture("UI/settings/button_round", kStepSize)});
    // Starts empty; the returned text is stored on the screen, which is then able to write the
    // current volume into it.
    return Label(scene, {.name = name,
                         .parent = board,
                         .anchor = kBottom,
                         .position = {x, kBarY},
                         .size = {130, kStepSize.y},
                         .text = "",
                         .fontSize = 20});
}

// One of the bar's buttons, on a small button's face.
Button* BarButton(Scene& scene, Transform* board, const char* name, float x, float width, const char* caption,
                  const char* face, std::function<void()> click) {
    // The face is loaded at the small button's own size, while the button may be wider or
    // narrower, as the bar's widths of 200 and 140 show.
    Button* button = LabelButton(scene, {.name = name,
                                         .parent = board,
                                         .anchor = kBottom,
                                         .position = {x, kBarY},
                                         .size = {width, kStepSize.y},
                                         .caption = caption,
                                         .onClick = std::move(click),
                                         .sprite = Picture(face, MenuArt::kSmallButtonSize)});
    Caption(*button, kBarFont);
    return button;
}

// Left to right along the board's foot: the two volumes, full screen, reset and back.
void BottomBar(Scene& scene, Transform* board, SettingsScreen& screen) {
    Weak<SettingsScreen> owner = &screen;
    // The bar is packed by hand. A volume reaches 109 + 44 = 153 to either side, so music spans
    // -600 to -294 and sound -280 to 26; the three buttons then cover 40 to 240, 252 to 452 and
    // 464 to 604. Moving or widening one item has to respect the gaps of 10 to 14 units.
    screen.musicVolume = Volume(scene, board, "music", -447, AudioGroup::Music, screen);
    screen.soundVolume = Volume(scene, board, "sound", -127, AudioGroup::Sound, screen);
    Button* full = BarButton(scene, board, "btn_fullScreen", 140, 200, " ", MenuArt::kSmallButton, [owner] {
        if (SettingsScreen* s = owner.Get()) s->OnFullScreenClick();
    });
    // The second Caption call brings the font down from the bar's 24 to 22 and keeps the text,
    // because this caption is the one on the bar's buttons that the screen can rewrite.
    screen.fullScreen = Caption(*full, 22);
    BarButton(scene, board, "btn_reset", 352, 200, "Reset keys", MenuArt::kSmallButton, [owner] {
        if (SettingsScreen* s = owner.Get()) s->OnResetClick();
    });
    BarButton(scene, board, "btn_back", 534, 140, "Back", MenuArt::kSmallGreenButton, [owner] {
        if (SettingsScreen* s = owner.Get()) s->Close();
    });
}
}  // namespace

SettingsScreen* BuildSettingsScreen(Scene& scene, Transform* root) {
    GameObject* shade = UiKit::Stretch(scene, "SettingsScreen", root)->gameObject;
    shade->AddComponent<Image>()->color = kDim;  // takes the clicks meant for what lies below
    auto* screen = shade->AddComponent<SettingsScreen>();
    // Both faces are loaded once and kept on the screen. They must be in place before Rows runs,
    // because new cells take screen.cell as their picture.
    screen->cell = Picture("UI/settings/cell", kCellSize);
    screen->cellWaiting = Picture("UI/settings/cell_waiting", kCellSize);
    Image* board = UiKit::Panel(scene, {.name = "panel",
                                        .parent = &shade->transform,
                                        .size = kBoardSize,
                                        .sprite = Picture("UI/settings/panel", kBoardSize)});
    Transform* b = board->transform;
    Text* title = Label(scene, {.name = "title",
                                .parent = b,
                                .anchor = kTop,
                                .position = {0, -44},
                                .size = {500, 60},
                                .text = "Settings",
                                .fontSize = 44});
    title->bold = true;
    title->color = kGold;
    screen->pads = Label(scene, {.name = "pads",
                                 .parent = b,
                                 .anchor = kTop,
                                 .position = {460, -44},
                                 .size = {280, 40},
                                 .text = "",
                                 .fontSize = 22});
    Headers(scene, b);
    // Appends to screen.rows, so it belongs to building a fresh screen and should run once per
    // screen.
    Rows(scene, b, *screen);
    screen->status = Label(scene, {.name = "status",
                                   .parent = b,
                                   .anchor = kBottom,
                                   .position = {0, kStatusY},
                                   .size = {1100, 32},
                                   .text = "",
                                   .fontSize = 22});
    BottomBar(scene, b, *screen);
    // Comes last, after the whole tree is built and the screen's handles are filled.
    // SettingsScreen::Open is the way in from the gear button.
    shade->SetActive(false);
    return screen;
}

Button* SettingsButton(Scene& scene, Transform* parent, Vector2 anchor, Vector2 position,
                       SettingsScreen& screen) {
    // The gear can sit under a different parent from the screen it opens, so their lifetimes may
    // differ; the weak handle makes a late click harmless.
    Weak<SettingsScreen> owner = &screen;
    return LabelButton(scene, {.name = "btn_settings",
                               .parent = parent,
                               .anchor = anchor,
                               .position = position,
                               .size = kStepSize,
                               .onClick =
                                   [owner] {
                                       if (SettingsScreen* s = owner.Get()) s->Open();
                                   },
                               .sprite = Picture("UI/settings/gear", kStepSize)});
}

void AddBattleShortcuts(Transform* root, const BattleShortcutDef& def) {
    auto* shortcuts = root->gameObject->AddComponent<BattleShortcuts>();
    // The button handles are copied out of def, so the callbacks below do not depend on def
    // outliving this call.
    Weak<Button> pause = def.pause, resume = def.resume, bag = def.bag;
    shortcuts->canPause = [pause, runs = def.fightRuns] {
        const Button* b = pause.Get();
        // Pausing needs a live, enabled and visible pause button. The fightRuns test is optional:
        // when it is empty the button alone decides, otherwise it must also return true.
        return b && b->interactable() && b->isActiveAndEnabled() && (!runs || runs());
    };
    // Passed on as given, without a fallback, so the caller is expected to supply it.
    shortcuts->isPaused = def.isPaused;
    // These three go through Press, so a battle without a bag button can leave def.bag empty and
    // the shortcut then does nothing.
    shortcuts->pause = [pause] { Press(pause); };
    shortcuts->resume = [resume] { Press(resume); };
    shortcuts->openBag = [bag] { Press(bag); };
}
