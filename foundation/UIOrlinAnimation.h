#pragma once
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "engine/render/Sprite.h"

class Image;

/// Plays a sprite list on a UI image, one frame per 1 / speed seconds of frame time (or of a
/// fixed 0.02 s per frame with isUpdate). Every frame that shows the last frame counts down
/// `loop` (with useDestroy) and destroys the parent (with useDeatroyParent).
class UIOrlinAnimation : public Component {
public:
    UIOrlinAnimation();

    /// Where the frames show (scene); the object's own image when left empty.
    Weak<Image> UIAniamtionImage;
    float timer = 0;
    int32_t index = 0;
    int32_t loop = 1;
    /// Advance by 0.02 s every frame instead of the frame time (plays on while the game is paused).
    bool isUpdate = false;
    /// Size the image to each frame's pixels.
    bool setNativeSize = true;
    std::vector<SpriteRef> sprites;
    float speed = 10;
    bool useDestroy = false;
    bool useDeatroyParent = false;
    bool isStop = false;

    void Play(const std::vector<SpriteRef>& sprites, float speed);
    /// Stop and resume.
    void Stop();
    void StartPlay();

    void Awake() override;
    void Update() override;

private:
    bool warned_ = false;
};
