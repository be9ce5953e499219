#pragma once
#include "engine/core/Component.h"
#include "engine/core/Template.h"

class AudioClip;
class SpriteRenderer;

/// A bomb dropped by a cask. Its template's animation calls "Breake" when it goes off.
class Bomb : public Component {
public:
    Bomb();

    /// Made where the bomb goes off.
    Template explosion;
    AudioClip* sound_bomb = nullptr;
    Transform* mTransform = nullptr;
    SpriteRenderer* _spriteRenderer = nullptr;
    bool isBreak = false;

    /// Far ("BackGround") when y > -0.9, near ("ForeGround") otherwise.
    void Awake() override;

    /// Plays its sound and makes `explosion` where it stands, on the bomb's sorting layer.
    void Breake();
};
