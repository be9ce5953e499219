#include "campaign/battle/Tips.h"

#include <optional>

#include "campaign/battle/MainCamera.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/core/Scene.h"
#include "engine/render/Screen.h"
#include "engine/resources/Resources.h"
#include "engine/tween/Tween.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

namespace {

// A copy of the template as the first child of "Canvas/UI", over the world point; null (logged)
// when something it needs is missing.
GameObject* Make(const char* path, Vector2 position) {
    Scene* scene = Scene::current();
    const Template* recipe = Resources::LoadTemplate(path);
    if (!scene || !recipe) return nullptr;
    GameObject* ui = scene->Find("Canvas/UI");
    MainCamera* cam = MainCamera::share();
    if (!ui || !cam) {
        Log::Warn(std::string("Tips: no ") + (ui ? "MainCamera" : "\"Canvas/UI\"") + "; tip \"" + path +
                  "\" not made");
        return nullptr;
    }
    GameObject* tip = scene->Instantiate(*recipe, &ui->transform);
    if (!tip) return nullptr;
    tip->transform.SetAsFirstSibling();
    tip->transform.SetLocalScale({1, 1});
    tip->transform.SetLocalPosition(cam->WorldToUIPoint2(position));
    scene->Destroy(tip, Tips::lifeTime);
    return tip;
}

void Grow(Transform* t) {
    t->SetLocalScale({0, 0});
    Tween::Scale(t, 1.1f, 0.3f).SetUnscaled();
}

// The rise runs on real time; the fade, after a hold at full strength, follows the game's time scale.
void Rise(GameObject* tip) {
    Tween::LocalMoveY(&tip->transform, Screen::height() - 50, 2).SetUnscaled();
    if (Graphic* g = tip->GetComponentInChildren<Graphic>())
        Tween::Fade(
            g, [g] { return g->color; }, [g](Color c) { g->color = c; }, 0,
            Tips::lifeTime - Tips::riseHoldTime)
            .SetDelay(Tips::riseHoldTime);
}

void Jump(Transform* t, Vector2 to, float height, float duration) {
    Tween::LocalJump(t, to, height, 1, duration).SetEase(Ease::Linear).SetSnapping().SetUnscaled();
}

// The text tips and the untargeted picture share one set of animations.
void Animate(GameObject* tip, TweenType type) {
    switch (type) {
        case TweenType::ToScale:
            Grow(&tip->transform);
            break;
        case TweenType::ToUp:
            Rise(tip);
            break;
        case TweenType::ToJump:
            Jump(&tip->transform, {0, -160}, 5, 1);
            break;
        case TweenType::ToTarget:
            Log::Warn("Tips: ToTarget needs a target; the tip stands still");
            break;
    }
}

// Without a colour the text keeps the template's.
GameObject* MakeText(const char* path, const std::string& text, Vector2 position, TweenType type,
                     std::optional<Color> color) {
    GameObject* tip = Make(path, position);
    if (!tip) return nullptr;
    if (Text* label = tip->GetComponentInChildren<Text>()) {
        label->text = text;
        if (color) label->color = *color;
    } else {
        Log::Warn(std::string("Tips: template \"") + path + "\" has no Text");
    }
    Animate(tip, type);
    return tip;
}

GameObject* Picture(SpriteRef sprite, Vector2 position) {
    GameObject* tip = Make("Prefabs/tips_image", position);
    if (!tip) return nullptr;
    if (Image* image = tip->GetComponentInChildren<Image>())
        image->sprite = std::move(sprite);
    else
        Log::Warn("Tips: template \"Prefabs/tips_image\" has no Image");
    return tip;
}

}  // namespace

GameObject* Tips::DrawText(const std::string& text, Vector2 position, TweenType type) {
    return MakeText("Prefabs/tips", text, position, type, std::nullopt);
}

GameObject* Tips::DrawDamage(int32_t value, Vector2 position, TweenType type, bool heavy) {
    GameObject* tip = DrawText("-" + std::to_string(value), position, type);
    if (!tip || !heavy) return tip;
    if (Text* label = tip->GetComponentInChildren<Text>()) {
        label->fontSize *= heavyBlowScale;
        label->color = heavyBlowColor;
    }
    return tip;
}

GameObject* Tips::DrawTextForHero(const std::string& text, Vector2 position, TweenType type, Color color) {
    return MakeText("Prefabs/tips_hero", text, position, type, color);
}

GameObject* Tips::DrawTextForHero(const std::string& text, Vector2 position, TweenType type) {
    return MakeText("Prefabs/tips_hero", text, position, type, Color::White());
}

GameObject* Tips::DrawImage(SpriteRef sprite, Vector2 position, TweenType type) {
    GameObject* tip = Picture(std::move(sprite), position);
    if (tip) Animate(tip, type);
    return tip;
}

GameObject* Tips::DrawImage(SpriteRef sprite, Vector2 position, TweenType type, Transform* target) {
    GameObject* tip = Picture(std::move(sprite), position);
    if (!tip) return nullptr;
    Transform* t = &tip->transform;
    switch (type) {
        case TweenType::ToScale:
            Grow(t);
            break;
        case TweenType::ToUp:
            Rise(tip);
            break;
        case TweenType::ToJump:
            Jump(t, {0, Random::Range(0.8f, 1.2f)}, 0.5f, 0.8f);
            break;
        case TweenType::ToTarget:
            if (!target) {
                Log::Warn("Tips.DrawImage: ToTarget without a target; the tip stands still");
                break;
            }
            t->SetParent(target, true);
            Tween::LocalMove(t, {0, 0}, 0.5f);
            Tween::Scale(t, 0.8f, 0.5f).SetUnscaled();
            break;
    }
    return tip;
}
