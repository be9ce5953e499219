/*
 * Steps a sprite-frame player by hand and checks when its index moves and which sprite is shown.
 * Each Play call adds one fixed time step to a timer, and a call shows the current frame before it
 * may advance the index. The timer keeps its remainder, which is why later advances come after
 * four calls instead of five.
 */
#include <gtest/gtest.h>

#include <vector>

#include "campaign/frame_actors/AnimaController.h"
#include "engine/core/Engine.h"
#include "engine/core/Scene.h"
#include "engine/core/Time.h"
#include "engine/render/Sprite.h"
#include "engine/render/SpriteRenderer.h"

namespace {

// Steps of 0.03 s against a frame time of 0.125 s (8 frames per second): from a fresh start the
// frame moves on at the 5th, 9th, 13th call, never on an exact tie.
constexpr float kStep = 0.03f;
constexpr float kFps = 8;

class AnimaControllerTest : public testing::Test {
protected:
    // The fixed time step is global, so the old value is kept and put back in TearDown; other
    // tests would otherwise run with 0.03 s.
    void SetUp() override {
        saved_ = Time::fixedDeltaTime;
        Time::fixedDeltaTime = kStep;
        GameObject* go = engine.scene().CreateObject("actor");
        renderer = go->AddComponent<SpriteRenderer>();
        player = go->AddComponent<AnimaController>();
        for (const char* name : {"a0", "a1", "a2"}) a.push_back(Sprite::Create(name));
        for (const char* name : {"b0", "b1"}) b.push_back(Sprite::Create(name));
    }
    void TearDown() override { Time::fixedDeltaTime = saved_; }
    void Play(const std::vector<SpriteRef>& set, int calls) {
        for (int i = 0; i < calls; ++i) player->Play(set, kFps);
    }

    Engine engine;
    SpriteRenderer* renderer = nullptr;
    AnimaController* player = nullptr;
    std::vector<SpriteRef> a, b;
    float saved_ = 0;
};

TEST_F(AnimaControllerTest, AFrameIsShownBeforeTheIndexMovesOn) {
    // Four calls gather 0.12 s, under the 0.125 s of a frame; the fifth reaches 0.15 s and leaves
    // 0.025 s over.
    Play(a, 4);
    EXPECT_EQ(player->index, 0);
    Play(a, 1);
    EXPECT_EQ(player->index, 1) << "the frame's time is up on the 5th call";
    EXPECT_EQ(renderer->sprite, a[0]) << "that call still showed frame 0";
    Play(a, 1);
    EXPECT_EQ(renderer->sprite, a[1]);
}

TEST_F(AnimaControllerTest, TheIndexReadsPastTheLastFrameUntilTheNextCallWrapsIt) {
    // The index moves to 1 on the 5th call and to 2 on the 9th. Code reading it between calls must
    // allow for a value equal to the set's size.
    Play(b, 9);
    EXPECT_EQ(player->index, 2) << "one past the last of two frames";
    EXPECT_EQ(renderer->sprite, b[1]);
    EXPECT_TRUE(player->AtLastFrame());
    Play(b, 1);
    EXPECT_EQ(player->index, 0);
    EXPECT_EQ(renderer->sprite, b[0]);
}

TEST_F(AnimaControllerTest, ANewSetStartsAtItsFirstFrameWhileTheTimerRunsOn) {
    Play(a, 6);  // frame 1, 0.055 s gathered toward frame 2
    ASSERT_EQ(player->index, 1);
    Play(b, 1);
    EXPECT_EQ(player->index, 0);
    EXPECT_EQ(renderer->sprite, b[0]);
    // The player holds the address of the set, not a copy, so a set must stay alive and in place
    // while it is played.
    EXPECT_EQ(player->curSprites, &b);
    // 0.055 s carried over plus three steps of 0.03 s is 0.145 s, past the 0.125 s limit.
    Play(b, 2);
    EXPECT_EQ(player->index, 1) << "3 calls, not 5: the time gathered on the old set counts";
    Play(b, 1);
    EXPECT_EQ(renderer->sprite, b[1]);
}

TEST_F(AnimaControllerTest, AStoppedPlayerHoldsItsFrameAndTimeUntilResumed) {
    Play(a, 3);
    player->Stop();
    const float timer = player->timer;
    // The timer stands at 0.09 s; two calls after resuming bring it to 0.15 s.
    Play(a, 20);
    EXPECT_EQ(player->index, 0);
    EXPECT_FLOAT_EQ(player->timer, timer);
    EXPECT_EQ(renderer->sprite, a[0]);
    player->OnStart();
    Play(a, 2);
    EXPECT_EQ(player->index, 1) << "it carries on from the 3 calls before the stop";
    player->EqualFrame(2);
    Play(a, 1);
    EXPECT_EQ(renderer->sprite, a[2]);
}

}  // namespace
