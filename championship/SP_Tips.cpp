/*
 * Makes floating texts and pictures at world points and starts their motion. The Draw methods
 * share one path: take or load a template, copy it onto the UI layer through Make, fill in the
 * text or sprite, then hand the tip to ToTween. When the template or the copy is missing, the
 * later steps are skipped and the caller gets nullptr.
 */
#include "championship/SP_Tips.h"

#include <optional>

#include "championship/SP_MainCamera.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Scene.h"
#include "engine/resources/Resources.h"
#include "engine/ui/RectTransform.h"

namespace {

// Both ToTween forms pass this one value, so the tips keep a common clock.
constexpr TipClock kClock = TipClock::AllUnscaled;

// "Canvas/UI", made under "Canvas" when it is missing; null without a canvas.
GameObject* Layer(Scene& scene) {
    // Looked up anew for each tip, so nothing kept here goes stale when the scene changes.
    if (GameObject* ui = scene.Find("Canvas/UI")) return ui;
    GameObject* canvas = scene.Find("Canvas");
    if (!canvas) return nullptr;
    GameObject* ui = scene.CreateObject("UI", &canvas->transform);
    ui->AddComponent<RectTransform>();
    return ui;
}

// A copy of the template on the tips' layer over the world point; null (logged) when something
// it needs is missing.
GameObject* Make(const Template& recipe, Vector2 pos) {
    Scene* scene = Scene::current();
    // Having no scene returns without a log line, unlike a missing canvas or camera.
    if (!scene) return nullptr;
    GameObject* ui = Layer(*scene);
    SP_MainCamera* camera = SP_MainCamera::share.Get();
    if (!ui || !camera) {
        // One missing thing is named: with both gone the message says "Canvas".
        Log::Warn(std::string("SP_Tips: no ") + (ui ? "SP_MainCamera" : "\"Canvas\"") + "; tip \"" +
                  recipe.path + "\" not made");
        return nullptr;
    }
    // The tip becomes a child of a UI object, so the world point is turned into UI coordinates
    // first.
    return FloatingTip::Make(recipe, &ui->transform, camera->WorldToUIPoint2(pos));
}

GameObject* MakeFrom(const char* path, Vector2 pos) {
    const Template* recipe = Resources::LoadTemplate(path);
    return recipe ? Make(*recipe, pos) : nullptr;
}

GameObject* Text(GameObject* tip, const std::string& str, TweenType type, std::optional<Color> color) {
    // Lets callers pass the result of Make or MakeFrom straight in without testing it.
    if (!tip) return nullptr;
    FloatingTip::SetText(tip, str, color);
    SP_Tips::ToTween(tip, type);
    return tip;
}

}  // namespace

GameObject* SP_Tips::DrawText(const std::string& str, Vector2 pos, TweenType type) {
    return Text(MakeFrom("Prefabs/tips", pos), str, type, std::nullopt);
}

GameObject* SP_Tips::DrawTextForHero(const std::string& str, Vector2 pos, TweenType type) {
    return DrawTextForHero(str, pos, type, Color::White());
}

GameObject* SP_Tips::DrawTextForHero(const std::string& str, Vector2 pos, TweenType type, Color _color) {
    return Text(MakeFrom("Prefabs/tips_hero_addHP", pos), str, type, _color);
}

GameObject* SP_Tips::DrawTip(const Template& _text, const std::string& str, Vector2 pos, TweenType type) {
    return Text(Make(_text, pos), str, type, std::nullopt);
}

GameObject* SP_Tips::DrawImage(SpriteRef sprite, Vector2 pos, TweenType type) {
    GameObject* tip = MakeFrom("Prefabs/tips_image", pos);
    if (!tip) return nullptr;
    FloatingTip::SetSprite(tip, std::move(sprite));
    ToTween(tip, type);
    return tip;
}

// Differs from the form above in handing `target` on to the motion.
GameObject* SP_Tips::DrawImage(SpriteRef sprite, Vector2 pos, TweenType type, Transform* target) {
    GameObject* tip = MakeFrom("Prefabs/tips_image", pos);
    if (!tip) return nullptr;
    FloatingTip::SetSprite(tip, std::move(sprite));
    ToTween(tip, type, target);
    return tip;
}

void SP_Tips::ToTween(GameObject* rect, TweenType type) { FloatingTip::Animate(rect, type, kClock); }

void SP_Tips::ToTween(GameObject* rect, TweenType type, Transform* target) {
    FloatingTip::Animate(rect, type, target, kClock);
}
