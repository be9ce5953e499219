#include "engine/anim/AnimationSystem.h"

#include "engine/anim/Animator.h"

namespace {
constexpr size_t kNotRegistered = static_cast<size_t>(-1);
}

void AnimationSystem::Animate(float dt) {
    if (dt <= 0) return;
    Compact();
    // Index loop over the count at the start: events may enable or disable animators.
    const size_t count = registry_.size();
    for (size_t i = 0; i < count; ++i)
        if (Animator* a = registry_[i].Get()) a->Step(dt);
}

void AnimationSystem::Add(Animator& animator) {
    if (animator.registryIndex_ != kNotRegistered) return;
    animator.registryIndex_ = registry_.size();
    registry_.emplace_back(&animator);
}

void AnimationSystem::Remove(Animator& animator) {
    if (animator.registryIndex_ == kNotRegistered) return;
    // Leave a hole rather than shifting, so a step walking the list is not disturbed.
    registry_[animator.registryIndex_].Reset();
    animator.registryIndex_ = kNotRegistered;
    ++holes_;
}

void AnimationSystem::Compact() {
    if (holes_ == 0) return;
    size_t kept = 0;
    for (auto& entry : registry_) {
        Animator* a = entry.Get();
        if (!a) continue;
        a->registryIndex_ = kept;
        registry_[kept++] = entry;
    }
    registry_.resize(kept);
    holes_ = 0;
}
