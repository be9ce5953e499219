#include "scenes/campaign/BossBar.h"

#include "campaign/enemies/mBossBar.h"
#include "engine/core/Scene.h"
#include "engine/render/Sprite.h"
#include "engine/tween/Ease.h"
#include "engine/tween/TweenPosition.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "scenes/ui/UiKit.h"

namespace {
// Canvas units: the bar hangs 125 below the top edge when shown (under the hero's bars) and waits
// 200 above it.
constexpr Vector2 kShown{0, -125};
constexpr Vector2 kHidden{0, 200};
constexpr Vector2 kSize{520, 80};
}  // namespace

mBossBar* AddBossBar(Scene& scene, Transform* parent) {
    RectTransform* root = UiKit::Rect(scene, "BossBar", parent, {0.5f, 1}, kHidden, kSize);
    GameObject* go = root->gameObject;

    auto* tween = go->AddComponent<TweenPosition>();
    tween->playOnStart = false;
    tween->duration = 0.5f;
    tween->ease = Ease::OutBack;
    // The tween moves the local position; the anchored places differ from it by the same offset.
    tween->from = go->transform.localPosition();
    tween->to = tween->from + (kShown - kHidden);

    UiKit::Panel(scene, {.name = "frame",
                         .parent = &go->transform,
                         .position = {30, 0},
                         .size = {440, 36},
                         .color = Color(0.1f, 0.1f, 0.1f, 0.8f)});
    Image* hp = UiKit::Panel(scene, {.name = "hp1",
                                     .parent = &go->transform,
                                     .position = {30, 0},
                                     .size = {432, 28},
                                     .color = Color(0.85f, 0.1f, 0.1f)});
    hp->type = Image::Type::Filled;
    hp->fillMethod = Image::FillMethod::Horizontal;
    hp->raycastTarget = false;

    Image* fire = UiKit::Panel(scene, {.name = "fire",
                                       .parent = &go->transform,
                                       .position = {-220, 10},
                                       .size = {100, 100},
                                       .sprite = Sprite::Create("UI/boss/fire")});
    fire->raycastTarget = false;
    fire->gameObject->SetActive(false);

    Image* icon = UiKit::Panel(
        scene, {.name = "icon", .parent = &go->transform, .position = {-220, 0}, .size = {80, 80}});
    icon->raycastTarget = false;

    auto* bar = go->AddComponent<mBossBar>();
    bar->_icon = icon;
    bar->hp1 = hp;
    bar->fireObject = fire->gameObject;
    bar->bossSprite = {Sprite::Create("UI/boss/icon_laotou"), Sprite::Create("UI/boss/icon_boss")};
    bar->tweenBoss = tween;
    return bar;
}
