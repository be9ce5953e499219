/*
 * Runs tweens, sequences and tween components through a real engine and checks where they stand
 * after a given number of frames. The fixture adds the TweenSystem that moves them, and Run steps
 * the engine at 60 frames a second, so 30 frames are half a second. Most checks use linear easing,
 * which makes the expected value a plain fraction of the way. Where an end must be reached
 * exactly, some tests run one frame more than needed to absorb rounding in the summed time.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "engine/core/Engine.h"
#include "engine/core/Random.h"
#include "engine/core/Time.h"
#include "engine/tween/Sequence.h"
#include "engine/tween/Tween.h"
#include "engine/tween/TweenAlpha.h"
#include "engine/tween/TweenPosition.h"
#include "engine/tween/TweenScale.h"
#include "engine/tween/TweenSystem.h"
#include "tests/engine/FrameSteps.h"

namespace {
constexpr float kFrame = 1.0f / 60;

class TweenTest : public ::testing::Test {
protected:
    // The system joins the engine before a test makes its first tween. The object belongs to the
    // scene, so go is a plain pointer that must not be used once the object is destroyed.
    TweenTest() {
        engine.AddSystem(&tweens);
        go = engine.scene().CreateObject("x");
    }
    void Run(int frames) { RunFrames(engine, frames); }
    float X() const { return go->transform.localPosition().x; }

    Engine engine;
    TweenSystem tweens;
    GameObject* go;
};

TEST(EaseTest, EveryEaseStartsAtZeroAndEndsAtOne) {
    // Walks the enum by number, so the eases must stay in one unbroken run from Linear to
    // InOutBounce; one added outside that range would not be tested.
    for (int e = static_cast<int>(Ease::Linear); e <= static_cast<int>(Ease::InOutBounce); ++e) {
        SCOPED_TRACE(e);
        EXPECT_NEAR(Easing::Evaluate(static_cast<Ease>(e), 0), 0, 1e-5);
        EXPECT_NEAR(Easing::Evaluate(static_cast<Ease>(e), 1), 1, 1e-5);
        // Continuous just inside the ends (a wrong branch constant shows as a jump here).
        EXPECT_NEAR(Easing::Evaluate(static_cast<Ease>(e), 1e-4f), 0, 0.02);
        EXPECT_NEAR(Easing::Evaluate(static_cast<Ease>(e), 1 - 1e-4f), 1, 0.02);
    }
}

// The values follow from the formulas: InOutQuad at 0.25 is 2 * 0.25 * 0.25 = 0.125, and OutBounce
// first touches 1 at 1 / 2.75, where 7.5625 * t * t is exactly 1.
TEST(EaseTest, MidpointsOfTheCommonEases) {
    struct Case {
        Ease ease;
        float t, expected;
    } cases[] = {
        {Ease::Linear, 0.3f, 0.3f},       {Ease::InQuad, 0.5f, 0.25f},    {Ease::OutQuad, 0.5f, 0.75f},
        {Ease::InOutQuad, 0.25f, 0.125f}, {Ease::InCubic, 0.5f, 0.125f},  {Ease::OutCubic, 0.5f, 0.875f},
        {Ease::InOutSine, 0.5f, 0.5f},    {Ease::InOutCubic, 0.5f, 0.5f}, {Ease::OutBounce, 1 / 2.75f, 1},
    };
    for (const Case& c : cases) EXPECT_NEAR(Easing::Evaluate(c.ease, c.t), c.expected, 1e-5) << int(c.ease);
    EXPECT_GT(Easing::Evaluate(Ease::OutBack, 0.7f), 1.0f);  // overshoots
    // InBack first pulls away from the target, so it dips below zero before it rises.
    EXPECT_LT(Easing::Evaluate(Ease::InBack, 0.2f), 0.0f);
}

// Turning round continues from the current place: 30 frames forward reach 0.5 and 15 back reach
// 0.25. Auto-kill is off so that the tween can still be played after reaching an end.
TEST_F(TweenTest, PlaysForwardThenBackFromWhereItStands) {
    int rewound = 0;
    Tween t =
        Tween::LocalMove(&go->transform, {1, 0}, 1).SetEase(Ease::Linear).SetAutoKill(false).OnRewind([&] {
            ++rewound;
        });
    Run(30);
    EXPECT_NEAR(X(), 0.5f, 1e-4);
    t.PlayBackward();
    Run(15);
    EXPECT_NEAR(X(), 0.25f, 1e-4);
    EXPECT_TRUE(t.IsPlaying());
    // 15 frames are left to the start and one is spare. Arriving there stops the tween and calls
    // OnRewind once.
    Run(16);
    EXPECT_FLOAT_EQ(X(), 0);
    EXPECT_FALSE(t.IsPlaying());
    EXPECT_EQ(rewound, 1);
    t.PlayForward();
    Run(60);
    EXPECT_FLOAT_EQ(X(), 1);
    EXPECT_TRUE(t.IsComplete());
    EXPECT_TRUE(t.IsActive());  // kept: auto-kill is off
}

// After 1.25 s the second round is a quarter done: Yoyo is on its way back at 0.75, Restart is on
// its way out again at 0.25. An even number of Yoyo rounds ends at the start, an odd one at the
// target.
TEST_F(TweenTest, LoopsRestartOrYoyo) {
    struct Case {
        int loops;
        LoopType type;
        float at1_25;  // x after 1.25 s
        float end;
        int framesToEnd;
    } cases[] = {
        {2, LoopType::Yoyo, 0.75f, 0, 120},
        {3, LoopType::Yoyo, 0.75f, 1, 180},
        {2, LoopType::Restart, 0.25f, 1, 120},
        {-1, LoopType::Yoyo, 0.75f, 0, 120},  // endless: still going after two rounds
    };
    for (const Case& c : cases) {
        // Folds both settings into one number for the failure message: two loops give 20 plus the
        // number of the loop type.
        SCOPED_TRACE(c.loops * 10 + int(c.type));
        go->transform.SetLocalPosition({0, 0});
        int completed = 0;
        Tween t = Tween::LocalMove(&go->transform, {1, 0}, 1).SetEase(Ease::Linear).SetLoops(c.loops, c.type);
        t.OnComplete([&] { ++completed; });
        Run(75);
        EXPECT_NEAR(X(), c.at1_25, 1e-4);
        Run(c.framesToEnd - 75);
        EXPECT_NEAR(X(), c.end, 1e-4);
        EXPECT_EQ(t.IsActive(), c.loops < 0);
        // OnComplete belongs to the whole tween, not to a round, so it is called once after the
        // last loop and not at all for an endless tween.
        EXPECT_EQ(completed, c.loops < 0 ? 0 : 1);
        // Stops the endless case, which would otherwise go on moving the object; for the others
        // the handle is already empty. The extra frame lets the system run once without the tween.
        t.Kill();
        Run(1);
    }
}

// Both tweens last 0.5 s. With time stopped, 40 frames finish the unscaled one and leave the other
// at 0. At half speed that one needs 60 frames, so it is still short after 30 and done after 61.
TEST_F(TweenTest, UnscaledTweenRunsWhileTimeIsStopped) {
    GameObject* other = engine.scene().CreateObject("y");
    Tween::LocalMove(&go->transform, {1, 0}, 0.5f).SetUnscaled();
    Tween::LocalMove(&other->transform, {1, 0}, 0.5f);
    Time::timeScale = 0;
    Run(40);
    EXPECT_FLOAT_EQ(X(), 1);
    EXPECT_FLOAT_EQ(other->transform.localPosition().x, 0);
    Time::timeScale = 0.5f;  // slow motion: the scaled one takes twice as long
    Run(30);
    EXPECT_LT(other->transform.localPosition().x, 1);
    Run(31);
    EXPECT_FLOAT_EQ(other->transform.localPosition().x, 1);
}

// The object stands at 5 when the tween is made and at 4 when the delay ends. Half of the way from
// 4 to 6 is 5; had the start been read at once, it would be 5.5 here.
TEST_F(TweenTest, DelayHoldsTheStart) {
    go->transform.SetLocalPosition({5, 0});
    Tween t = Tween::LocalMove(&go->transform, {6, 0}, 0.5f).SetEase(Ease::Linear).SetDelay(0.5f);
    go->transform.SetLocalPosition({4, 0});  // the start is read when the delay is over
    Run(30);
    EXPECT_FLOAT_EQ(X(), 4);
    EXPECT_TRUE(t.IsPlaying());
    Run(15);
    EXPECT_NEAR(X(), 5, 1e-3);
    Run(15);
    EXPECT_FLOAT_EQ(X(), 6);
    EXPECT_FALSE(t.IsActive());
}

// The callback starts a tween while the system is busy finishing another. Each takes 15 frames, so
// 60 are enough for both, and the scale ends at the second target.
TEST_F(TweenTest, OnCompleteFiresOnceAndTheHandleGoesEmpty) {
    int completed = 0;
    Tween chained;
    Tween t = Tween::Scale(&go->transform, 2, 0.25f).OnComplete([&] {
        ++completed;
        // A callback may start the next tween.
        chained = Tween::Scale(&go->transform, 1, 0.25f);
    });
    Run(60);
    EXPECT_EQ(completed, 1);
    EXPECT_FALSE(t.IsActive());
    // The tween is finished and its handle empty, so these three calls must do nothing, above all
    // not call OnComplete again.
    t.Complete();
    t.Kill(true);
    t.PlayBackward();
    EXPECT_EQ(completed, 1);
    EXPECT_FALSE(chained.IsActive());
    EXPECT_FLOAT_EQ(go->transform.localScale().x, 1);

    // Complete and Kill(true) jump to the end and call it, once.
    int done = 0;
    Tween u = Tween::LocalMove(&go->transform, {3, 0}, 10).OnComplete([&] { ++done; });
    // Takes effect at once, without a frame being run, although the tween would last 10 s. The
    // Kill that follows finds an empty handle and adds no second call.
    u.Complete();
    u.Kill(true);
    EXPECT_EQ(done, 1);
    EXPECT_FLOAT_EQ(X(), 3);
}

// The parts line up as x from 0 to 1 s, a wait until 1.5 s, the first callback, then y until 2 s.
// InsertCallback places its callback at a fixed time and makes the sequence no longer.
TEST_F(TweenTest, SequenceRunsItsPartsOnTheTimeline) {
    std::vector<int> calls;  // frame of each callback
    Sequence s = Sequence::Create();
    s.Append(Tween::LocalMoveX(&go->transform, 1, 1).SetEase(Ease::Linear))
        .AppendInterval(0.5f)
        .AppendCallback([&] { calls.push_back(Time::frameCount); })
        .Append(Tween::LocalMoveY(&go->transform, 2, 0.5f).SetEase(Ease::Linear))
        .InsertCallback(0.25f, [&] { calls.push_back(Time::frameCount); });
    EXPECT_FLOAT_EQ(s.Duration(), 2);
    int completed = 0;
    s.OnComplete([&] { ++completed; });
    Run(30);
    EXPECT_NEAR(X(), 0.5f, 1e-4);
    Run(60);  // 1.5 s: the wait is over
    EXPECT_FLOAT_EQ(X(), 1);
    EXPECT_NEAR(go->transform.localPosition().y, 0, 1e-4);
    Run(15);
    EXPECT_NEAR(go->transform.localPosition().y, 1, 1e-3);
    Run(15);
    EXPECT_FLOAT_EQ(go->transform.localPosition().y, 2);
    // The callbacks run in order of their time, not of being added: 0.25 s is frame 15 and 1.5 s
    // is frame 90.
    EXPECT_EQ(calls, (std::vector<int>{15, 90}));
    EXPECT_EQ(completed, 1);
    EXPECT_FALSE(s.IsActive());
}

// Join starts the scale together with the move, so a round lasts 0.5 s. After 0.75 s both are half
// way through the second round: x is 0.5 and the scale, going from 1 to 2, is 1.5. The callback at
// time 0 has then run once per round.
TEST_F(TweenTest, SequenceLoopsRewindItsParts) {
    int calls = 0;
    Sequence s = Sequence::Create();
    s.Append(Tween::LocalMoveX(&go->transform, 1, 0.5f).SetEase(Ease::Linear))
        .Join(Tween::Scale(&go->transform, 2, 0.5f).SetEase(Ease::Linear))
        .InsertCallback(0, [&] { ++calls; })
        .SetLoops(2);
    Run(45);  // 0.75 s: a quarter into the second round
    EXPECT_NEAR(X(), 0.5f, 1e-3);
    EXPECT_NEAR(go->transform.localScale().x, 1.5f, 1e-3);
    EXPECT_EQ(calls, 2);
    Run(15);
    EXPECT_FLOAT_EQ(X(), 1);
    EXPECT_FALSE(s.IsActive());
}

// The inner sequence waits 0.5 s and moves for 0.5 s, and the outer adds 0.5 s for the way back.
// After 45 frames the object is half way out, and after 75 half way back, although the inner parts
// were killed and paused by their own handles.
TEST_F(TweenTest, SequenceInsideASequenceAndItsPartsFollowTheOuter) {
    Sequence inner = Sequence::Create();
    Tween move = Tween::LocalMoveX(&go->transform, 2, 0.5f).SetEase(Ease::Linear);
    inner.AppendInterval(0.5f).Append(move);
    Sequence outer = Sequence::Create();
    outer.Append(inner).Append(Tween::LocalMoveX(&go->transform, 0, 0.5f).SetEase(Ease::Linear));
    EXPECT_FLOAT_EQ(outer.Duration(), 1.5f);
    move.Kill();  // a placed tween follows its sequence, not its own handle
    inner.Pause();
    Run(45);
    EXPECT_NEAR(X(), 1, 1e-3);
    Run(30);
    EXPECT_NEAR(X(), 1, 1e-3);  // half way back
    Run(16);
    EXPECT_FLOAT_EQ(X(), 0);
    EXPECT_FALSE(move.IsActive());
    // Nothing may stay behind in the system, neither the two sequences nor the tweens placed in
    // them.
    EXPECT_EQ(tweens.activeCount(), 0u);
}

// Checks each frame, not just the end: after one frame the plain value would be 10 / 60 = 0.17,
// which has to be set as 0.
TEST_F(TweenTest, SnappingRoundsEveryValue) {
    Tween::LocalMove(&go->transform, {10, -7}, 1).SetEase(Ease::Linear).SetSnapping();
    for (int i = 0; i < 60; ++i) {
        Run(1);
        const Vector2 p = go->transform.localPosition();
        ASSERT_EQ(p.x, std::round(p.x)) << "frame " << i;
        ASSERT_EQ(p.y, std::round(p.y)) << "frame " << i;
    }
    EXPECT_EQ(go->transform.localPosition(), Vector2(10, -7));
}

TEST_F(TweenTest, JumpRisesAndLandsOnTheTarget) {
    Tween::LocalJump(&go->transform, {0, -160}, 50, 1, 1).SetEase(Ease::Linear);
    Run(30);
    // The hop is added to the straight path: half way to -160 is -80, and the peak of 50 above it
    // gives -30.
    EXPECT_NEAR(go->transform.localPosition().y, -80 + 50, 1e-2);  // the peak, half way down
    Run(30);
    EXPECT_EQ(go->transform.localPosition(), Vector2(0, -160));

    // Two hops touch down half way.
    go->transform.SetLocalPosition({0, 0});
    // Two hops in one second peak at a quarter and three quarters of the way and touch down at the
    // middle, where x is 2 and y back at 0.
    Tween::LocalJump(&go->transform, {4, 0}, 1, 2, 1).SetEase(Ease::Linear);
    Run(30);
    EXPECT_NEAR(go->transform.localPosition().y, 0, 1e-3);
    EXPECT_NEAR(X(), 2, 1e-3);
}

TEST_F(TweenTest, ShakeStaysWithinStrengthAndReturnsHome) {
    // A fixed seed makes the shake the same in each run, so the lower bound on the largest
    // distance does not depend on luck.
    Random::InitState(7);
    go->transform.SetLocalPosition({3, 1});
    Tween::ShakePosition(&go->transform, 0.5f, 0.2f, 10, 90);
    float largest = 0;
    for (int i = 0; i < 30; ++i) {
        Run(1);
        largest = std::max(largest, Vector2::Distance(go->transform.localPosition(), {3, 1}));
    }
    EXPECT_GT(largest, 0.05f);
    EXPECT_LE(largest, 0.2f + 1e-5f);
    // Compared exactly: the last frame must put the object back at its start, not just near it.
    EXPECT_EQ(go->transform.localPosition(), Vector2(3, 1));
}

// Fade reads the whole colour through the getter, changes the alpha and writes it back. That is
// why green, set to 1 half way, is still there at the end.
TEST_F(TweenTest, ValueTweensThroughGetterAndSetter) {
    Color c{1, 0, 0, 1};
    Tween::Fade(
        go, [&] { return c; }, [&](Color v) { c = v; }, 0, 1)
        .SetEase(Ease::Linear);
    Run(30);
    EXPECT_NEAR(c.a, 0.5f, 1e-4);
    c.g = 1;  // other channels are left as they are now
    Run(30);
    EXPECT_EQ(c, Color(1, 1, 0, 0));

    Color d = Color::White();
    Tween::ColorTo(
        go, [&] { return d; }, [&](Color v) { d = v; }, Color::Black(), 0.5f);
    float f = 2;
    // The first argument ties a tween to the life of an object. This one has none, so the
    // variables it reads and writes must outlive it; it ends within the 30 frames below.
    Tween::To(
        nullptr, [&] { return f; }, [&](float v) { f = v; }, 4.0f, 0.5f);
    Run(30);
    EXPECT_EQ(d, Color::Black());
    EXPECT_FLOAT_EQ(f, 4);
}

TEST_F(TweenTest, TweenOfADestroyedTargetStopsSilently) {
    struct Probe : Component {
        float alpha = 1;
    };
    auto* probe = go->AddComponent<Probe>();
    int sets = 0, completed = 0;
    Tween move = Tween::LocalMove(&go->transform, {1, 0}, 1).OnComplete([&] { ++completed; });
    Tween fade = Tween::To(
        probe, [probe] { return probe->alpha; },
        [probe, &sets](float v) {
            probe->alpha = v;  // would touch freed memory once the probe is gone
            ++sets;
        },
        0.0f, 1);
    Sequence s = Sequence::Create();
    s.Append(Tween::Scale(&go->transform, 3, 1));
    Run(10);
    engine.scene().Destroy(go);
    Run(1);  // the object goes at the end of this frame
    // The setter may still run in the frame in which the object goes, so the count is taken after
    // that frame and must not grow from there.
    const int setsBefore = sets;
    Run(60);
    EXPECT_EQ(sets, setsBefore);
    // Losing the target ends a tween without completing it, so OnComplete stays silent.
    EXPECT_EQ(completed, 0);
    EXPECT_FALSE(move.IsActive());
    EXPECT_FALSE(fade.IsActive());
    EXPECT_EQ(tweens.activeCount(), 0u);
}

// The tweens must be gone as soon as LoadNow returns, before another frame. The sequence holds
// only a wait and no target, so it has to go with the scene rather than with an object. The last
// two frames show that the system can still run.
TEST_F(TweenTest, UnloadingTheSceneKillsEveryTween) {
    engine.sceneManager().Register(GameMode::Campaign, 0, "empty", [](Scene&) {});
    Tween t = Tween::LocalMove(&go->transform, {1, 0}, 1);
    Sequence s = Sequence::Create();
    s.AppendInterval(1);
    ASSERT_TRUE(engine.sceneManager().LoadNow(engine.scene(), 0));
    EXPECT_FALSE(t.IsActive());
    EXPECT_FALSE(s.IsActive());
    EXPECT_EQ(tweens.activeCount(), 0u);
    Run(2);
}

TEST_F(TweenTest, PausedTweenWaitsForPlay) {
    Tween t = Tween::LocalMove(&go->transform, {1, 0}, 1).SetEase(Ease::Linear);
    t.Pause();
    Run(30);
    EXPECT_FLOAT_EQ(X(), 0);
    EXPECT_FALSE(t.IsPlaying());
    t.Play();
    Run(30);
    EXPECT_NEAR(X(), 0.5f, 1e-4);
    // Goes back to the start and keeps playing: six frames later x is 0.1, where going on from 0.5
    // would give 0.6.
    t.Restart();
    Run(6);
    EXPECT_NEAR(X(), 0.1f, 1e-4);
}

// The same component is played to and fro for three rounds, to show that reaching an end does not
// use it up. onFinished is called on arrival at either end, so a round adds two calls; the turns
// made half way add none.
TEST_F(TweenTest, TweenComponentIsReusable) {
    auto* tp = go->AddComponent<TweenPosition>();
    tp->from = {0, 0};
    tp->to = {10, 0};
    tp->duration = 1;
    tp->playOnStart = false;
    int finished = 0;
    tp->onFinished = [&] { ++finished; };
    Run(30);
    EXPECT_FLOAT_EQ(X(), 0);  // placed paused

    for (int round = 0; round < 3; ++round) {
        SCOPED_TRACE(round);
        tp->PlayForward();
        Run(61);
        EXPECT_FLOAT_EQ(X(), 10);
        EXPECT_EQ(finished, 2 * round + 1);
        tp->PlayBackward();
        Run(30);
        EXPECT_NEAR(X(), 5, 1e-3);
        tp->PlayForward();  // turns round half way
        Run(15);
        EXPECT_NEAR(X(), 7.5f, 1e-3);
        // From 7.5 the way back to 0 takes 45 frames, and one is spare.
        tp->PlayBackward();
        Run(46);
        EXPECT_FLOAT_EQ(X(), 0);
        EXPECT_EQ(finished, 2 * round + 2);
    }
    tp->PlayForward();
    Run(30);
    // Puts the object back at once, before the next frame, and leaves the component stopped until
    // it is played again.
    tp->ResetToBeginning();
    EXPECT_FLOAT_EQ(X(), 0);
    Run(10);
    EXPECT_FLOAT_EQ(X(), 0);
    tp->PlayForward();
    Run(6);
    EXPECT_NEAR(X(), 1, 1e-3);
}

// The options are set after AddComponent but before the first frame, and the tweens start during
// the first Run, so they are picked up in time.
TEST_F(TweenTest, TweenComponentsPlayOnStartWithTheirOptions) {
    auto* ts = go->AddComponent<TweenScale>();
    ts->from = {0, 0};
    ts->to = {2, 2};
    ts->duration = 0.5f;
    ts->delay = 0.5f;
    ts->style = TweenStyle::PingPong;
    ts->ignoreTimeScale = true;
    float alpha = -1;  // untouched until it starts
    auto* ta = go->AddComponent<TweenAlpha>();
    ta->from = 1;
    ta->to = 0;
    ta->duration = 0.5f;
    ta->setAlpha = [&](float a) { alpha = a; };
    Time::timeScale = 0;
    Run(30);                    // the delay, in real time
    EXPECT_FLOAT_EQ(alpha, 1);  // started, but scaled, and time stands still
    Run(30);
    // The delay took the first 30 frames and the way out the next 30. This tween ignores the time
    // scale, so stopped time does not hold it back.
    EXPECT_NEAR(ts->transform->localScale().x, 2, 1e-3);
    Run(15);
    EXPECT_NEAR(ts->transform->localScale().x, 1, 1e-3);  // on its way back
    EXPECT_TRUE(ts->IsPlaying());
    // Only now does the alpha tween move; it needs 30 frames of running time, and one is spare.
    Time::timeScale = 1;
    Run(31);
    EXPECT_FLOAT_EQ(alpha, 0);
    // The ping-pong tween is still playing, so this also covers destroying an object in the middle
    // of its component's tween.
    engine.scene().Destroy(go);
    Run(2);
}
}  // namespace
