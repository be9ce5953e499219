/*
 * Plays a set of tweens forward on start. SetBack reverses them and goes on to SetFade, which
 * fades the sprites and schedules the object's destruction, so one call by name runs the whole
 * ending.
 */
#include "campaign/hero/SkillEffect02.h"

#include "engine/core/Scene.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/tween/Tween.h"
#include "engine/tween/Tweener.h"

SkillEffect02::SkillEffect02() { Register("SetBack", &SkillEffect02::SetBack); }

void SkillEffect02::Start() { SetForward(); }

void SkillEffect02::SetForward() {
    for (const Weak<Tweener>& tween : _tweens)
        if (Tweener* t = tween.Get()) t->PlayForward();
}

void SkillEffect02::SetBack() {
    for (const Weak<Tweener>& tween : _tweens)
        if (Tweener* t = tween.Get()) t->PlayBackward();
    SetFade();
}

void SkillEffect02::SetFade() {
    for (const Weak<SpriteRenderer>& sprite : srs) {
        SpriteRenderer* sr = sprite.Get();
        if (!sr) continue;
        Tween::Fade(
            sr, [sr] { return sr->color; }, [sr](Color c) { sr->color = c; }, 0, 1);
    }
    // 0.2 s longer than the fade, so the sprites can reach alpha 0 before the object goes.
    scene().Destroy(gameObject, 1.2f);
}
