#pragma once
#include <cstdint>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "engine/render/Sprite.h"

class Json;
class SpriteRenderer;

/// The frame player of the frame-animated actors: its owner calls Play every physics step with the
/// set it wants and the set's speed. A new set starts at frame 0 while the timer runs on; the frame
/// is wrapped and shown first and only then moved on, so `index` may read one past the last frame
/// once the last frame's time is up (the next call wraps it to 0). The actors' steps test the index
/// right after Play, so this order (not the shared stepper's, which wraps at once) is the one they
/// are written against.
class AnimaController : public Component {
public:
    /// Where the frames show (scene); the own renderer when left empty.
    Weak<SpriteRenderer> sr;
    /// Seconds of physics time gathered toward the next frame.
    float timer = 0;
    /// The frame showing (or one past the last, see above).
    int32_t index = 0;
    /// The set being played; a set is known by its identity, not its content.
    const std::vector<SpriteRef>* curSprites = nullptr;
    bool isStop = false;

    AnimaController();
    void Awake() override;
    /// Resumes before the first frame.
    void Start() override;
    void OnProbe(Json& out) override;

    /// One step of `sprites` at `fps` frames per second; nothing while stopped.
    void Play(const std::vector<SpriteRef>& sprites, float fps);
    /// Jumps to frame `n`.
    void EqualFrame(int32_t n);
    void Stop();
    /// Resumes playing.
    void OnStart();

    /// `index` has reached the last frame of the current set (or gone past it).
    bool AtLastFrame() const;
    /// Shows the last picture of `sprites` without playing.
    void ShowLast(const std::vector<SpriteRef>& sprites);

private:
    bool warned_ = false;
};
