#include "foundation/FloatingTip.h"

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/core/Scene.h"
#include "engine/render/Screen.h"
#include "engine/tween/Tween.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

namespace {

// Scale a tip grows to, and seconds it takes.
constexpr float kGrowTo = 1.1f, kGrowTime = 0.3f;
// A rising tip heads this far below the screen's top (pixels), in this many seconds.
constexpr float kRiseBelowTop = 50, kRiseTime = 2;
// A text tip's jump: where to (canvas units), how high, seconds.
constexpr Vector2 kJumpTo{0, -160};
constexpr float kJumpHeight = 5, kJumpTime = 1;
// A targeted picture's hop: its end height range, its height, seconds.
constexpr float kHopLow = 0.8f, kHopHigh = 1.2f, kHopHeight = 0.5f, kHopTime = 0.8f;
// A picture's flight to its target: seconds, and the scale it ends at.
constexpr float kFlightTime = 0.5f, kFlightScale = 0.8f;

void Grow(Transform* t) {
    t->SetLocalScale({0, 0});
    Tween::Scale(t, kGrowTo, kGrowTime).SetUnscaled();
}

// The rise runs on real time; the fade comes after a hold at full strength.
void Rise(GameObject* tip, TipClock clock) {
    Tween::LocalMoveY(&tip->transform, Screen::height() - kRiseBelowTop, kRiseTime).SetUnscaled();
    Graphic* g = tip->GetComponentInChildren<Graphic>();
    if (!g) return;
    Tween::Fade(
        g, [g] { return g->color; }, [g](Color c) { g->color = c; }, 0,
        FloatingTip::lifeTime - FloatingTip::riseHoldTime)
        .SetDelay(FloatingTip::riseHoldTime)
        .SetUnscaled(clock == TipClock::AllUnscaled);
}

void Jump(Transform* t, Vector2 to, float height, float duration) {
    Tween::LocalJump(t, to, height, 1, duration).SetEase(Ease::Linear).SetSnapping().SetUnscaled();
}

}  // namespace

GameObject* FloatingTip::Make(const Template& recipe, Transform* layer, Vector2 at) {
    Scene* scene = Scene::current();
    if (!scene || !layer) return nullptr;
    GameObject* tip = scene->Instantiate(recipe, layer);
    if (!tip) return nullptr;
    tip->transform.SetAsFirstSibling();
    tip->transform.SetLocalScale({1, 1});
    tip->transform.SetLocalPosition(at);
    scene->Destroy(tip, lifeTime);
    return tip;
}

void FloatingTip::SetText(GameObject* tip, const std::string& text, std::optional<Color> color) {
    Text* label = tip->GetComponentInChildren<Text>();
    if (!label) {
        Log::Warn("FloatingTip: tip \"" + tip->name + "\" has no Text");
        return;
    }
    label->text = text;
    if (color) label->color = *color;
}

void FloatingTip::SetSprite(GameObject* tip, SpriteRef sprite) {
    Image* image = tip->GetComponentInChildren<Image>();
    if (!image) {
        Log::Warn("FloatingTip: tip \"" + tip->name + "\" has no Image");
        return;
    }
    image->sprite = std::move(sprite);
}

void FloatingTip::Animate(GameObject* tip, TweenType type, TipClock clock) {
    switch (type) {
        case TweenType::ToScale:
            Grow(&tip->transform);
            break;
        case TweenType::ToUp:
            Rise(tip, clock);
            break;
        case TweenType::ToJump:
            Jump(&tip->transform, kJumpTo, kJumpHeight, kJumpTime);
            break;
        case TweenType::ToTarget:
            break;
    }
}

void FloatingTip::Animate(GameObject* tip, TweenType type, Transform* target, TipClock clock) {
    Transform* t = &tip->transform;
    switch (type) {
        case TweenType::ToScale:
        case TweenType::ToUp:
            Animate(tip, type, clock);
            break;
        case TweenType::ToJump:
            Jump(t, {0, Random::Range(kHopLow, kHopHigh)}, kHopHeight, kHopTime);
            break;
        case TweenType::ToTarget: {
            if (!target) {
                Log::Warn("FloatingTip: ToTarget without a target; the tip stands still");
                break;
            }
            t->SetParent(target, true);
            Tween::LocalMove(t, {0, 0}, kFlightTime).SetUnscaled(clock == TipClock::AllUnscaled);
            Tween::Scale(t, kFlightScale, kFlightTime).SetUnscaled();
            break;
        }
    }
}
