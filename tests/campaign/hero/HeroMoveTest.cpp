/*
 * Drives the hero's movement component inside a small scene with real physics and animation, and
 * checks walking, blocking, hops, knock-downs and revival. SetUp builds the hero and its shadow,
 * then runs one frame; a test overrides the axes or calls the component directly, steps the
 * engine, and reads back position, velocity, flags and animator parameters. Input, game settings
 * and the time scale are shared by the whole process, so they are put back after each test.
 * Walking depends on both systems: the input sets "run", and the hero moves only once the state
 * machine has reached "Run".
 */
#include <gtest/gtest.h>

#include <memory>

#include "campaign/battle/GameManager2D.h"
#include "campaign/battle/MainCamera.h"
#include "campaign/hero/HeroDate.h"
#include "campaign/hero/HeroMove.h"
#include "engine/anim/AnimationSystem.h"
#include "engine/anim/Animator.h"
#include "engine/core/Engine.h"
#include "engine/core/Time.h"
#include "engine/input/Input.h"
#include "engine/physics/BoxCollider2D.h"
#include "engine/physics/LayerMask.h"
#include "engine/physics/PhysicsSystem.h"
#include "engine/physics/Rigidbody2D.h"
#include "engine/render/Camera.h"
#include "foundation/GameSetting.h"
#include "foundation/MyShadow.h"
#include "scenes/Layers.h"
#include "tests/engine/FrameSteps.h"
#include "tests/engine/ResourceTestSupport.h"

namespace {

/// "idle" and "Run" switched by the bool "run", plus the parameters the hero sets.
std::shared_ptr<const AnimatorController> HeroAnimation() {
    auto controller = std::make_shared<AnimatorController>();
    controller->name = "hero";
    controller->parameters = {{"run", AnimatorParameterType::Bool, 0},
                              {"dead", AnimatorParameterType::Bool, 0},
                              {"fallCount", AnimatorParameterType::Int, 0},
                              {"getUp", AnimatorParameterType::Trigger, 0}};
    controller->states = {{"idle", "", -1, 1, true}, {"Run", "", -1, 1, true}};
    // Transitions name states and parameters by their place in the lists above: the first leads
    // from state 0 (idle) to state 1 (Run) while parameter 0 (run) is set, the second leads back
    // when it is cleared. Reordering either list changes what these numbers mean.
    controller->transitions = {{0, 1, {{0, AnimatorConditionMode::If, 0}}},
                               {1, 0, {{0, AnimatorConditionMode::IfNot, 0}}}};
    return controller;
}

// The length of a frame as the waiting helpers count it; 180 of them make the 3 s limit of
// UntilFallCount.
constexpr float kFrame = 1.0f / 60;
// The floor height is not zero, so a landing at the world's origin instead of the take-off point
// would show.
constexpr Vector2 kStart{0, -1.25f};

class HeroMoveTest : public testing::Test {
protected:
    void SetUp() override {
        Input::Reset();
        GameSetting::ResetToDefaults();
        // The battle's own timings: the feel of a hit is switched off.
        GameSetting::battleFeel = false;
        // Cask() finds its layer by name, so the layers are defined before a test body can run.
        DefineGameLayers();
        // Axis input moves the hero only while this is set; one test clears it to show that.
        GameSetting::isGame = true;
        engine.AddSystem(&physics);
        engine.AddSystem(&animation);

        hero = engine.scene().CreateObject("Hero");
        hero->tag = "Hero";
        hero->transform.SetPosition(kStart);
        body = hero->AddComponent<Rigidbody2D>();
        // The hero stands on no collider, so gravity stays off until a hop needs it.
        body->SetGravityScale(0);
        collider = hero->AddComponent<BoxCollider2D>();
        animator = hero->AddComponent<Animator>();
        animator->onFrame = [](const std::string&) {};
        animator->SetController(HeroAnimation());
        date = hero->AddComponent<HeroDate>();
        // The hop test finds this child by the name "shadow".
        GameObject* shadow = engine.scene().CreateObject("shadow", &hero->transform);
        shadow->AddComponent<MyShadow>();
        move = hero->AddComponent<HeroMove>();
        move->_rigidbody2D = body;
        move->_animator = animator;
        Frames(1);
    }
    void TearDown() override {
        // Axis overrides would otherwise carry over into the next test in the process.
        Input::Reset();
        GameSetting::ResetToDefaults();
        Time::timeScale = 1;
    }

    void Frames(int n) { RunFrames(engine, n); }
    void Seconds(float s) { RunSeconds(engine, s); }
    void Axes(float h, float v) {
        // The values hold for all following frames, so one call walks the hero until Axes(0, 0)
        // stops it.
        Input::SetAxisOverride("Horizontal", h);
        Input::SetAxisOverride("Vertical", v);
    }
    Vector2 Pos() const { return hero->transform.position(); }
    /// A small cask box on the layer "Casks".
    void Cask(Vector2 at) {
        GameObject* cask = engine.scene().CreateObject("cask");
        cask->layer = LayerMask::NameToLayer("Casks");
        cask->transform.SetPosition(at);
        cask->AddComponent<BoxCollider2D>()->SetSize({0.2f, 0.2f});
    }
    /// Frames until fallCount reaches `n` (at most 3 s).
    void UntilFallCount(int n) {
        // Running out of frames is not reported here, so callers check fallCount again afterwards.
        for (int i = 0; i < 180 && move->fallCount != n; ++i) Frames(1);
    }
    /// Frames until the hero is on the floor again (at most `limit` seconds); the seconds it took.
    float UntilLanded(float limit = 3) {
        float t = 0;
        // A hero who is not in a hop gives 0 at once. One who never lands gives about `limit`, so
        // a caller detects it by expecting a smaller time.
        while (move->isJump && t < limit) {
            Frames(1);
            t += kFrame;
        }
        return t;
    }

    // Members are destroyed in reverse order, so both systems outlive the engine they were added
    // to. Keep them declared above it.
    PhysicsSystem physics;
    AnimationSystem animation;
    Engine engine;
    GameObject* hero = nullptr;
    Rigidbody2D* body = nullptr;
    BoxCollider2D* collider = nullptr;
    Animator* animator = nullptr;
    HeroDate* date = nullptr;
    HeroMove* move = nullptr;
};

// Walking is 4 units per second sideways and 2 up or down, and a diagonal uses both in full. The
// strength of the push does not scale the speed: 0.3 walks as fast as 1, while 0.05 on both axes
// counts as no input.
TEST_F(HeroMoveTest, WalksAtFixedSpeedsWhateverThePushAndFacesByTheHorizontalInput) {
    struct Case {
        const char* what;
        float h, v;
        float dx, dy;  // per second
        bool isRight, run;
    } cases[] = {
        {"right", 1, 0, 4, 0, true, true},
        {"left", -1, 0, -4, 0, false, true},
        {"a light push right walks at full speed", 0.3f, 0, 4, 0, true, true},
        {"straight up faces left", 0, 1, 0, 2, false, true},
        {"straight down", 0, -1, 0, -2, false, true},
        {"diagonal", 1, -1, 4, -2, true, true},
        {"inside the dead zone the hero stands, facing unchanged", 0.05f, 0.05f, 0, 0, true, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        hero->transform.SetPosition(kStart);
        // Each case starts facing right, so the vertical rows prove a turn to the left and the
        // dead zone row proves that nothing turned.
        move->isRight = true;
        Axes(c.h, c.v);
        Frames(2);  // the state machine enters "Run" one frame after the input
        const Vector2 from = Pos();
        Seconds(0.5f);
        // Half a second at 4 units per second is 2 units. The tolerance of 0.02 is below the 0.067
        // walked in one frame, so a single lost frame fails the check.
        EXPECT_NEAR(Pos().x - from.x, c.dx * 0.5f, 0.02f);
        EXPECT_NEAR(Pos().y - from.y, c.dy * 0.5f, 0.02f);
        EXPECT_EQ(move->isRight, c.isRight);
        EXPECT_EQ(animator->GetBool("run"), c.run);
        // Facing is drawn by the sign of the horizontal scale.
        EXPECT_FLOAT_EQ(hero->transform.localScale().x, c.isRight ? 1.0f : -1.0f);
        Axes(0, 0);
        // Two frames without input bring the state machine back to "idle", so the next case does
        // not begin in "Run".
        Frames(2);
    }
}

// Facing follows the input in the same frame, but the position waits for the animator to leave
// "idle".
TEST_F(HeroMoveTest, TurnsAtOnceButWalksOnlyOnceInRun) {
    Axes(-1, 0);
    Frames(1);
    EXPECT_FALSE(move->isRight);
    EXPECT_FLOAT_EQ(Pos().x, kStart.x) << "still in \"idle\" on the first frame of the walk";
    Frames(2);
    EXPECT_LT(Pos().x, kStart.x);
}

TEST_F(HeroMoveTest, ALungeCutShortDoesNotSlideTheWalkingHero) {
    Axes(1, 0);
    Frames(2);
    // A lunge to the left whose stop never came: a blow ended the combo step first.
    move->isRight = false;
    // Move takes a speed along the facing, so a positive 4 gives a negative velocity here.
    move->Move(4);
    ASSERT_LT(body->velocity().x, 0);
    Frames(1);
    const Vector2 from = Pos();
    Seconds(0.5f);
    EXPECT_NEAR(Pos().x - from.x, 2, 0.02f) << "walks right at its full speed";
    // The walk covered its 2 units while the body's velocity was zero, so walking shifts the
    // position itself. Any velocity left over from the lunge would be added to that shift.
    EXPECT_FLOAT_EQ(body->velocity().x, 0);
}

// The cask is centred 0.65 to the right and is 0.2 wide, so its near edge stands at 0.55, inside
// the 0.5 to 0.6 stretch that the right probe covers.
TEST_F(HeroMoveTest, ACaskInFrontBlocksOnlyTheWayTowardIt) {
    // Just past the right probe's reach: the probe starts 0.5 right of the hero and reaches 0.1.
    Cask(kStart + Vector2{0.5f + 0.05f + 0.1f, 0.15f});
    struct Case {
        const char* what;
        float h, v;
        bool moves;
    } cases[] = {
        {"toward the cask", 1, 0, false},
        {"away from it", -1, 0, true},
        {"up", 0, 1, true},
        {"down", 0, -1, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // A free case walks up to 0.8 away from the cask, so the starting distance has to be
        // restored.
        hero->transform.SetPosition(kStart);
        Axes(c.h, c.v);
        Frames(2);
        const Vector2 from = Pos();
        Seconds(0.2f);
        // The comparison is exact: a blocked hero must not creep at all, while any shift proves
        // the other ways open.
        EXPECT_EQ(Pos().x != from.x || Pos().y != from.y, c.moves);
        Axes(0, 0);
        Frames(2);
    }
}

TEST_F(HeroMoveTest, NoInputReadAfterTheResultOrOutsideABattle) {
    move->SetCanNotControlWhenGameResult();
    Axes(1, 0);
    Seconds(0.5f);
    EXPECT_FLOAT_EQ(Pos().x, kStart.x);
    EXPECT_FALSE(animator->GetBool("run"));

    // Control is given back while the axis is still pushed, so in this half only isGame can hold
    // the hero.
    move->canControll = true;
    GameSetting::isGame = false;
    Seconds(0.5f);
    EXPECT_FLOAT_EQ(Pos().x, kStart.x);
}

TEST_F(HeroMoveTest, AHopRisesTurnsToFallingAndLandsOnItsFloorPointWithItsShadowThere) {
    move->isRight = true;
    // The first value is the speed along the facing, the second the speed of the rise and the
    // third the gravity of the fall.
    move->Jump(5, 6, 6, 0.5f);
    // Six frames are about 0.1 s, enough to lift the hero clearly beyond the 0.12 that the shadow
    // is allowed to stray.
    Frames(6);
    ASSERT_TRUE(move->isJump);
    EXPECT_GT(Pos().y, kStart.y);
    Transform* shadow = hero->transform.Find("shadow");
    // Placed before each physics step, the shadow rides one step of the rise with its parent.
    EXPECT_NEAR(shadow->position().y, kStart.y, 6 * 0.02f + 1e-3f) << "the shadow stays on the floor point";
    EXPECT_LT(shadow->position().y, Pos().y - 0.1f);
    UntilLanded();
    EXPECT_FALSE(move->isJump);
    EXPECT_FLOAT_EQ(Pos().y, kStart.y);
    EXPECT_GT(Pos().x, kStart.x) << "the leap went forward";
    // With gravity left on, the landed hero would sink below its floor point.
    EXPECT_FLOAT_EQ(body->gravityScale(), 0);
    EXPECT_FLOAT_EQ(shadow->localPosition().y, 0) << "back under the hero";
    // Landings are counted for knock-downs only; a plain hop leaves the count at zero.
    EXPECT_EQ(move->fallCount, 0);
    EXPECT_EQ(animator->GetInteger("fallCount"), 0);
}

// The second Jump begins above the floor. Recording the height at that moment would make the hero
// land in mid-air, so the floor point of the hop under way has to be kept.
TEST_F(HeroMoveTest, AHitInTheAirLandsOnTheFirstHopsFloorPoint) {
    move->Jump(5, 6, 6, 0.5f);
    Frames(5);
    move->isBigDamage = true;
    move->canControll = false;
    move->Jump(-4, 8, 3, 0.5f);
    EXPECT_FLOAT_EQ(move->orgPosOnJump.y, kStart.y);
    UntilFallCount(1);
    EXPECT_EQ(move->fallCount, 1);
    EXPECT_FLOAT_EQ(move->orgPosOnJump.y, kStart.y) << "the bounce leaves from where the first hop left";
}

// UntilLanded gives up at 3 s, so a hop left hanging by StopMove would fail the 2 s bound.
TEST_F(HeroMoveTest, AHopStoppedInItsRiseStillComesDown) {
    move->Jump(5, 6, 6, 0.5f);
    Frames(3);
    move->StopMove();
    EXPECT_LT(UntilLanded(), 2.0f);
    EXPECT_FLOAT_EQ(Pos().y, kStart.y);
}

// The first landing sets fallCount to 1 and starts a bounce with isJump still true; the second
// sets it to 2 and ends the hop. A living hero then lies for a moment before the count returns to
// 0 and control comes back, while a dead one stays at 2.
TEST_F(HeroMoveTest, AKnockDownBouncesOnceAndGetsUpAfterTheSecondLandingUnlessDead) {
    struct Case {
        const char* what;
        bool dead;
        float gravity;
    } cases[] = {{"big hit", false, 3}, {"death throw", true, 6}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        hero->transform.SetPosition(kStart);
        move->canControll = false;
        move->isBigDamage = !c.dead;
        move->isDead = c.dead;
        move->isRight = true;
        move->Jump(-4, 8, c.gravity, 0.5f);
        Frames(1);
        EXPECT_LT(body->velocity().x, 0) << "thrown backwards";
        EXPECT_FLOAT_EQ(body->gravityScale(), c.dead ? 0 : c.gravity)
            << "a knocked-down body falls from its first step; a dying one rises to its turn height first";

        UntilFallCount(1);
        EXPECT_EQ(move->fallCount, 1);
        EXPECT_TRUE(move->isJump) << "the bounce started";
        EXPECT_EQ(animator->GetInteger("fallCount"), 1);

        UntilFallCount(2);
        EXPECT_FALSE(move->isJump);
        EXPECT_EQ(move->fallCount, 2);
        EXPECT_EQ(animator->GetInteger("fallCount"), 2);
        EXPECT_FLOAT_EQ(Pos().y, kStart.y);
        Seconds(0.15f);
        // Still lying at 0.15 s and up at 0.25 s, so the get-up falls between these two moments.
        EXPECT_EQ(move->fallCount, 2) << "still lying";
        EXPECT_FALSE(move->canControll);
        Seconds(0.1f);
        EXPECT_EQ(move->fallCount, c.dead ? 2 : 0);
        EXPECT_EQ(move->canControll, !c.dead);
        EXPECT_FALSE(move->isBigDamage);
        Seconds(1);
        EXPECT_EQ(move->canControll, !c.dead) << "no get-up ever comes after death";
        // The cases share one hero, and a death leaves its flags and count behind, so they are
        // cleared by hand.
        move->isDead = false;
        move->isBigDamage = false;
        move->canControll = true;
        move->fallCount = 0;
    }
}

TEST_F(HeroMoveTest, ReviveStandsTheHeroAtTheCamerasLeftEdgeWithFullHealth) {
    GameObject* cameraObject = engine.scene().CreateObject("Main Camera");
    cameraObject->tag = "MainCamera";
    cameraObject->AddComponent<Camera>();
    // Whatever the camera component logs in this bare scene is captured and not checked.
    CaptureLog([&] {
        cameraObject->AddComponent<MainCamera>();
        Frames(1);
    });
    // Set after the camera's first frame, and away from the origin so that the left edge cannot be
    // mistaken for the old position.
    cameraObject->transform.SetPosition({10, 0});
    // Health and mana differ, so swapping them on revival would show.
    date->startHp = 150;
    date->startMp = 80;
    move->isDead = true;
    move->canControll = false;
    move->fallCount = 2;
    collider->SetEnabled(false);
    animator->SetBool("dead", true);

    // The results are read without running a frame, so the whole revival has to happen within this
    // call.
    move->OnRelive();
    EXPECT_FLOAT_EQ(Pos().x, MainCamera::share()->currentPosLeftPointX());
    EXPECT_LT(Pos().x, 10.0f);
    EXPECT_FLOAT_EQ(Pos().y, -1.45f);
    EXPECT_FALSE(move->isDead);
    EXPECT_TRUE(move->canControll);
    EXPECT_TRUE(collider->enabled());
    EXPECT_FALSE(animator->GetBool("dead"));
    EXPECT_FLOAT_EQ(date->_hp, 150);
    EXPECT_FLOAT_EQ(date->_mp, 80);
    EXPECT_EQ(move->fallCount, 2) << "left as the death left it";
}

TEST_F(HeroMoveTest, RegistersInTheBattleManagersSlot) {
    // The slot was filled during SetUp, without any call from the test.
    EXPECT_EQ(GameManager2D::currentHeroMove.Get(), move);
}

}  // namespace
