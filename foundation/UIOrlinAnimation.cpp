/*
 * Steps through a sprite list on a UI image. Each Update lets Play advance timer and index and
 * show the sprite, then looks at index to decide whether the last frame calls for destroying
 * something. Stop and StartPlay only switch the flag that Play tests first.
 */
#include "foundation/UIOrlinAnimation.h"

#include <string>

#include "engine/anim/FrameStep.h"
#include "engine/core/Scene.h"
#include "engine/core/Time.h"
#include "engine/ui/Image.h"

UIOrlinAnimation::UIOrlinAnimation() {
    Register("Stop", &UIOrlinAnimation::Stop);
    Register("StartPlay", &UIOrlinAnimation::StartPlay);
}

void UIOrlinAnimation::Awake() {
    if (!UIAniamtionImage) UIAniamtionImage = gameObject->GetComponent<Image>();
}

void UIOrlinAnimation::Play(const std::vector<SpriteRef>& frames, float fps) {
    if (isStop) return;
    if (!SequencePlayable(frames.size(), fps, warned_, "UIOrlinAnimation on " + gameObject->name)) return;
    // Update passes sprites itself, and the address check spares copying the list onto itself.
    // Another caller's list replaces sprites, so later Updates go on playing it.
    if (&frames != &sprites) sprites = frames;
    AdvanceFrame(timer, index, sprites.size(), isUpdate ? 0.02f : Time::deltaTime, fps);
    if (Image* image = UIAniamtionImage.Get()) {
        image->sprite = sprites[static_cast<size_t>(index)];
        if (setNativeSize) image->SetNativeSize();
    }
}

void UIOrlinAnimation::Update() {
    Play(sprites, speed);
    if (sprites.empty() || index != static_cast<int32_t>(sprites.size()) - 1) return;
    if (useDestroy) {
        if (loop == 1) scene().Destroy(gameObject);
        loop -= 1;
    }
    if (useDeatroyParent && transform->parent()) scene().Destroy(transform->parent()->gameObject);
}

void UIOrlinAnimation::Stop() { isStop = true; }

void UIOrlinAnimation::StartPlay() { isStop = false; }
