/*
 * Start sets up everything at once: a rise and a fade that share one duration, and the object's
 * removal after that same time, so nothing has to be called later.
 */
#include "campaign/battle/DrugEffect.h"

#include "engine/core/Log.h"
#include "engine/core/Scene.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/tween/Tween.h"

void DrugEffect::Start() {
    sq = Sequence::Create();
    sq.Append(Tween::Move(transform, transform->position() + Vector2{0, rise}, lifeTime));
    if (auto* renderer = gameObject->GetComponent<SpriteRenderer>()) {
        // Joined to the move, not appended after it.
        sq.Join(Tween::Fade(
            renderer, [renderer] { return renderer->color; }, [renderer](Color c) { renderer->color = c; },
            endAlpha, lifeTime));
    } else {
        Log::Warn("DrugEffect: \"" + gameObject->name + "\" has no sprite renderer to fade");
    }
    scene().Destroy(gameObject, lifeTime);
}
