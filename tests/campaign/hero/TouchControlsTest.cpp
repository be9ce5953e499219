/*
 * Drives the on-screen joystick through a simulated UI scene and checks where it rests, when it
 * takes touches and what direction its knob reports. The choice between fixed and dynamic
 * placement is held in the static GameSetting::joystickDynamic, so it outlives each joystick: a
 * starting GameManager2D applies it, while the toggles and JoystickPlacement::SetDynamic change
 * it. Most components react only in a frame, so a test acts, calls Step() and then looks. The knob
 * tests need no battle and feed drags straight into JoystackCc.
 */
#include <gtest/gtest.h>

#include <vector>

#include "campaign/battle/GameManager2D.h"
#include "campaign/hero/EJRefence.h"
#include "campaign/hero/JoystackCc.h"
#include "campaign/hero/ToggleJoy.h"
#include "engine/joystick/VirtualJoystick.h"
#include "engine/ui/Toggle.h"
#include "foundation/GameSetting.h"
#include "foundation/JoystickPlacement.h"
#include "tests/engine/ResourceTestSupport.h"
#include "tests/engine/UiTestSupport.h"

namespace {

class TouchControlsTest : public UiFixture {
protected:
    void SetUp() override {
        UiFixture::SetUp();
        // The setting is static, so a dynamic choice left by an earlier test would make the first
        // joystick here start dynamic.
        GameSetting::ResetToDefaults();
    }
    void TearDown() override {
        GameSetting::ResetToDefaults();
        UiFixture::TearDown();
    }
    /// A battle manager (with no level row) holding a fresh joystick, started; the objects of the
    /// last battle go first.
    VirtualJoystick* Battle() {
        // The list also holds menus from Toggles(), so the toggles of the last battle go with its
        // joystick.
        for (GameObject* old : battleObjects) engine.scene().DestroyImmediate(old);
        battleObjects.clear();
        VirtualJoystick* joystick =
            VirtualJoystick::Create(engine.scene(), &canvasObject->transform, nullptr, nullptr);
        battleObjects.push_back(joystick->gameObject);
        // Whatever the start logs is captured and dropped, as the tests here don't look at it.
        CaptureLog([&] {
            GameObject* managerObject = engine.scene().CreateObject("GameManager");
            battleObjects.push_back(managerObject);
            // The joystick is assigned before the step, so the manager already has it when its
            // start applies the placement and switches it on.
            managerObject->AddComponent<GameManager2D>()->myJoystick = joystick;
            Step();
        });
        return joystick;
    }
    /// The pause menu's placement toggles, created when the menu is first shown.
    ToggleJoy* Toggles(Toggle*& fixedToggle, Toggle*& dynamicToggle) {
        GameObject* menu = engine.scene().CreateObject("ToggleJoy");
        battleObjects.push_back(menu);
        fixedToggle = menu->AddComponent<Toggle>();
        dynamicToggle = menu->AddComponent<Toggle>();
        // Inactive while ToggleJoy is added, so that the component comes to life only once its
        // list is filled. The order in that list matters: index 0 is fixed, index 1 dynamic.
        menu->SetActive(false);
        auto* toggles = menu->AddComponent<ToggleJoy>();
        toggles->toggles = {fixedToggle, dynamicToggle};
        menu->SetActive(true);
        return toggles;
    }
    // Objects made by Battle() and Toggles() since the last battle began; the scene owns them.
    std::vector<GameObject*> battleObjects;
};

TEST_F(TouchControlsTest, TheChosenPlacementCarriesIntoTheNextBattleUntilTheGameRestarts) {
    VirtualJoystick* first = Battle();
    EXPECT_FALSE(first->dynamic);
    EXPECT_TRUE(first->alwaysShown());
    EXPECT_TRUE(first->enabled()) << "the battle start switches it on";

    Toggle* fixedToggle = nullptr;
    Toggle* dynamicToggle = nullptr;
    // Takes effect on the running joystick at once: no step follows before the checks.
    Toggles(fixedToggle, dynamicToggle)->SetDynamicJoy();
    EXPECT_TRUE(GameSetting::joystickDynamic);
    EXPECT_TRUE(first->dynamic);
    EXPECT_FALSE(first->alwaysShown());
    EXPECT_FALSE(first->showDebugRadius);

    VirtualJoystick* second = Battle();
    EXPECT_TRUE(second->dynamic) << "the next battle applies the choice";
    EXPECT_FALSE(second->alwaysShown());
    // The dynamic touch area ends at half the width, which leaves the right half to other
    // controls.
    EXPECT_FLOAT_EQ(second->touchAreaMax.x, 0.5f);

    GameSetting::ResetToDefaults();  // the game starts again
    EXPECT_FALSE(Battle()->dynamic);
}

TEST_F(TouchControlsTest, FixedPlacementRestsInTheLowerLeftSwitchedOffUntilTheBattleResumes) {
    VirtualJoystick* joystick = Battle();
    // Going dynamic and moving the anchor first means the fixed placement has to write its values;
    // they can't pass just by being left as they were.
    JoystickPlacement::SetDynamic(*joystick, true);
    joystick->fixedAnchor = {1, 1};
    JoystickPlacement::SetDynamic(*joystick, false);
    EXPECT_FALSE(GameSetting::joystickDynamic);
    EXPECT_TRUE(joystick->alwaysShown());
    EXPECT_FLOAT_EQ(joystick->fixedAnchor.x, 0);
    EXPECT_FLOAT_EQ(joystick->fixedAnchor.y, 0);
    // A return to fixed leaves the joystick off, unlike a battle start, which switches it on.
    EXPECT_FALSE(joystick->enabled());
}

TEST_F(TouchControlsTest, ToggleJoyShowsTheRememberedPlacementOnToggleZeroAndFollowsTheToggles) {
    for (bool dynamic : {false, true}) {
        SCOPED_TRACE(dynamic);
        // Set before Battle(), because the manager reads it while starting.
        GameSetting::joystickDynamic = dynamic;
        VirtualJoystick* joystick = Battle();
        Toggle* fixedToggle = nullptr;
        Toggle* dynamicToggle = nullptr;
        Toggles(fixedToggle, dynamicToggle);
        // With dynamic false the fixed toggle starts on and the dynamic one is then pressed; with
        // true it is the other way round. Each pass thus turns on the toggle that was off.
        EXPECT_EQ(fixedToggle->isOn(), !dynamic);
        EXPECT_EQ(joystick->dynamic, dynamic);
        (dynamic ? fixedToggle : dynamicToggle)->SetIsOn(true);
        EXPECT_EQ(joystick->dynamic, !dynamic);
        EXPECT_EQ(GameSetting::joystickDynamic, !dynamic);
    }
}

TEST_F(TouchControlsTest, AButtonWithEJRefenceKeepsTheDynamicJoystickAway) {
    VirtualJoystick* joystick = Battle();
    JoystickPlacement::SetDynamic(*joystick, true);
    // Switched on first, so that finding it off after the press can only be the button's doing.
    joystick->SetEnabled(true);
    // The button lies in the left half, where a press would otherwise bring up the dynamic
    // joystick.
    RectTransform* button = Element("button", nullptr, {-400, 0}, {100, 100});
    button->gameObject->AddComponent<Image>();
    button->gameObject->AddComponent<EJRefence>();
    Step();

    Down({-400, 0});
    Step();
    EXPECT_FALSE(joystick->isDragging());
    EXPECT_FALSE(joystick->enabled());
    Up({-400, 0});
    Step();
    EXPECT_TRUE(joystick->enabled());

    Down({-200, -200});
    Step();
    EXPECT_TRUE(joystick->isDragging()) << "elsewhere in the left half it shows up";
}

class JoystackCcTest : public UiFixture {
protected:
    void SetUp() override {
        UiFixture::SetUp();
        // The base is 160 wide, so half its width matches the 80 units at which the knob stops.
        RectTransform* whole = Element("Joy", nullptr, {-400, -200}, {200, 200});
        RectTransform* base = Element("bg", whole->transform, {0, 0}, {160, 160});
        base->gameObject->AddComponent<Image>();
        RectTransform* knob = Element("center", base->transform, {0, 0}, {60, 60});
        knob->gameObject->AddComponent<Image>();
        joy = knob->gameObject->AddComponent<JoystackCc>();
        Step();
    }
    JoystackCc* joy = nullptr;
};

TEST_F(JoystackCcTest, TheKnobIsClampedAt80AndReadsAUnitDirectionBeyondTheDeadZone) {
    // The drag and the knob are offsets from the rest position. {30, -40} is 50 long, within the
    // 80, so the knob follows it fully and the output is 30/50 and -40/50. {200, 0} is cut to 80,
    // and {0.5, 0} moves the knob but gives no direction.
    struct Case {
        const char* what;
        Vector2 drag;
        Vector2 knob, output;
    } cases[] = {
        {"far right", {200, 0}, {80, 0}, {1, 0}},
        {"diagonal inside the radius", {30, -40}, {30, -40}, {0.6f, -0.8f}},
        {"inside the dead zone", {0.5f, 0}, {0.5f, 0}, {0, 0}},
        {"exactly on the radius", {0, 80}, {0, 80}, {0, 1}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        joy->OnDrag(joy->gameObject, c.drag);
        Step();
        ExpectNear(joy->transform->localPosition() - joy->Origin, c.knob);
        ExpectNear(joy->MovePosiNorm2D, c.output);
        // The same direction laid on the ground plane: the 2D y becomes z, and y stays 0.
        EXPECT_NEAR(joy->MovePosiNorm.x, c.output.x, 1e-3f);
        EXPECT_NEAR(joy->MovePosiNorm.z, c.output.y, 1e-3f);
        EXPECT_FLOAT_EQ(joy->MovePosiNorm.y, 0);
        // Each case ends with a release, so the next drag starts afresh.
        joy->OnDragOut(joy->gameObject);
        Step();
        ExpectNear(joy->MovePosiNorm2D, {0, 0});
    }
}

TEST_F(JoystackCcTest, AFrozenKnobIgnoresDrags) {
    // The drag of 50 is well inside the radius, so only canMove can hold the knob back.
    joy->canMove = false;
    joy->OnDrag(joy->gameObject, {50, 0});
    Step();
    ExpectNear(joy->transform->localPosition(), joy->Origin);
}

}  // namespace
