#pragma once
#include <array>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "engine/render/Sprite.h"
#include "foundation/Level.h"

class Button;
class Image;

/// Binds the level list to a fixed row of level buttons: each button's LevelEvent gets its level,
/// its picture shows open or locked (boss pictures at positions 2, 5, 8 and 11), locked buttons
/// are disabled, and the newest open level pulses toward grey.
class LevelManager : public Component {
public:
    std::vector<Level> m_levels;
    /// One button per level in list order; each has an image and a LevelEvent. Scene.
    std::vector<Weak<Button>> levelItems;
    SpriteRef LockSprite, UnLockSprite;
    std::array<SpriteRef, 4> bossLockSprie, bossUnLockSprie;
    /// Seconds of one way of the newest level's pulse.
    float pulseSeconds = 0.5f;

    void Awake() override;
    /// Drives the pulse (unscaled time).
    void Update() override;
    /// The levels, their locks and which one pulses.
    void OnProbe(Json& out) override;

private:
    Weak<Image> pulsing_;
    float pulseTime_ = 0;
};
