/*
 * Drives a virtual joystick with simulated presses, moves and releases, and checks its axis, its
 * knob and where its base stands. Each test starts from a fixture that builds a fresh joystick on
 * the canvas and counts its move-end events. Positions are in canvas units with the origin at the
 * centre, and the engine is stepped after input before the results are read. The base and knob are
 * read back through the fixture's helpers in those same units, so expectations can be written as
 * plain offsets.
 */
#include <gtest/gtest.h>

#include "engine/joystick/VirtualJoystick.h"
#include "engine/ui/RectTransformUtility.h"
#include "tests/engine/UiTestSupport.h"

namespace {

class JoystickTest : public UiFixture {
protected:
    void SetUp() override {
        UiFixture::SetUp();
        // Needs the scene and canvas from the base fixture, so it comes after UiFixture::SetUp().
        joystick = VirtualJoystick::Create(engine.scene(), &canvasObject->transform, nullptr, nullptr);
        joystick->onMoveEnd.AddListener([this] { ++moveEnds; });
        Step();
    }
    Vector2 BaseCentre() const {
        // Turns the world position back into canvas units, so it can be compared directly with the
        // points passed to Down() and Move().
        return canvasObject->transform.InverseTransformPoint(joystick->baseRect->transform->position());
    }
    Vector2 KnobOffset() const { return joystick->knobRect->transform->localPosition(); }
    bool Shown() const { return joystick->baseRect->gameObject->activeInHierarchy(); }

    VirtualJoystick* joystick = nullptr;
    int moveEnds = 0;
};

// The base rests 200 x 180 canvas units in from the lower left corner.
constexpr Vector2 rest{-640 + 200, -360 + 180};

TEST_F(JoystickTest, AxisIsAUnitDirectionBeyondTheDeadZoneAndTheKnobStaysWithinTheRadius) {
    struct Case {
        const char* what;
        bool dynamic;
        Vector2 press, drag;  // drag: from the press
        bool dragging;
        Vector2 axis, knob, baseCentre;
    } cases[] = {
        {"fixed, inside the dead zone", false, rest, {6, 5}, true, {0, 0}, {6, 5}, rest},
        {"fixed, diagonal", false, rest, {30, 40}, true, {0.6f, 0.8f}, {30, 40}, rest},
        {"fixed, far right is clamped", false, rest, {300, 0}, true, {1, 0}, {80, 0}, rest},
        {"fixed, pressed off centre: the knob goes where the thumb is",
         false,
         rest + Vector2{70, 0},
         {-70, 60},
         true,
         {0, 1},
         {0, 60},
         rest},
        {"fixed, press beside the base", false, rest + Vector2{120, 0}, {50, 0}, false, {0, 0}, {0, 0}, rest},
        {"dynamic, left half", true, {-300, 100}, {0, -50}, true, {0, -1}, {0, -50}, {-300, 100}},
        {"dynamic, left edge of the centre line", true, {-1, 0}, {-200, 0}, true, {-1, 0}, {-80, 0}, {-1, 0}},
        {"dynamic, right half", true, {300, 0}, {-50, 0}, false, {0, 0}, {0, 0}, rest},
    };
    // The rows share one joystick, so each pass sets the mode and placement again and puts the
    // counter back to zero.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        joystick->dynamic = c.dynamic;
        joystick->SetAlwaysShown(!c.dynamic);
        joystick->ResetPlacement();
        EXPECT_EQ(Shown(), !c.dynamic);
        moveEnds = 0;

        Down(c.press);
        Step();
        Move(c.press + c.drag);
        Step();
        EXPECT_EQ(joystick->isDragging(), c.dragging);
        EXPECT_EQ(Shown(), !c.dynamic || c.dragging) << "a dynamic joystick shows only while touched";
        // A drag of {30, 40} is 50 long, which gives the axis {0.6, 0.8}; {6, 5} is about 7.8 long
        // and still reads zero, though the knob follows it.
        ExpectNear(joystick->GetAxis(), c.axis);
        // Rows that expect zero have no direction, so a length of 1 is asked only of the others.
        if (c.axis != Vector2{}) {
            EXPECT_NEAR(joystick->GetAxis().Magnitude(), 1, 1e-5f);
        }
        ExpectNear(KnobOffset(), c.knob);
        ExpectNear(BaseCentre(), c.baseCentre);

        Up(c.press + c.drag);
        Step();
        EXPECT_EQ(moveEnds, c.dragging ? 1 : 0) << "move end on release";
        ExpectNear(joystick->GetAxis(), {});
        ExpectNear(KnobOffset(), {});
        EXPECT_EQ(Shown(), !c.dynamic);
    }
}

TEST_F(JoystickTest, TouchAreaCanBeChanged) {
    joystick->dynamic = true;
    joystick->SetAlwaysShown(false);
    // The area is given in fractions of the canvas: this is the lower right quarter. The point
    // {300, -100} lies at about 0.73 across and 0.36 up, inside it; {-300, -100} lies at about
    // 0.27 across, outside.
    joystick->touchAreaMin = {0.5f, 0};
    joystick->touchAreaMax = {1, 0.5f};
    Down({-300, -100});
    Step();
    EXPECT_FALSE(joystick->isDragging());
    Up({-300, -100});
    Down({300, -100});
    Step();
    EXPECT_TRUE(joystick->isDragging());
    ExpectNear(BaseCentre(), {300, -100});
}

TEST_F(JoystickTest, SwitchingOffMidDragCentresTheKnobAndReadsZero) {
    Down(rest);
    Step();
    Move(rest + Vector2{50, 0});
    Step();
    ASSERT_EQ(joystick->GetAxis(), Vector2(1, 0));

    joystick->SetEnabled(false);
    EXPECT_EQ(moveEnds, 0) << "no release happened";
    EXPECT_FALSE(joystick->isDragging());
    ExpectNear(KnobOffset(), {});
    // The finger is still down here, and its move must not bring the cancelled drag back.
    Move(rest + Vector2{0, 50});
    Step();
    ExpectNear(joystick->GetAxis(), {});
    EXPECT_TRUE(Shown()) << "a fixed joystick stays on screen while switched off";

    Up(rest);
    Step();
    joystick->SetEnabled(true);
    Down(rest);
    Step();
    Move(rest + Vector2{0, 50});
    Step();
    ExpectNear(joystick->GetAxis(), {0, 1});
}

TEST_F(JoystickTest, SwitchingPlacementAtRunTimeRestoresTheFixedPosition) {
    // The steps a game takes to go dynamic and back to fixed.
    joystick->dynamic = true;
    joystick->SetAlwaysShown(false);
    joystick->showDebugRadius = false;
    EXPECT_FALSE(Shown());
    Down({-100, 200});
    Step();
    Up({-100, 200});
    Step();
    // After the release the dynamic base stays where it was touched, so the switch back has a real
    // change to undo.
    ExpectNear(BaseCentre(), {-100, 200});

    joystick->dynamic = false;
    joystick->SetAlwaysShown(true);
    joystick->fixedOffset = {160, 160};
    joystick->ResetPlacement();
    joystick->SetEnabled(false);
    EXPECT_TRUE(Shown());
    ExpectNear(BaseCentre(), {-640 + 160, -360 + 160});
    ExpectNear(joystick->baseRect->anchorMin(), {0, 0});
}

TEST_F(JoystickTest, WorksTheSameInALargerWindow) {
    Screen::SetOutputSize(1920, 1080);
    Down(rest);
    Step();
    Move(rest + Vector2{-300, 0});
    Step();
    // The limit is still 80 canvas units, as in the smaller window, and not 80 scaled up with the
    // output.
    ExpectNear(KnobOffset(), {-80, 0}, 1e-2f);
    ExpectNear(joystick->GetAxis(), {-1, 0});
}

}  // namespace
