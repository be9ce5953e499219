#include "scenes/campaign/BossBar.h"

#include "campaign/enemies/mBossBar.h"
#include "engine/core/Scene.h"
#include "engine/render/Sprite.h"
#include "engine/tween/Ease.h"
#include "engine/tween/TweenPosition.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "scenes/UiKit.h"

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

    UiKit::Panel(scene, "frame", &go->transform, {0.5f, 0.5f}, {30, 0}, {440, 36},
                 Color(0.1f, 0.1f, 0.1f, 0.8f));
    Image* hp = UiKit::Panel(scene, "hp1", &go->transform, {0.5f, 0.5f}, {30, 0}, {432, 28},
                             Color(0.85f, 0.1f, 0.1f));
    hp->type = Image::Type::Filled;
    hp->fillMethod = Image::FillMethod::Horizontal;
    hp->raycastTarget = false;

    Image* fire = UiKit::Panel(scene, "fire", &go->transform, {0.5f, 0.5f}, {-220, 10}, {100, 100},
                               Color::White(), Sprite::Create("UI/boss/fire"));
    fire->raycastTarget = false;
    fire->gameObject->SetActive(false);

    Image* icon =
        UiKit::Panel(scene, "icon", &go->transform, {0.5f, 0.5f}, {-220, 0}, {80, 80}, Color::White());
    icon->raycastTarget = false;

    auto* bar = go->AddComponent<mBossBar>();
    bar->_icon = icon;
    bar->hp1 = hp;
    bar->fireObject = fire->gameObject;
    bar->bossSprite = {Sprite::Create("UI/boss/icon_laotou"), Sprite::Create("UI/boss/icon_boss")};
    bar->tweenBoss = tween;
    return bar;
}
