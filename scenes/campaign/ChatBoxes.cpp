#include "scenes/campaign/ChatBoxes.h"

#include "campaign/battle/ChatSystem.h"
#include "campaign/battle/ChatWindow.h"
#include "engine/core/Scene.h"
#include "engine/tween/TweenPosition.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "scenes/ui/UiKit.h"

namespace {
// Canvas units: a box hangs this far below the top edge when shown (under the hero's bars) and
// waits this far above it.
constexpr Vector2 kShown{0, -200};
constexpr Vector2 kHidden{0, 240};
constexpr Vector2 kBoxSize{880, 170};
// Seconds a box takes to slide in or out.
constexpr float kSlideTime = 0.35f;
constexpr float kLineSize = 30;
constexpr Color kInk{0.23f, 0.12f, 0.06f, 1};
constexpr Color kHintInk{0.55f, 0.15f, 0.1f, 1};

// A box at the top centre with its scroll picture and the slide that brings it on screen.
TweenPosition* SlidingBox(Scene& scene, const char* name, Transform* parent, const char* picture) {
    RectTransform* root = UiKit::Rect(scene, name, parent, {0.5f, 1}, kHidden, kBoxSize);
    GameObject* go = root->gameObject;
    TweenPosition* tween = UiKit::SlideIn(go, kSlideTime, kShown - kHidden);
    Image* scroll = UiKit::Panel(
        scene,
        {.name = "box", .parent = &go->transform, .size = kBoxSize, .sprite = Sprite::Create(picture)});
    // A tap anywhere goes on; the box itself must not swallow it.
    scroll->raycastTarget = false;
    Text* hint = UiKit::Label(scene, {.name = "hint",
                                      .parent = scroll->transform,
                                      .anchor = {1, 0},
                                      .position = {-175, 30},
                                      .size = {140, 28},
                                      .text = "Tap  >",
                                      .fontSize = 20,
                                      .align = TextAlign::Right});
    hint->color = kHintInk;
    hint->effect = TextEffect::None;
    return tween;
}

// The line: dark ink on the scroll, wrapped within the box (`box`: the sliding object).
Text* Line(Scene& scene, Transform* box, Vector2 position, Vector2 size) {
    Text* line = UiKit::Label(scene, {.name = "content",
                                      .parent = box,
                                      .position = position,
                                      .size = size,
                                      .fontSize = kLineSize,
                                      .align = TextAlign::Left});
    line->color = kInk;
    line->effect = TextEffect::None;
    return line;
}
}  // namespace

ChatWindow* AddChatWindow(Scene& scene, Transform* parent) {
    TweenPosition* slide = SlidingBox(scene, "ChatWindow", parent, "UI/chat/box");
    auto* chat = slide->gameObject->AddComponent<ChatWindow>();
    chat->_tween = slide;
    chat->text_content = Line(scene, slide->transform, {0, 4}, {700, 110});
    return chat;
}

ChatSystem* AddChatSystem(Scene& scene, Transform* parent, std::vector<SpriteRef> speakers) {
    TweenPosition* slide = SlidingBox(scene, "ChatSystem", parent, "UI/chat/box");
    Transform* box = slide->transform;
    UiKit::Panel(scene, {.name = "frame",
                         .parent = box,
                         .anchor = {0, 0.5f},
                         .position = {96, 0},
                         .size = {136, 136},
                         .sprite = Sprite::Create("UI/chat/icon_frame")})
        ->raycastTarget = false;
    UiKit::Panel(
        scene, {.name = "icon", .parent = box, .anchor = {0, 0.5f}, .position = {96, 0}, .size = {116, 116}})
        ->raycastTarget = false;
    Line(scene, box, {90, 4}, {580, 110});
    auto* chat = slide->gameObject->AddComponent<ChatSystem>();
    chat->image_icons = std::move(speakers);
    return chat;
}
