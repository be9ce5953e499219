#pragma once
#include <functional>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "engine/render/Sprite.h"

class SpriteRenderer;

/// Plays a sprite list on a world sprite, one frame per 1 / speed seconds of physics time. Every
/// physics step that shows the last frame counts down `loop` (with useDestroy), destroys the
/// parent (with useDeatroyParent) and raises OnComepele.
class OrlinAnimation : public Component {
public:
    OrlinAnimation();

    /// Where the frames show (scene); the object's own renderer when left empty.
    Weak<SpriteRenderer> sr;
    float timer = 0;
    /// The frame showing.
    int32_t index = 0;
    /// With useDestroy: the object goes on the physics step that shows the last frame while
    /// loop is 1.
    int32_t loop = 1;
    std::vector<SpriteRef> sprites;
    /// Frames per second.
    float speed = 10;
    bool useDestroy = true;
    bool useDeatroyParent = false;
    bool isStop = false;
    /// Raised on every physics step that shows the last frame (scene).
    std::function<void()> OnComepele;

    /// One step of the sequence: advances the timer by the physics step and shows the frame.
    void Play(const std::vector<SpriteRef>& sprites, float speed);
    /// Scene events: restart at frame 0, stop, resume, destroy the object.
    void ToPlay();
    void Stop();
    void OnStart();
    void DestroyThis();

    void Awake() override;
    void FixedUpdate() override;

private:
    bool warned_ = false;
};
