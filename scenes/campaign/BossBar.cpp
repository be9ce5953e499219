/*
 * Builds the boss bar's objects and hands their pointers to the mBossBar component added to the
 * root at the end. The root starts at its hidden offset with a slide tween on it; the frame, fill,
 * name, flames and portrait are its children, so they all move with it. Portrait and name are
 * created without content, and the list from BossFaces() supplies the pictures and names for them.
 */
#include "scenes/campaign/BossBar.h"

#include "campaign/enemies/mBossBar.h"
#include "engine/core/Scene.h"
#include "engine/render/Sprite.h"
#include "engine/tween/TweenPosition.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "scenes/campaign/BossTemplates.h"
#include "scenes/ui/UiKit.h"

namespace {
// Canvas units: the bar hangs 125 below the top edge when shown (under the hero's bars) and waits
// 200 above it.
constexpr Vector2 kShown{0, -125};
constexpr Vector2 kHidden{0, 200};
constexpr Vector2 kSize{520, 80};
constexpr float kSlideTime = 0.5f;  // seconds the bar takes to slide in
}  // namespace

mBossBar* AddBossBar(Scene& scene, Transform* parent) {
    RectTransform* root = UiKit::Rect(scene, "BossBar", parent, {0.5f, 1}, kHidden, kSize);
    GameObject* go = root->gameObject;

    // The slide is passed as a distance, not a target: {0, -125} minus {0, 200} gives {0, -325}.
    // Deriving it from both constants keeps the resting place at kShown when either one changes.
    TweenPosition* tween = UiKit::SlideIn(go, kSlideTime, kShown - kHidden);

    // The health bar drawn like the hero's, the boss's name over its fill.
    UiKit::Panel(scene, {.name = "frame",
                         .parent = &go->transform,
                         .position = {30, 0},
                         .size = {440, 40},
                         .sprite = Sprite::Create("UI/hud/bar_frame")})
        ->raycastTarget = false;
    Image* hp = UiKit::Panel(scene, {.name = "hp1",
                                     .parent = &go->transform,
                                     .position = {30, 0},
                                     .size = {424, 26},
                                     .color = Color(0.85f, 0.1f, 0.1f),
                                     .sprite = Sprite::Create("UI/hud/bar_fill")});
    // A filled image shows health by how much of the picture is drawn, so the rect keeps its 424
    // width inside the 440 frame.
    hp->type = Image::Type::Filled;
    hp->fillMethod = Image::FillMethod::Horizontal;
    hp->raycastTarget = false;
    Text* name = UiKit::Label(scene, {.name = "name",
                                      .parent = &go->transform,
                                      .position = {40, 0},
                                      .size = {400, 40},
                                      .fontSize = 26,
                                      .align = TextAlign::Left});
    UiKit::Outlined(*name);

    Image* fire = UiKit::Panel(scene, {.name = "fire",
                                       .parent = &go->transform,
                                       .position = {-220, 10},
                                       .size = {100, 100},
                                       .sprite = Sprite::Create("UI/boss/fire")});
    fire->raycastTarget = false;
    // The flames start switched off, and the bar is given the whole object below so that it can be
    // switched on.
    fire->gameObject->SetActive(false);

    Image* icon = UiKit::Panel(
        scene, {.name = "icon", .parent = &go->transform, .position = {-220, 0}, .size = {80, 80}});
    icon->raycastTarget = false;

    auto* bar = go->AddComponent<mBossBar>();
    bar->_icon = icon;
    bar->hp1 = hp;
    bar->fireObject = fire->gameObject;
    bar->_name = name;
    // One entry comes back for each row of the boss table, so a new row brings its portrait and
    // name here without a change.
    bar->bossFaces = BossFaces();
    bar->tweenBoss = tween;
    return bar;
}
