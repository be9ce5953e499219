/*
 * Shows a foe's sprite sets under keyboard control. Update turns the input into a state, and Show
 * plays that state's set, keeping index and timer across frames. An attack or skill locks out
 * input until Show finds its end and sets the state back to idle.
 */
#include "campaign/frame_actors/EnemyTest.h"

#include <cmath>

#include "campaign/frame_actors/AnimaSprites.h"
#include "engine/anim/FrameStep.h"
#include "engine/core/Json.h"
#include "engine/core/Time.h"
#include "engine/input/Input.h"
#include "engine/render/SpriteRenderer.h"
#include "foundation/Constant.h"

void EnemyTest::Awake() {
    if (!sprites) sprites = gameObject->GetComponent<AnimaSprites>();
    if (!sr) sr = gameObject->GetComponentInChildren<SpriteRenderer>();
}

void EnemyTest::Update() {
    const AnimaSprites* sets = sprites.Get();
    if (!sets) return;
    const float h = Input::GetAxis(Constant::Horizontal), v = Input::GetAxis(Constant::Vertical);
    const bool busy = state == TestState::Atk || state == TestState::Skill;
    if ((h != 0 || v != 0) && !busy) {
        transform->Translate(Vector2{h, v} * (Time::deltaTime * walkSpeed));
        if (h != 0) transform->SetLocalScale({h > 0 ? 1.0f : -1.0f, 1});
        state = TestState::Walk;
    } else if (!busy && Input::GetKeyDown(KeyCode::J)) {
        state = TestState::Atk;
    } else if (!busy && Input::GetKeyDown(KeyCode::K)) {
        state = TestState::Skill;
    } else if (!busy) {
        state = TestState::Idle;
    }
    switch (state) {
        case TestState::Idle:
            Show(sets->anima_idle, idleFps, false);
            break;
        case TestState::Walk:
            Show(sets->anima_walk, walkFps, false);
            break;
        case TestState::Atk:
            Show(sets->anima_atk1, atkFps, true);
            break;
        case TestState::Skill:
            Show(sets->anima_skill1, skillFps, true);
            break;
    }
}

// An empty set or a rate of 0 returns to idle before any frame is read; an attack without pictures
// would otherwise index an empty vector.
void EnemyTest::Show(const std::vector<SpriteRef>& set, float fps, bool once) {
    if (set.empty() || fps <= 0) {
        state = TestState::Idle;
        return;
    }
    // Sets are told apart by address, and a change of set starts at frame 0.
    if (&set != current_) {
        current_ = &set;
        index = 0;
        timer = 0;
    }
    const int32_t before = index;
    AdvanceFrame(timer, index, set.size(), Time::deltaTime, fps);
    // The index falls only when the set wraps: in a set of 8 it goes from 7 to 0, which marks the
    // end of a single run.
    if (once && index < before) {
        // A move played once ends on its last frame and hands back to idling.
        index = before;
        state = TestState::Idle;
    }
    if (SpriteRenderer* r = sr.Get()) r->sprite = set[static_cast<size_t>(index)];
}

void EnemyTest::OnProbe(Json& out) {
    out["state"] = static_cast<int>(state);
    out["index"] = index;
}
