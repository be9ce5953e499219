/*
 * Checks the arena's limits, its camera, and the slow, dark moment after a boss falls, all in the
 * real scene. Tests move or hurt an actor, run frames, and read the outcome from transforms, the
 * camera or the map manager. The frames in between are essential, since limits, following and zoom
 * take effect while the game runs and not at the call.
 */
#include <gtest/gtest.h>

#include "championship/SP_MainCamera.h"
#include "championship/SP_MapManager.h"
#include "engine/render/Camera.h"
#include "engine/render/SpriteRenderer.h"
#include "tests/championship/ArenaFixture.h"

namespace {

class SP_ArenaTest : public ArenaFixture {
protected:
    void SetUp() override {
        ArenaFixture::SetUp();
        Build();
        Frames(1);
        fighter = Find("Player");
        camera = SP_MainCamera::share.Get();
        // A fatal failure in SetUp keeps the test body from running, so the bodies may use these
        // pointers unchecked.
        ASSERT_TRUE(fighter && camera && boss());
    }
    GameObject* fighter = nullptr;
    SP_MainCamera* camera = nullptr;
};

TEST_F(SP_ArenaTest, FightersAndBossesStayOnTheFloorAndWithinTheirMargins) {
    struct Case {
        bool isBoss;
        Vector2 put;
        Vector2 held;
    };
    // The camera's range is 0 to 8.54; a fighter may go 4 beyond it, a boss 7; the floor band is
    // -2 to -0.5.
    const Case cases[] = {
        {false, {13, -1}, {12.54f, -1}}, {false, {-6, -3}, {-4, -2}},      {false, {5, 0.4f}, {5, -0.5f}},
        {true, {16, -1}, {15.54f, -1}},  {true, {-9, -0.2f}, {-7, -0.5f}},
    };
    // For example, 13 is cut to 8.54 + 4 = 12.54 for a fighter and 16 to 8.54 + 7 = 15.54 for a
    // boss. The correction comes with the next frame.
    for (const Case& c : cases) {
        Transform& t = c.isBoss ? boss()->gameObject->transform : fighter->transform;
        t.SetPosition(c.put);
        Frames(1);
        EXPECT_NEAR(t.position().x, c.held.x, 1e-4) << c.put.x;
        EXPECT_NEAR(t.position().y, c.held.y, 1e-4) << c.put.y;
    }
}

TEST_F(SP_ArenaTest, TheCameraRestsNearTheFighterAndFollowsFurther) {
    const float x = camera->transform->position().x;
    fighter->transform.SetPosition({x + 0.9f, -1});
    Frames(10);
    EXPECT_EQ(camera->transform->position().x, x);
    // Still measured from the first x, which holds because the camera has not moved. The edge of
    // its resting zone thus lies between 0.9 and 1.5.
    fighter->transform.SetPosition({x + 1.5f, -1});
    Frames(10);
    EXPECT_GT(camera->transform->position().x, x);
}

TEST_F(SP_ArenaTest, TheCameraClosesInOnAnIdleFighterAndShakesOnAHit) {
    const Camera* view = camera->gameObject->GetComponent<Camera>();
    EXPECT_FLOAT_EQ(view->orthographicSize, 2.3f);
    Seconds(2.5f);  // the opening, then more than a second of idling
    EXPECT_FLOAT_EQ(camera->targetSize, 2);
    EXPECT_LT(view->orthographicSize, 2.3f);
    // Lets the zoom come to rest, so the shake has a fixed size to return to.
    Seconds(3);
    const float settled = view->orthographicSize;
    boss()->TakeDamage(1);
    Frames(6);
    EXPECT_TRUE(camera->isShakeZoom);
    boss()->TakeDamage(1);  // within the running shake: no second one
    Seconds(1);
    EXPECT_FALSE(camera->isShakeZoom);
    Seconds(1);
    EXPECT_NEAR(view->orthographicSize, settled, 1e-3) << "the shake ends where it began";
}

TEST_F(SP_ArenaTest, TheBossesFallSlowsTheGameAndDarkensTheStageForAMoment) {
    Seconds(1.1f);
    SP_BossAI* b = boss();
    // Damage equal to the remaining health is enough to bring the boss down.
    b->TakeDamage(b->hp);
    EXPECT_FLOAT_EQ(Time::timeScale, 0.2f);
    const SP_MapManager* map = SP_MapManager::share.Get();
    ASSERT_EQ(map->mapList.size(), 2u);
    EXPECT_EQ(map->mapList[0].Get()->color, Color::Black());
    // 1.1 s at a scale of 0.2 is 0.22 s of game time, just over the slow spell's length.
    Seconds(1.1f);  // 0.2 s of scaled time at a fifth of the speed
    EXPECT_FLOAT_EQ(Time::timeScale, 1);
    Seconds(1);
    EXPECT_EQ(map->mapList[0].Get()->color, Color::White());
}

}  // namespace
