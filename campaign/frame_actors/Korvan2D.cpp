/*
 * Runs a boss's attack and skill as steps called repeatedly: each plays the sprite set, then acts
 * on the frame now showing, with flags so that a frame lasting several calls strikes, sounds or
 * spawns once.
 */
#include "campaign/frame_actors/Korvan2D.h"

#include "campaign/frame_actors/AnimaController.h"
#include "campaign/frame_actors/AnimaSprites.h"

namespace {
// While it strikes its shadow sits this far forward (local units).
constexpr Vector2 kStrikeShadow{0.7f, 0};
}  // namespace

void Korvan2D::OnAtk() {
    if (GameObject* s = mShadow.Get()) s->transform.SetLocalPosition(kStrikeShadow);
    player_->Play(sets_->anima_atk1, 10);
    const int frame = player_->index;
    if (frame == 1) FaceHero();
    if (frame == 3 && !isMakeAtk) {
        isMakeAtk = true;
        // Range and depth are tested at the strike frame itself, so a hero who has moved away by
        // then is missed, though the sound still plays.
        if (dis_target < dis_atk && DepthToHero() < atk_disY) HitHero();
        PlaySound(heSound);
    }
    if (player_->AtLastFrame()) {
        timerAtk = 0;
        EndMove();
    }
}

void Korvan2D::OnSkill() {
    player_->Play(sets_->anima_skill1, 10);
    const int frame = player_->index;
    if (frame == 3 && !isSound) {
        isSound = true;
        PlaySound(heSound);
    }
    if (frame == 5 && !isEffect) {
        isEffect = true;
        if (GameObject* s = mShadow.Get()) s->transform.SetLocalPosition(kStrikeShadow);
        SpawnEffect(0);
    }
    if (player_->AtLastFrame()) EndMove();
}
