/*
 * Steps a boss's attack and skill by the frame now showing, with the skill's effects held back
 * until its last frame.
 */
#include "campaign/frame_actors/Mestra2D.h"

#include "campaign/frame_actors/AnimaController.h"
#include "campaign/frame_actors/AnimaSprites.h"

void Mestra2D::OnAtk() {
    player_->Play(sets_->anima_atk1, 10);
    if (player_->index == 1) {
        FaceHero();
        if (!isSound) {
            isSound = true;
            PlaySound(heSound);
            // Shares the sound's guard, so one flag also limits the blow to once per attack.
            if (DepthToHero() < atk_disY) HitHero();
        }
    }
    if (player_->AtLastFrame()) {
        timerAtk = 0;
        state = BossState::Idle;
        // While set, this flag blocks the blow as well as the sound.
        isSound = false;
    }
}

void Mestra2D::OnSkill() {
    player_->Play(sets_->anima_skill1, 10);
    if (player_->index == 3) return;  // the gathering pose holds
    if (player_->AtLastFrame()) {
        if (!isEffect) {
            isEffect = true;
            SpawnEffect(0, {}, z_rotation);
            SpawnEffect(1);
        }
        EndMove();
    }
}
