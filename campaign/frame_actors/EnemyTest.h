#pragma once
#include <cstdint>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "engine/render/Sprite.h"

class AnimaSprites;
class SpriteRenderer;

/// A keyboard viewer of a foe's sprite sets: the axes walk it (walk set, facing the way it goes),
/// J plays its attack set and K its skill set once to the last frame, otherwise it idles.
class EnemyTest : public Component {
public:
    enum class TestState : int32_t { Idle = 0, Walk = 1, Atk = 2, Skill = 3 };
    TestState state = TestState::Idle;
    /// World units per second.
    float walkSpeed = 2;
    /// Frames per second of each set.
    float idleFps = 10, walkFps = 10, atkFps = 10, skillFps = 10;
    /// The sets shown and where (scene; the own ones when left empty).
    Weak<AnimaSprites> sprites;
    Weak<SpriteRenderer> sr;
    int32_t index = 0;
    float timer = 0;

    void Awake() override;
    void Update() override;
    /// state and frame.
    void OnProbe(Json& out) override;

private:
    void Show(const std::vector<SpriteRef>& set, float fps, bool once);
    const std::vector<SpriteRef>* current_ = nullptr;
};
