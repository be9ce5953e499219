#pragma once
#include <cstdint>
#include <functional>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Math.h"
#include "engine/core/Object.h"
#include "engine/tween/Ease.h"

/// How a looping tween starts its next round: from the beginning again, or back the way it came.
enum class LoopType { Restart, Yoyo };

/// What a tween drives. Transform kinds read and write their object's transform; Value goes
/// through a getter and a setter; a Sequence drives the tweens placed in it.
enum class TweenKind : uint8_t { Position, LocalPosition, LocalJump, Scale, Shake, Value, Sequence };

/// One entry of a sequence's timeline: a tween placed at `at` seconds, or a callback.
struct SequenceItem {
    double at = 0;
    uint32_t index = 0;
    uint32_t generation = 0;
    std::function<void()> callback;  // set for a callback entry
};

/// The state of one tween inside a TweenSystem. Handles (Tween, Sequence) address it by index
/// and generation; the generation changes when it is killed, so old handles read as empty.
struct TweenRecord {
    static constexpr uint32_t kNoParent = UINT32_MAX;

    uint32_t index = 0;
    uint32_t generation = 1;
    bool alive = false;
    TweenKind kind = TweenKind::Value;

    // What it drives.
    Weak<GameObject> object;
    bool hasObject = false;
    Weak<Object> link;
    bool hasLink = false;
    uint8_t dims = 2;  // 1 float, 2 Vector2, 4 Color
    uint8_t axes = 3;  // position kinds: bit 0 x, bit 1 y
    float from[4] = {};
    float to[4] = {};
    std::function<void(float*)> get;
    std::function<void(const float*)> set;
    float jumpPower = 0;
    int jumpCount = 1;
    float shakeStrength = 0;
    int shakeVibrato = 10;
    float shakeRandomness = 90;
    bool shakeFadeOut = true;
    std::vector<Vector2> shakePoints;

    // Timing. `elapsed` counts every round after the delay, so loops and direction are read from it.
    float duration = 0;
    float delay = 0;
    float delayLeft = 0;
    double elapsed = 0;
    int loops = 1;  // -1 endless
    LoopType loopType = LoopType::Restart;
    Ease ease = Ease::OutQuad;
    bool unscaled = false;
    bool snapping = false;
    bool autoKill = true;
    bool playing = true;
    bool backwards = false;
    bool started = false;
    bool completed = false;

    std::function<void()> onComplete;
    std::function<void()> onUpdate;
    std::function<void()> onRewind;

    // Sequences: the owning sequence of a nested tween, and a sequence's own timeline.
    uint32_t parent = kNoParent;
    std::vector<SequenceItem> items;
    double cursor = 0;      // where the next Append goes
    double lastAppend = 0;  // where the last Append went, for Join
    double lastLocal = -1;  // timeline position last driven; -1 before the first
    int64_t lastLoop = 0;
    double rendered = -1;  // elapsed of the last render as a nested tween
};
