/*
 * Makes floating tips in three steps: create, fill, animate. The text calls go through MakeText
 * and the picture calls through Picture; both rely on Make to find the scene, template, canvas and
 * camera and to turn the world point into a UI point. A null from Make is passed up to the caller,
 * so each later step checks the tip before touching it.
 */
#include "campaign/battle/Tips.h"

#include <optional>

#include "campaign/battle/MainCamera.h"
#include "engine/core/Log.h"
#include "engine/core/Scene.h"
#include "engine/resources/Resources.h"
#include "engine/ui/Text.h"

namespace {

// Shared by every Animate call here, so text and picture tips keep the same timing.
constexpr TipClock kClock = TipClock::FadeAndFlightScaled;

// A copy of the template on "Canvas/UI" over the world point; null (logged) when something it
// needs is missing.
GameObject* Make(const char* path, Vector2 position) {
    Scene* scene = Scene::current();
    const Template* recipe = Resources::LoadTemplate(path);
    if (!scene || !recipe) return nullptr;
    GameObject* ui = scene->Find("Canvas/UI");
    MainCamera* cam = MainCamera::share();
    if (!ui || !cam) {
        // Names one missing piece only: with both absent, the message mentions the canvas.
        Log::Warn(std::string("Tips: no ") + (ui ? "MainCamera" : "\"Canvas/UI\"") + "; tip \"" + path +
                  "\" not made");
        return nullptr;
    }
    return FloatingTip::Make(*recipe, &ui->transform, cam->WorldToUIPoint2(position));
}

// Without a colour the text keeps the template's.
GameObject* MakeText(const char* path, const std::string& text, Vector2 position, TweenType type,
                     std::optional<Color> color) {
    GameObject* tip = Make(path, position);
    if (!tip) return nullptr;
    FloatingTip::SetText(tip, text, color);
    FloatingTip::Animate(tip, type, kClock);
    return tip;
}

GameObject* Picture(SpriteRef sprite, Vector2 position) {
    GameObject* tip = Make("Prefabs/tips_image", position);
    if (tip) FloatingTip::SetSprite(tip, std::move(sprite));
    return tip;
}

}  // namespace

GameObject* Tips::DrawText(const std::string& text, Vector2 position, TweenType type) {
    return MakeText("Prefabs/tips", text, position, type, std::nullopt);
}

GameObject* Tips::DrawDamage(int32_t value, Vector2 position, TweenType type, bool heavy) {
    // The minus sign is added here, so `value` is the positive amount: 25 reads "-25".
    GameObject* tip = DrawText("-" + std::to_string(value), position, type);
    if (!tip || !heavy) return tip;
    if (Text* label = tip->GetComponentInChildren<Text>()) {
        // Scales the template's own size, so 30 becomes 42; a tip without a Text child is returned
        // unchanged.
        label->fontSize *= heavyBlowScale;
        label->color = heavyBlowColor;
    }
    return tip;
}

GameObject* Tips::DrawTextForHero(const std::string& text, Vector2 position, TweenType type, Color color) {
    return MakeText("Prefabs/tips_hero", text, position, type, color);
}

GameObject* Tips::DrawTextForHero(const std::string& text, Vector2 position, TweenType type) {
    // White is passed explicitly and replaces the template's colour, unlike DrawText, which keeps
    // it.
    return MakeText("Prefabs/tips_hero", text, position, type, Color::White());
}

GameObject* Tips::DrawImage(SpriteRef sprite, Vector2 position, TweenType type) {
    GameObject* tip = Picture(std::move(sprite), position);
    if (tip) FloatingTip::Animate(tip, type, kClock);
    return tip;
}

GameObject* Tips::DrawImage(SpriteRef sprite, Vector2 position, TweenType type, Transform* target) {
    GameObject* tip = Picture(std::move(sprite), position);
    if (tip) FloatingTip::Animate(tip, type, target, kClock);
    return tip;
}
