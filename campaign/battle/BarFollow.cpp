/*
 * Gives an enemy a health bar that lives in the UI tree instead of under the enemy. Awake makes
 * the copy and keeps weak handles to it, Update moves it to the target's screen point and switches
 * it on or off, and SetBarValue touches nothing but the fill. When Awake returns early the handles
 * stay empty, and the other methods then leave the bar alone.
 */
#include "campaign/battle/BarFollow.h"

#include <string>

#include "campaign/battle/MainCamera.h"
#include "engine/core/Log.h"
#include "engine/core/Scene.h"
#include "engine/render/Camera.h"
#include "engine/render/Screen.h"
#include "engine/resources/Resources.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"

BarFollow::BarFollow() { Register("DestroyThis", &BarFollow::DestroyThis); }

void BarFollow::Awake() {
    barTemplate = Resources::LoadTemplate("Prefabs/Enemy/enemyBar");
    if (!barTemplate) return;
    GameObject* manager = scene().Find("BarManager");
    if (!manager) {
        Log::Warn("BarFollow on " + gameObject->name + ": no object \"BarManager\"; no health bar");
        return;
    }
    GameObject* bar = scene().Instantiate(*barTemplate, &manager->transform);
    if (!bar) return;
    bar->transform.SetLocalScale({1, 1});
    // Parked far from the parent's origin, because Update cannot place the bar until it has a
    // target and both cameras.
    bar->transform.SetLocalPosition({1000, 1000});
    mTransform = bar;
    recTransform = RectTransform::Of(bar);
    Transform* fill = bar->transform.Find("enemyBar");
    mBar = fill ? fill->gameObject->GetComponent<Image>() : nullptr;
    if (!mBar)
        Log::Warn("BarFollow: template \"Prefabs/Enemy/enemyBar\" has no child \"enemyBar\" with an Image");
}

void BarFollow::Update() {
    RectTransform* rect = recTransform.Get();
    GameObject* followed = target.Get();
    MainCamera* cam = MainCamera::share();
    const Camera* main = Camera::main();
    if (!rect || !followed || !cam || !main) return;
    const Vector2 world = followed->transform.position();
    const Vector2 s = main->WorldToScreenPoint(world);
    // The edges count as on screen: with a width of 1280, x = 1280 still shows the bar and 1281
    // hides it.
    const bool onScreen = s.x >= 0 && s.x <= Screen::width() && s.y >= 0 && s.y <= Screen::height();
    const bool shown = rect->gameObject->activeSelf();
    // A hidden bar that stays hidden shows nothing: it is placed again before it is shown.
    if (!shown && !onScreen) return;
    rect->transform->SetLocalPosition(cam->ScreenToUIPoint2(s));
    if (shown != onScreen) rect->gameObject->SetActive(onScreen);
}

void BarFollow::SetBarValue(float hp, float startHp) {
    // Written as a negation so that a NaN is refused too. Otherwise 30 of 120 gives a fill of
    // 0.25; the quotient is not clamped here.
    if (!(startHp > 0)) {
        Log::Warn("BarFollow.SetBarValue on " + gameObject->name + ": full health " +
                  std::to_string(startHp) + " is not above 0; the bar keeps its fill");
        return;
    }
    if (Image* fill = mBar.Get()) fill->fillAmount = hp / startHp;
}

void BarFollow::DestroyThis() {
    GameObject* bar = mTransform.Get();
    if (Image* fill = mBar.Get(); fill && fill->transform->parent())
        bar = fill->transform->parent()->gameObject;
    // With these two empty, Update returns at its first check from now on.
    recTransform.Reset();
    target.Reset();
    barTemplate = nullptr;
    if (bar) scene().Destroy(bar);
}
