/*
 * Checks the battle camera on a small scene: how it follows the hero between its limits, switches
 * between near and far framing, punches its zoom, slows time and converts points for the canvas.
 * Framing depends on requests repeated every frame, so FramingRequests plays the hero's part, and
 * tests that watch only the punch drop the current hero to keep framing out. Time is counted in
 * frames, 60 to the second, except where a single 0.02 s frame gives one physics step.
 */
#include <gtest/gtest.h>

#include <algorithm>

#include "campaign/battle/GameManager2D.h"
#include "tests/campaign/battle/BattleSceneSupport.h"

namespace {

// Stands in for the hero's movement: repeats the near request while standing and the far one
// while moving, every frame, as the hero does.
class FramingRequests : public Component {
public:
    // Set by a test between frames to switch from near requests to far ones.
    bool moving = false;
    void Update() override {
        MainCamera* cam = MainCamera::share();
        if (!cam) return;
        if (moving)
            cam->SetFarSize(0.5f);
        else
            cam->SetNearSize(1);
    }
};

class MainCameraTest : public BattleScene {};

TEST_F(MainCameraTest, StartsAtTheLeftLimitWithTheSceneSizeAsFarFraming) {
    // Moved off its line first, so that the y of 0 checked below has to come from the camera's own
    // start.
    cameraObject->transform.SetPosition({3, 2});
    Frames(1);
    EXPECT_EQ(MainCamera::share(), mainCamera);
    EXPECT_FLOAT_EQ(mainCamera->_zoomSize, 2.4f);
    EXPECT_EQ(mainCamera->hero.Get(), hero);
    EXPECT_TRUE(mainCamera->isFar);
    EXPECT_FLOAT_EQ(cameraObject->transform.position().y, 0);
}

struct DeadZoneCase {
    float heroX;
    bool canBack;
    bool moves;
};

class MainCameraDeadZone : public MainCameraTest, public testing::WithParamInterface<DeadZoneCase> {};

TEST_P(MainCameraDeadZone, MovesOnlyWhenTheHeroLeavesTheDeadZone) {
    const DeadZoneCase c = GetParam();
    mainCamera->canBack = c.canBack;
    Frames(1);
    cameraObject->transform.SetPosition({5, 0});
    hero->transform.SetPosition({c.heroX, -1});
    engine.Frame(0.02f);
    const float x = cameraObject->transform.position().x;
    if (!c.moves) {
        EXPECT_FLOAT_EQ(x, 5);
        return;
    }
    // One physics step closes step x followSpeed of the gap to a point offsetPosX ahead.
    EXPECT_NEAR(x, 5 + (c.heroX + 1 - 5) * 0.02f * 3, 1e-4f);
}

INSTANTIATE_TEST_SUITE_P(Cases, MainCameraDeadZone,
                         testing::Values(DeadZoneCase{5.9f, true, false}, DeadZoneCase{6.1f, true, true},
                                         DeadZoneCase{4.1f, true, false}, DeadZoneCase{3.9f, true, true},
                                         DeadZoneCase{3.9f, false, false}, DeadZoneCase{6.1f, false, true}));

TEST_F(MainCameraTest, NeverLeavesItsLimits) {
    const float heroXs[] = {100, -50};
    const float limits[] = {17, 0};
    for (int i = 0; i < 2; ++i) {
        hero->transform.SetPosition({heroXs[i], -1});
        // The extremes are taken on every frame, so an overshoot that later settles would still be
        // caught. The second pass starts at the right limit of 17 and goes all the way back to 0.
        float lowest = 1e9f, highest = -1e9f;
        for (int f = 0; f < 600; ++f) {
            Frames(1);
            const float x = cameraObject->transform.position().x;
            lowest = std::min(lowest, x);
            highest = std::max(highest, x);
        }
        EXPECT_GE(lowest, 0);
        EXPECT_LE(highest, 17);
        EXPECT_FLOAT_EQ(cameraObject->transform.position().x, limits[i]);
        EXPECT_FLOAT_EQ(cameraObject->transform.position().y, 0);
    }
}

class MainCameraFraming : public MainCameraTest {
protected:
    void SetUp() override {
        MainCameraTest::SetUp();
        requests = hero->AddComponent<FramingRequests>();
        hero->transform.SetPosition({3, -1});
    }
    FramingRequests* requests = nullptr;
};

TEST_F(MainCameraFraming, StandingJustOverOneSecondFramesNear) {
    // The hero asks for near framing on every frame, but the change needs more than one second of
    // requests, so frame 60 is still far and frame 62 is near.
    Frames(60);  // exactly 1 s of requests: not yet
    EXPECT_TRUE(mainCamera->isFar);
    EXPECT_NEAR(camera->orthographicSize, 2.4f, 1e-4f);
    Frames(2);
    EXPECT_FALSE(mainCamera->isFar);
    EXPECT_FLOAT_EQ(mainCamera->sizeSpeed, 2);
    Frames(300);
    EXPECT_NEAR(camera->orthographicSize, 1.9f, 1e-3f);
}

TEST_F(MainCameraFraming, MovingJustOverHalfASecondFramesFarAgain) {
    Frames(300);
    ASSERT_NEAR(camera->orthographicSize, 1.9f, 1e-3f);
    requests->moving = true;
    // Going far needs just over half a second, 30 frames, and is checked at 29 and 31. The switch
    // also clears timer_near, so standing still again has to earn its full second anew.
    Frames(29);
    EXPECT_FALSE(mainCamera->isFar);
    Frames(2);
    EXPECT_TRUE(mainCamera->isFar);
    EXPECT_FLOAT_EQ(mainCamera->timer_near, 0);
    Frames(300);
    EXPECT_NEAR(camera->orthographicSize, 2.4f, 1e-3f);
}

TEST_F(MainCameraFraming, TutorialKeepsTheSize) {
    // Off, so that none of the battle manager's own start-up runs.
    GameObject* battle = engine.scene().CreateObject("GameManager2D");
    battle->SetActive(false);
    auto* manager = battle->AddComponent<GameManager2D>();
    manager->isCourse = true;
    // The switched-off manager does not start, so the test fills the static reference itself, and
    // empties it at the end to keep it from later tests.
    GameManager2D::share = manager;
    Frames(300);
    // The tutorial holds back the change of size only. The framing decision itself still goes to
    // near.
    EXPECT_FALSE(mainCamera->isFar);
    EXPECT_FLOAT_EQ(camera->orthographicSize, 2.4f);
    GameManager2D::share.Reset();
}

struct ForcedFarCase {
    Vector2 hero;
};

class MainCameraForcedFar : public MainCameraFraming, public testing::WithParamInterface<ForcedFarCase> {};

// The requests keep asking for near framing throughout, so the return to 2.4 can only come from
// where the hero stands: past the camera's right limit of 17, or at a height of -2 or lower.
TEST_P(MainCameraForcedFar, BeyondTheRightLimitOrBelowTheBandFramesFar) {
    hero->transform.SetPosition({8, -1});
    Frames(400);
    ASSERT_NEAR(camera->orthographicSize, 1.9f, 1e-3f);
    hero->transform.SetPosition(GetParam().hero);
    Frames(400);
    EXPECT_NEAR(camera->orthographicSize, 2.4f, 1e-3f);
}

INSTANTIATE_TEST_SUITE_P(Cases, MainCameraForcedFar,
                         testing::Values(ForcedFarCase{{18, -1}}, ForcedFarCase{{8, -2}},
                                         ForcedFarCase{{8, -2.3f}}));

TEST_F(MainCameraTest, TwoHitsGiveOnePunchWithNoNetChange) {
    registry->currentHero.Reset();  // no framing: the size moves only by the punch
    Frames(1);
    mainCamera->ShakeZoom();
    EXPECT_TRUE(mainCamera->isShakeZoom);
    EXPECT_NEAR(camera->orthographicSize, 2.35f, 1e-5f);
    Frames(2);
    // Both calls fall inside the first punch and must be ignored. If the big one counted, the size
    // would drop to 2.3, but the lowest seen stays 2.35. The loop stops after 40 frames at the
    // latest, should the punch fail to end.
    mainCamera->ShakeZoom();
    mainCamera->ShakeBigZoom();
    float lowest = camera->orthographicSize, highest = lowest;
    for (int f = 0; f < 40 && mainCamera->isShakeZoom; ++f) {
        Frames(1);
        lowest = std::min(lowest, camera->orthographicSize);
        highest = std::max(highest, camera->orthographicSize);
    }
    EXPECT_FALSE(mainCamera->isShakeZoom);
    EXPECT_NEAR(lowest, 2.35f, 1e-5f);
    EXPECT_NEAR(highest, 2.4f, 1e-5f);
    EXPECT_NEAR(camera->orthographicSize, 2.4f, 1e-5f);
}

TEST_F(MainCameraTest, BigPunchIsTwiceAsDeep) {
    registry->currentHero.Reset();
    Frames(1);
    mainCamera->ShakeBigZoom();
    // The big punch takes 0.1 off the size of 2.4, where the normal one takes 0.05.
    EXPECT_NEAR(camera->orthographicSize, 2.3f, 1e-5f);
    Frames(60);
    EXPECT_FALSE(mainCamera->isShakeZoom);
    EXPECT_NEAR(camera->orthographicSize, 2.4f, 1e-5f);
}

TEST_F(MainCameraTest, SlowMotionEndsAfterOneSecondOfRealTime) {
    Frames(1);
    mainCamera->SlowMotion(0.2f, 0.2f);
    EXPECT_FLOAT_EQ(Time::timeScale, 0.2f);
    // 57 frames are 0.95 s of real time but only 0.19 s at this scale. Ending by frame 63
    // therefore shows that the second is not counted in scaled time.
    Frames(57);
    EXPECT_FLOAT_EQ(Time::timeScale, 0.2f);
    Frames(6);
    EXPECT_FLOAT_EQ(Time::timeScale, 1);
}

TEST_F(MainCameraTest, SlowMotionSurvivesAPause) {
    Frames(1);
    mainCamera->SlowMotion(0.2f, 0.2f);
    Frames(30);
    Time::timeScale = 0;  // the pause menu
    Frames(120);
    EXPECT_FLOAT_EQ(Time::timeScale, 0);
    Time::timeScale = 0.2f;  // closing it goes back to the slow motion
    // The 30 frames before the pause and these 27 make 57, just short of a second. The 120 paused
    // frames must not count, or the slow motion would be over by now.
    Frames(27);
    EXPECT_FLOAT_EQ(Time::timeScale, 0.2f);
    Frames(6);
    EXPECT_FLOAT_EQ(Time::timeScale, 1);
}

TEST_F(MainCameraTest, SlowMotionEndsAtOneEvenWhenTimeWasRestoredEarlier) {
    Frames(1);
    mainCamera->SlowMotion(0.2f, 0.2f);
    Frames(10);
    Time::timeScale = 1;  // the lose panel
    // The slow motion must not pull the scale back to 0.2 after something else has set it to 1.
    Frames(30);
    EXPECT_FLOAT_EQ(Time::timeScale, 1);
}

TEST_F(MainCameraTest, ObjectsExactlyOnTheViewEdgesAreInView) {
    Frames(1);
    GameObject* probe = engine.scene().CreateObject("probe");
    // Just enough to fall outside. The edges themselves count as in view, and a null transform
    // does not.
    const float eps = 1e-3f;
    const struct {
        float x;
        bool inView;
    } cases[] = {{LeftEdge(), true},
                 {RightEdge(), true},
                 {LeftEdge() - eps, false},
                 {RightEdge() + eps, false},
                 {0, true}};
    for (const auto& c : cases) {
        probe->transform.SetPosition({c.x, -1});
        EXPECT_EQ(mainCamera->isCameraShot(&probe->transform), c.inView) << c.x;
    }
    EXPECT_FALSE(mainCamera->isCameraShot(nullptr));
    EXPECT_FLOAT_EQ(mainCamera->currentPosLeftPointX(), LeftEdge());
    EXPECT_FLOAT_EQ(mainCamera->currentPosRightPointX(), RightEdge());
    float left = 0, right = 0;
    // The combined call must give exactly the same numbers as the two single ones, hence the
    // comparison without tolerance.
    mainCamera->currentPosEdgesX(left, right);
    EXPECT_EQ(left, mainCamera->currentPosLeftPointX());
    EXPECT_EQ(right, mainCamera->currentPosRightPointX());
    EXPECT_NEAR(mainCamera->currentPosBottomPointY(), -2.4f, 1e-4f);
}

TEST_F(MainCameraTest, PointsOntoTheCanvas) {
    Frames(1);
    const Vector2 centre = mainCamera->WorldToUIPoint2({0, 0});
    EXPECT_NEAR(centre.x, 0, 1e-3f);
    EXPECT_NEAR(centre.y, 0, 1e-3f);
    // Canvas points are measured from its centre, so the top right corner of a 1280 x 720 view is
    // (640, 360). Screen points start at the bottom left, which makes (1280, 0) the bottom right
    // corner, (640, -360).
    const Vector2 corner = mainCamera->WorldToUIPoint2({RightEdge(), 2.4f});
    EXPECT_NEAR(corner.x, 640, 1e-2f);
    EXPECT_NEAR(corner.y, 360, 1e-2f);
    const Vector2 screen = mainCamera->ScreenToUIPoint({1280, 0});
    EXPECT_NEAR(screen.x, 640, 1e-3f);
    EXPECT_NEAR(screen.y, -360, 1e-3f);
}

TEST_F(MainCameraTest, PointsOntoANestedCanvasInItsOwnUnits) {
    GameObject* inner = engine.scene().CreateObject("Inner", &ui->transform);
    // The inner canvas sits at (100, 50) from the outer centre, so that centre is (-100, -50) in
    // its own units.
    inner->transform.SetLocalPosition({100, 50});
    mainCamera->MainCanvas = inner->AddComponent<Canvas>();
    Frames(1);
    const Vector2 centre = mainCamera->WorldToUIPoint2({0, 0});
    EXPECT_NEAR(centre.x, -100, 1e-3f);
    EXPECT_NEAR(centre.y, -50, 1e-3f);
}

}  // namespace
