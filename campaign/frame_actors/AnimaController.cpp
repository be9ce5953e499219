/*
 * Plays sprite sequences at a given rate. Play expects one call per fixed step, since each call
 * adds one fixedDeltaTime; index and timer carry over between calls, and Stop makes Play do
 * nothing until OnStart.
 */
#include "campaign/frame_actors/AnimaController.h"

#include "engine/anim/FrameStep.h"
#include "engine/core/Json.h"
#include "engine/core/Time.h"
#include "engine/render/SpriteRenderer.h"

AnimaController::AnimaController() {
    Register("Stop", &AnimaController::Stop);
    Register("OnStart", &AnimaController::OnStart);
}

void AnimaController::Awake() {
    if (!sr) sr = gameObject->GetComponent<SpriteRenderer>();
}

void AnimaController::Start() { OnStart(); }

void AnimaController::Play(const std::vector<SpriteRef>& sprites, float fps) {
    if (isStop) return;
    if (!SequencePlayable(sprites.size(), fps, warned_, "AnimaController on " + gameObject->name)) return;
    // Sequences are told apart by address, so the caller's vector must outlive its use:
    // AtLastFrame and OnProbe read it later.
    if (&sprites != curSprites) {
        curSprites = &sprites;
        index = 0;
    }
    timer += Time::fixedDeltaTime;
    // Wraps the step past the end (4 of 4 becomes 0). A negative index from EqualFrame stays
    // negative under %, hence the next line.
    index %= static_cast<int32_t>(sprites.size());
    if (index < 0) index = 0;
    if (SpriteRenderer* r = sr.Get()) r->sprite = sprites[static_cast<size_t>(index)];
    const float frameTime = 1 / fps;
    if (timer > frameTime) {
        index += 1;
        // Keeps the remainder: at 10 fps with 0.04 s steps, the third call reaches 0.12, advances
        // and carries 0.02 over.
        timer -= frameTime;
    }
}

void AnimaController::EqualFrame(int32_t n) { index = n; }

void AnimaController::Stop() { isStop = true; }

void AnimaController::OnStart() { isStop = false; }

bool AnimaController::AtLastFrame() const {
    // Uses >= because index can stand one past the end until the next Play wraps it.
    return curSprites && !curSprites->empty() && index >= static_cast<int32_t>(curSprites->size()) - 1;
}

void AnimaController::ShowLast(const std::vector<SpriteRef>& sprites) {
    if (sprites.empty()) return;
    if (SpriteRenderer* r = sr.Get()) r->sprite = sprites.back();
}

void AnimaController::OnProbe(Json& out) {
    out["index"] = index;
    out["isStop"] = isStop;
    out["frames"] = curSprites ? static_cast<int>(curSprites->size()) : 0;
}
