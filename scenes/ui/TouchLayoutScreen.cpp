/*
 * Assembles the touch-layout editor's objects once and leaves them hidden. Build puts a
 * TouchLayoutEditor on an object stretched over the canvas, with a dimmed "panel" under it that
 * BuildBar and BuildFrames fill. Clicks on the bar and on the opening button reach the editor
 * through Call, which holds it weakly, while the handle on each frame keeps a plain pointer and an
 * index. BuildFrames makes handles and editor records in the same loop, and that shared order ties
 * a handle to its control.
 */
#include "scenes/ui/TouchLayoutScreen.h"

#include "engine/core/Scene.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "foundation/TouchLayoutEditor.h"
#include "foundation/TouchLayoutHandle.h"
#include "scenes/campaign/MenuArt.h"
#include "scenes/ui/UiKit.h"

namespace {

using namespace UiKit;

constexpr Color kDim{0, 0, 0, 0.5f};
constexpr Vector2 kTop{0.5f, 1}, kTopRight{1, 1};
// The screen's pictures, design units (the drawings' sizes).
constexpr Vector2 kBarSize{760, 150};
constexpr Vector2 kSquareButton{88, 88};
constexpr Vector2 kFrameDrawing{128, 128};

// Calls `method` on the editor while it lives.
std::function<void()> Call(Weak<TouchLayoutEditor> editor, void (TouchLayoutEditor::*method)()) {
    // Captures the weak handle, not the raw pointer, so a click that comes after the editor is
    // gone does nothing.
    return [editor, method] {
        if (TouchLayoutEditor* e = editor.Get()) (e->*method)();
    };
}

// The bar at the top: the title, then smaller and bigger for the chosen control, reset and done.
void BuildBar(Scene& scene, Transform* screen, const Weak<TouchLayoutEditor>& editor) {
    // The pivot is the centre, so at y -95 with a height of 150 the bar spans 20 to 170 units
    // below the top edge.
    Image* bar = Panel(scene, {.name = "bar",
                               .parent = screen,
                               .anchor = kTop,
                               .position = {0, -95},
                               .size = kBarSize,
                               .sprite = MenuArt::Picture("UI/layout/toolbar", kBarSize)});
    Transform* b = bar->transform;
    Text* title = Label(scene, {.name = "title",
                                .parent = b,
                                .position = {0, 42},
                                .size = {600, 44},
                                .text = "Touch layout",
                                .fontSize = 32});
    title->bold = true;
    // Each x is measured from the middle of the bar, which reaches 380 to either side. The two
    // square buttons span -354 to -266 and -250 to -162, so a new entry has to be fitted between
    // its neighbours by hand.
    const struct {
        const char* name;
        const char* caption;
        float x;
        Vector2 size;
        const char* face;
        void (TouchLayoutEditor::*click)();
    } buttons[] = {
        {"btn_smaller", "", -310, kSquareButton, "UI/layout/btn_smaller", &TouchLayoutEditor::Shrink},
        {"btn_bigger", "", -206, kSquareButton, "UI/layout/btn_bigger", &TouchLayoutEditor::Grow},
        {"btn_reset", "Reset", 10, MenuArt::kSmallButtonSize, MenuArt::kSmallButton,
         &TouchLayoutEditor::ResetLayout},
        {"btn_done", "Done", 246, MenuArt::kSmallButtonSize, MenuArt::kSmallGreenButton,
         &TouchLayoutEditor::Done},
    };
    for (const auto& button : buttons)
        LabelButton(scene, {.name = button.name,
                            .parent = b,
                            .position = {button.x, -22},
                            .size = button.size,
                            .caption = button.caption,
                            .onClick = Call(editor, button.click),
                            .sprite = MenuArt::Picture(button.face, button.size)});
    // A child of the screen, not of the bar: it spans 180 to 220 units below the top edge, just
    // under the bar's lower edge at 170.
    Label(scene, {.name = "hint",
                  .parent = screen,
                  .anchor = kTop,
                  .position = {0, -200},
                  .size = {1000, 40},
                  .text = "Drag a control to move it; choose one, then - or + to resize it",
                  .fontSize = 24});
}

// A frame over each control, in front of the bar so that no control is ever out of reach.
void BuildFrames(Scene& scene, Transform* screen, TouchLayoutEditor& editor,
                 const std::vector<TouchLayoutScreen::ControlDef>& controls) {
    // Both sprites must be set before the loop, because every frame below is created with
    // editor.frameSprite.
    editor.frameSprite = MenuArt::Picture("UI/layout/frame", kFrameDrawing);
    editor.chosenSprite = MenuArt::Picture("UI/layout/frame_chosen", kFrameDrawing);
    for (size_t i = 0; i < controls.size(); ++i) {
        const TouchLayoutScreen::ControlDef& c = controls[i];
        // With no position or size given, a frame starts on PanelDef's defaults, 100 x 100 at the
        // centre of the panel, not yet over its control.
        Image* frame =
            Panel(scene, {.name = "frame_" + c.name, .parent = screen, .sprite = editor.frameSprite});
        auto* handle = frame->gameObject->AddComponent<TouchLayoutHandle>();
        handle->editor = &editor;
        // The index is the control's place in `controls`. It also fits the editor's list as long
        // as that list is empty on entry and each pass adds exactly one record, so skipping a
        // control here would shift the ones after it.
        handle->index = i;
        // On the frame's lower edge, clear of the control's own picture; a control that writes
        // its own name has none.
        if (!c.caption.empty()) {
            // Anchored to the bottom middle, the caption stays at the lower edge when the frame
            // changes size. Centred 16 above that edge and 30 high, it spans 1 to 31 units over
            // it.
            Text* caption = Label(scene, {.name = "caption",
                                          .parent = frame->transform,
                                          .anchor = {0.5f, 0},
                                          .position = {0, 16},
                                          .size = {150, 30},
                                          .text = c.caption,
                                          .fontSize = 20});
            caption->bold = true;
        }
        editor.controls.push_back({.name = c.name,
                                   .paths = c.paths,
                                   .frame = RectTransform::Of(frame->gameObject),
                                   .frameImage = frame});
    }
}

}  // namespace

// The editor sits on the outer object and only the child "panel" is switched off, so hiding the
// screen does not deactivate the editor with it. The order of the calls is also the drawing order:
// dim, bar, then frames.
TouchLayoutEditor* TouchLayoutScreen::Build(Scene& scene, const ScreenDef& def) {
    RectTransform* whole = Stretch(scene, "TouchLayout", def.canvas);
    // Puts the screen over everything the canvas holds at this moment; build the other parts of
    // the canvas first, since a sibling added later would come after it.
    whole->transform->SetAsLastSibling();
    auto* editor = whole->gameObject->AddComponent<TouchLayoutEditor>();
    editor->mode = def.mode;
    editor->pauseMenu = def.pauseMenu;
    RectTransform* screen = Stretch(scene, "panel", whole->transform);
    // The dim takes every press meant for the paused battle under it.
    screen->gameObject->AddComponent<Image>()->color = kDim;
    editor->panel = screen->gameObject;
    BuildBar(scene, screen->transform, editor);
    BuildFrames(scene, screen->transform, *editor, def.controls);
    // Hidden only once the bar and the frames are in place, so the whole screen disappears as one.
    screen->gameObject->SetActive(false);

    // Stands on the pause menu's panel, outside the hidden screen, so it can be clicked while the
    // screen is off. From the top right corner its 88-unit square keeps 30 units to the right (74
    // - 44) and 18 above (62 - 44).
    LabelButton(scene, {.name = "btn_layout",
                        .parent = def.buttonParent,
                        .anchor = kTopRight,
                        .position = {-74, -62},
                        .size = kSquareButton,
                        .onClick = Call(editor, &TouchLayoutEditor::Open),
                        .sprite = MenuArt::Picture("UI/layout/btn_layout", kSquareButton)});
    return editor;
}
