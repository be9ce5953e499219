#pragma once
#include "engine/core/Component.h"

class Animator;
class AudioSource;
class BoxCollider2D;

/// A breakable cask. Its object carries a switched-off animation state machine: breaking switches
/// it on, and the break clip's events call "ResetPos" (onto its lane) and "DestroyThis" (drop an
/// item and go). The hero's blows call Breake.
class Casks : public Component {
public:
    Casks();

    Transform* mTransform = nullptr;
    /// Plays the break sound.
    AudioSource* _audioSource = nullptr;
    /// Already broken: further blows do nothing.
    bool isBreake = false;

    void Awake() override;
    /// Registers with the item manager (set up by then, whatever the creation order).
    void Start() override;
    void OnProbe(Json& out) override;

    /// Starts the break animation and its sound, once.
    void Breake();
    /// Drops a potion or a bomb where it stands and removes the cask.
    void DestroyThis();
    /// Keeps x; y = -0.8 when its first child draws far ("BackGround"), -2.1 when it draws near;
    /// a cask drawn with the actors ("Default") keeps its lane.
    void ResetPos();

private:
    Animator* _animator = nullptr;
    BoxCollider2D* _boxCollider = nullptr;
};
