/*
 * Steps a sprite sequence on the physics clock and acts when its last frame shows. FixedUpdate
 * lets Play advance the frame, then checks the index itself. The end actions therefore also run
 * while the animation is stopped on its last frame.
 */
#include "foundation/OrlinAnimation.h"

#include <string>

#include "engine/anim/FrameStep.h"
#include "engine/core/Scene.h"
#include "engine/core/Time.h"
#include "engine/render/SpriteRenderer.h"

OrlinAnimation::OrlinAnimation() {
    Register("ToPlay", &OrlinAnimation::ToPlay);
    Register("Stop", &OrlinAnimation::Stop);
    Register("OnStart", &OrlinAnimation::OnStart);
    Register("DestroyThis", &OrlinAnimation::DestroyThis);
}

void OrlinAnimation::Awake() {
    if (!sr) sr = gameObject->GetComponent<SpriteRenderer>();
}

void OrlinAnimation::Play(const std::vector<SpriteRef>& frames, float fps) {
    if (isStop) return;
    if (!SequencePlayable(frames.size(), fps, warned_, "OrlinAnimation on " + gameObject->name)) return;
    // FixedUpdate passes `sprites` itself, so the copy is made only for a list from elsewhere.
    if (&frames != &sprites) sprites = frames;
    AdvanceFrame(timer, index, sprites.size(), Time::fixedDeltaTime, fps);
    if (SpriteRenderer* r = sr.Get()) r->sprite = sprites[static_cast<size_t>(index)];
}

void OrlinAnimation::FixedUpdate() {
    Play(sprites, speed);
    if (sprites.empty() || index != static_cast<int32_t>(sprites.size()) - 1) return;
    if (useDestroy) {
        // The count falls per physics step, not per pass: with loop 2, the first step on the last
        // frame lowers it to 1 and the next destroys the object. A count that starts at 0 or below
        // moves away from 1.
        if (loop == 1) scene().Destroy(gameObject);
        loop -= 1;
    }
    if (useDeatroyParent && transform->parent()) scene().Destroy(transform->parent()->gameObject);
    if (OnComepele) OnComepele();
}

// `loop` is not restored, so a replay goes on from the count already reached.
void OrlinAnimation::ToPlay() {
    index = 0;
    timer = 0;
    isStop = false;
}

void OrlinAnimation::Stop() { isStop = true; }

void OrlinAnimation::OnStart() { isStop = false; }

void OrlinAnimation::DestroyThis() { scene().Destroy(gameObject); }
