/*
 * Steps a boss's attack and skill by the frame now showing, with flags that keep a frame lasting
 * several calls from repeating its blow, sound or projectile.
 */
#include "campaign/frame_actors/Vessik2D.h"

#include "campaign/frame_actors/AnimaController.h"
#include "campaign/frame_actors/AnimaSprites.h"

void Vessik2D::OnAtk() {
    player_->Play(sets_->anima_atk1, 10);
    const int frame = player_->index;
    if (frame == 1) {
        FaceHero();
        if (!isSound) {
            isSound = true;
            PlaySound(heSound);
        }
    }
    if (frame == 2 && !isMakeAtk) {
        isMakeAtk = true;
        // Only depth decides the hit here; distance across is not tested.
        if (DepthToHero() < atk_disY) HitHero();
    }
    if (player_->AtLastFrame()) {
        timerAtk = 0;
        EndMove();
    }
}

void Vessik2D::OnSkill() {
    player_->Play(sets_->anima_skill1, 10);
    if (player_->index == 1 && !isEffect) {
        // One flag guards both the sound and the projectile.
        isEffect = true;
        isSound = true;
        PlaySound(heSound);
        SpawnEffect(0);
    }
    if (player_->AtLastFrame()) EndMove();
}
