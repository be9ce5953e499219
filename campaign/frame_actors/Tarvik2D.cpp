/*
 * Steps a boss's attack and skill by the frame now showing; the skill hands its row of bursts to a
 * coroutine, which spaces them by time rather than by animation frames.
 */
#include "campaign/frame_actors/Tarvik2D.h"

#include "campaign/battle/Map.h"
#include "campaign/frame_actors/AnimaController.h"
#include "campaign/frame_actors/AnimaSprites.h"

namespace {
// The skill's bursts: this many, one unit apart, this long after each other (seconds).
constexpr int kBursts = 5;
constexpr float kBurstGap = 0.2f;
constexpr float kTintSeconds = 2;
}  // namespace

void Tarvik2D::OnAtk() {
    player_->Play(sets_->anima_atk1, 10);
    const int frame = player_->index;
    if (frame == 1 && !isSound) {
        isSound = true;
        PlaySound(heSound);
    }
    if (frame == 3 && !isMakeAtk) {
        isMakeAtk = true;
        if (dis_target < dis_atk && DepthToHero() < atk_disY) HitHero();
    }
    if (player_->AtLastFrame()) {
        FinishCloseAtk();
        isMakeAtk = false;
        isSound = false;
    }
}

void Tarvik2D::OnSkill() {
    player_->Play(sets_->anima_skill1, 10);
    const int frame = player_->index;
    if (frame == 1 && !isSound) {
        isSound = true;
        PlaySound(sound_jili_zhong);
    }
    if (frame == 3 && !isEffect) {
        isEffect = true;
        if (Map* map = Map::share()) map->SetBgColor({0, 0, 0, 1}, kTintSeconds);
        StartCoroutine(Bursts());
    }
    if (player_->AtLastFrame()) EndMove();
}

Routine Tarvik2D::Bursts() {
    // Facing is read once, so a turn midway cannot split the row.
    const float side = isLeftDriction ? -1.0f : 1.0f;
    for (int d = 0; d < kBursts; ++d) {
        // The first burst comes before any wait, at offset 0; facing left, d = 3 gives offset -3,
        // about 0.6 s after the first.
        SpawnEffect(0, {side * static_cast<float>(d), 0});
        co_await WaitForSeconds{kBurstGap};
    }
}
