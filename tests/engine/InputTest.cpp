/*
 * Checks how SDL events turn into the state that Input reports. Helpers build the events by hand,
 * SdlInput::HandleEvent takes them in, and an engine frame with the InputSystem registered makes
 * the outcome readable through static Input calls. Down and up answers hold for one frame only, so
 * checks on them must come before the next frame is stepped. Input, Gamepad and Keyboard keep
 * static state, which the fixture resets between tests. The tests that need SDL's real game
 * controller subsystem start and quit it themselves.
 */
#include <SDL.h>
#include <gtest/gtest.h>

#include <cmath>
#include <initializer_list>
#include <string>
#include <vector>

#include "engine/core/Engine.h"
#include "engine/input/Gamepad.h"
#include "engine/input/Input.h"
#include "engine/input/InputSystem.h"
#include "engine/input/Keyboard.h"
#include "engine/input/sdl/SdlInput.h"
#include "tests/engine/ResourceTestSupport.h"

namespace {
constexpr float kFrame = 1.0f / 60.0f;

// The scancode stays zero, so these tests name a key by its SDL keycode alone.
SDL_Event Key(SDL_Keycode sym, bool down, bool repeat = false) {
    SDL_Event e{};
    e.type = down ? SDL_KEYDOWN : SDL_KEYUP;
    e.key.keysym.sym = sym;
    e.key.repeat = repeat;
    return e;
}

// `pad` is the joystick instance id, which ties a pad's buttons, axes and removal to one another.
SDL_Event Button(SDL_GameControllerButton button, bool down, SDL_JoystickID pad = 0) {
    SDL_Event e{};
    e.type = down ? SDL_CONTROLLERBUTTONDOWN : SDL_CONTROLLERBUTTONUP;
    e.cbutton.which = pad;
    e.cbutton.button = static_cast<Uint8>(button);
    return e;
}

// `value` is SDL's raw reading: a stick runs from -32768 to 32767, a trigger from 0 to 32767.
SDL_Event Stick(SDL_GameControllerAxis axis, Sint16 value, SDL_JoystickID pad = 0) {
    SDL_Event e{};
    e.type = SDL_CONTROLLERAXISMOTION;
    e.caxis.which = pad;
    e.caxis.axis = static_cast<Uint8>(axis);
    e.caxis.value = value;
    return e;
}

// `x` and `y` are fractions of the window from 0 to 1, not pixels. The touch id of 1 differs from
// SDL_MOUSE_TOUCHID, so the event counts as a real touch until a test changes it.
SDL_Event Finger(Uint32 type, SDL_FingerID finger, float x, float y) {
    SDL_Event e{};
    e.type = type;
    e.tfinger.touchId = 1;
    e.tfinger.fingerId = finger;
    e.tfinger.x = x;
    e.tfinger.y = y;
    return e;
}

// `which` tells a real mouse (0 here) from the copies SDL makes of touches, which carry
// SDL_TOUCH_MOUSEID.
SDL_Event Mouse(Uint32 type, int x, int y, Uint8 button = SDL_BUTTON_LEFT, Uint32 which = 0) {
    SDL_Event e{};
    e.type = type;
    // SDL_Event is a union, so the coordinates must go into the member that belongs to `type`. Any
    // type but motion is filled in as a button event, and `button` is ignored for motion.
    if (type == SDL_MOUSEMOTION) {
        e.motion.which = which;
        e.motion.x = x;
        e.motion.y = y;
    } else {
        e.button.which = which;
        e.button.button = button;
        e.button.x = x;
        e.button.y = y;
    }
    return e;
}

// SDL gives `which` two meanings: a device index when a pad is added, an instance id when one is
// removed.
SDL_Event PadEvent(Uint32 type, Sint32 which) {
    SDL_Event e{};
    e.type = type;
    e.cdevice.which = which;
    return e;
}

class InputTest : public testing::Test {
protected:
    void SetUp() override {
        // The state is static and would otherwise carry over from an earlier test in the same
        // process.
        Input::Reset();
        engine.AddSystem(&inputSystem);
    }
    void TearDown() override {
        Input::Reset();
        // Tests rebind buttons and keys in static tables, so the defaults must come back or the
        // next test would start with these bindings.
        Gamepad::ResetButtonKeys();
        Keyboard::ResetKeys();
        Gamepad::deadZone = 0.25f;
    }
    // Handles the events in the order given, all before a single frame, so they count as happening
    // together. An empty list just steps a frame, which ends the previous frame's down and up
    // answers.
    void Send(std::initializer_list<SDL_Event> events) {
        for (const SDL_Event& e : events) sdl.HandleEvent(e);
        engine.Frame(kFrame);
    }

    Engine engine;
    InputSystem inputSystem;
    SdlInput sdl;
};

TEST_F(InputTest, KeysGoDownStayHeldAndComeUpAcrossFrames) {
    struct Frame {
        std::vector<SDL_Event> events;
        // The answers expected from GetKeyDown, GetKey and GetKeyUp once the row's frame has run.
        bool down, held, up;
    };
    // The rows are one continuous story, each starting from the key state the last one left, so
    // their order matters. In the last row J goes down and up before the frame: both changes are
    // reported although the key is not held.
    const std::vector<Frame> frames = {
        {{Key(SDLK_j, true)}, true, true, false},
        {{Key(SDLK_j, true, true)}, false, true, false},  // the keyboard's repeat is no new press
        {{}, false, true, false},
        {{Key(SDLK_j, false)}, false, false, true},
        {{}, false, false, false},
        {{Key(SDLK_j, true), Key(SDLK_j, false)}, true, false, true},  // a tap inside one frame
    };
    for (size_t i = 0; i < frames.size(); ++i) {
        for (const SDL_Event& e : frames[i].events) sdl.HandleEvent(e);
        engine.Frame(kFrame);
        EXPECT_EQ(Input::GetKeyDown(KeyCode::J), frames[i].down) << "frame " << i;
        EXPECT_EQ(Input::GetKey(KeyCode::J), frames[i].held) << "frame " << i;
        EXPECT_EQ(Input::GetKeyUp(KeyCode::J), frames[i].up) << "frame " << i;
    }
}

TEST_F(InputTest, SdlKeysMapOntoKeyCodes) {
    // Several SDL keys may share one code: both Enter keys give Return, and the phone's back key
    // gives Escape. A key without a counterpart, such as Caps Lock, gives None.
    const std::pair<SDL_Keycode, KeyCode> cases[] = {
        {SDLK_a, KeyCode::A},
        {SDLK_z, KeyCode::Z},
        {SDLK_0, KeyCode::Alpha0},
        {SDLK_9, KeyCode::Alpha9},
        {SDLK_SPACE, KeyCode::Space},
        {SDLK_RETURN, KeyCode::Return},
        {SDLK_KP_ENTER, KeyCode::Return},
        {SDLK_ESCAPE, KeyCode::Escape},
        {SDLK_AC_BACK, KeyCode::Escape},
        {SDLK_LEFT, KeyCode::LeftArrow},
        {SDLK_RIGHT, KeyCode::RightArrow},
        {SDLK_UP, KeyCode::UpArrow},
        {SDLK_DOWN, KeyCode::DownArrow},
        {SDLK_LSHIFT, KeyCode::LeftShift},
        {SDLK_RCTRL, KeyCode::RightControl},
        {SDLK_F1, KeyCode::F1},
        {SDLK_F12, KeyCode::F12},
        {SDLK_CAPSLOCK, KeyCode::None},
    };
    for (auto [sdlKey, key] : cases) EXPECT_EQ(SdlInput::KeyFromSdl(sdlKey), key) << SDL_GetKeyName(sdlKey);
}

TEST_F(InputTest, AxesFromArrowsAndWasd) {
    struct Case {
        std::vector<SDL_Keycode> held;
        float horizontal, vertical;
    };
    // Opposite directions cancel, even across the two sets (Left with D gives 0), and two keys for
    // one direction do not add up: Left with A gives -1, not -2.
    const Case cases[] = {
        {{}, 0, 0},
        {{SDLK_LEFT}, -1, 0},
        {{SDLK_RIGHT}, 1, 0},
        {{SDLK_a}, -1, 0},
        {{SDLK_d}, 1, 0},
        {{SDLK_UP}, 0, 1},
        {{SDLK_DOWN}, 0, -1},
        {{SDLK_w}, 0, 1},
        {{SDLK_s}, 0, -1},
        {{SDLK_LEFT, SDLK_RIGHT}, 0, 0},
        {{SDLK_a, SDLK_d, SDLK_w, SDLK_s}, 0, 0},
        {{SDLK_LEFT, SDLK_d}, 0, 0},
        {{SDLK_LEFT, SDLK_a, SDLK_UP}, -1, 1},
    };
    for (const Case& c : cases) {
        for (SDL_Keycode k : c.held) sdl.HandleEvent(Key(k, true));
        engine.Frame(kFrame);
        std::string keys;
        for (SDL_Keycode k : c.held) keys += std::string(SDL_GetKeyName(k)) + " ";
        EXPECT_EQ(Input::GetAxis("Horizontal"), c.horizontal) << keys;
        EXPECT_EQ(Input::GetAxis("Vertical"), c.vertical) << keys;
        // All cases share one engine, so the keys are let go and a frame is stepped, or they would
        // still count in the next case.
        for (SDL_Keycode k : c.held) sdl.HandleEvent(Key(k, false));
        engine.Frame(kFrame);
    }
}

TEST_F(InputTest, LeftStickDrivesTheAxesPastTheDeadZone) {
    struct Case {
        Sint16 x, y;
        float horizontal, vertical;
    };
    // Dead zone 0.25: travel 0.625 reads as half way.
    const Case cases[] = {
        {0, 0, 0, 0},      {8000, -8000, 0, 0},                     // inside the dead zone
        {32767, 0, 1, 0},  {-32768, 0, -1, 0},  {0, -32768, 0, 1},  // SDL's y grows downward
        {0, 32767, 0, -1}, {20479, 0, 0.5f, 0}, {-20479, 20479, -0.5f, -0.5f},
    };
    for (const Case& c : cases) {
        // Both axes are sent in every case, so nothing is left over from the case before and no
        // reset is needed.
        Send({Stick(SDL_CONTROLLER_AXIS_LEFTX, c.x), Stick(SDL_CONTROLLER_AXIS_LEFTY, c.y)});
        // A tolerance is needed because the raw integers only come close to the round fractions.
        EXPECT_NEAR(Input::GetAxis("Horizontal"), c.horizontal, 1e-3) << c.x << ", " << c.y;
        EXPECT_NEAR(Input::GetAxis("Vertical"), c.vertical, 1e-3) << c.x << ", " << c.y;
    }
}

TEST_F(InputTest, CentredStickHandsTheAxesBackToTheKeys) {
    // Stick and key pull in opposite directions; past the dead zone the stick wins outright,
    // giving 1 rather than a sum of 0.
    Send({Stick(SDL_CONTROLLER_AXIS_LEFTX, 32767), Key(SDLK_LEFT, true)});
    EXPECT_EQ(Input::GetAxis("Horizontal"), 1);
    // 3000 is about 0.09 of full travel, inside the dead zone, so the Left key still held since
    // the first frame takes over.
    Send({Stick(SDL_CONTROLLER_AXIS_LEFTX, 3000)});
    EXPECT_EQ(Input::GetAxis("Horizontal"), -1);
    Send({Stick(SDL_CONTROLLER_AXIS_RIGHTX, 32767)});  // the right stick moves nothing
    EXPECT_EQ(Input::GetAxis("Horizontal"), -1);
}

TEST_F(InputTest, GamepadButtonsPressKeysThroughTheTable) {
    const std::pair<SDL_GameControllerButton, KeyCode> defaults[] = {
        {SDL_CONTROLLER_BUTTON_A, KeyCode::J},
        {SDL_CONTROLLER_BUTTON_X, KeyCode::U},
        {SDL_CONTROLLER_BUTTON_Y, KeyCode::I},
        {SDL_CONTROLLER_BUTTON_B, KeyCode::O},
        {SDL_CONTROLLER_BUTTON_START, KeyCode::Escape},
        {SDL_CONTROLLER_BUTTON_DPAD_LEFT, KeyCode::LeftArrow},
        {SDL_CONTROLLER_BUTTON_DPAD_UP, KeyCode::UpArrow},
    };
    for (auto [button, key] : defaults) {
        // Press and release go in separate frames so that each is seen on its own.
        Send({Button(button, true)});
        EXPECT_TRUE(Input::GetKeyDown(key)) << KeyName(key);
        Send({Button(button, false)});
        EXPECT_TRUE(Input::GetKeyUp(key)) << KeyName(key);
    }
    Send({Button(SDL_CONTROLLER_BUTTON_DPAD_RIGHT, true)});
    EXPECT_EQ(Input::GetAxis("Horizontal"), 1) << "the d-pad moves like the arrow keys";
    Send({Button(SDL_CONTROLLER_BUTTON_DPAD_RIGHT, false)});

    Gamepad::SetButtonKey(GamepadButton::A, KeyCode::Space);
    Send({Button(SDL_CONTROLLER_BUTTON_A, true)});
    EXPECT_TRUE(Input::GetKey(KeyCode::Space));
    EXPECT_FALSE(Input::GetKey(KeyCode::J));
    // Changing the table while the button is held still lets go of the key it pressed.
    Gamepad::SetButtonKey(GamepadButton::A, KeyCode::K);
    // The release has to reach Space, the key pressed when the button went down, not K, which the
    // table names by now. Otherwise Space would stay held.
    Send({Button(SDL_CONTROLLER_BUTTON_A, false)});
    EXPECT_FALSE(Input::GetKey(KeyCode::Space));

    Send({Button(SDL_CONTROLLER_BUTTON_LEFTSHOULDER, true)});  // presses nothing by default
    // Also relies on every earlier press in this test having been let go, since a single key still
    // held would fail the loop.
    for (int k = 1; k < static_cast<int>(KeyCode::Count); ++k)
        EXPECT_FALSE(Input::GetKey(static_cast<KeyCode>(k))) << KeyName(static_cast<KeyCode>(k));
}

TEST_F(InputTest, PulledOutGamepadLetsGoOfItsKeysAndStick) {
    // Id 7 links the button, the stick and the removal below.
    Send({Button(SDL_CONTROLLER_BUTTON_A, true, 7), Stick(SDL_CONTROLLER_AXIS_LEFTX, -32768, 7)});
    EXPECT_TRUE(Input::GetKey(KeyCode::J));
    EXPECT_EQ(Input::GetAxis("Horizontal"), -1);
    // No button release or stick return is sent. The removal alone must bring J up and the axis
    // back to 0, or the player would keep running left with no pad attached.
    Send({PadEvent(SDL_CONTROLLERDEVICEREMOVED, 7)});
    EXPECT_TRUE(Input::GetKeyUp(KeyCode::J));
    EXPECT_EQ(Input::GetAxis("Horizontal"), 0);
    EXPECT_TRUE(Input::GetPadPulled());
}

TEST_F(InputTest, KeyboardKeysPressTheGamesKeysThroughTheTable) {
    // From here the physical K presses the game's J, while the physical J presses nothing.
    // Input::GetKey answers for the game's key and Input::GetDeviceKeyDown for the physical one.
    Keyboard::SetKeyOf(KeyCode::K, KeyCode::J);
    Keyboard::SetKeyOf(KeyCode::J, KeyCode::None);
    Send({Key(SDLK_k, true)});
    EXPECT_TRUE(Input::GetKeyDown(KeyCode::J));
    EXPECT_FALSE(Input::GetKey(KeyCode::K));
    EXPECT_EQ(Input::GetDeviceKeyDown(), KeyCode::K) << "a waiting screen sees the key itself";
    // Changing the table while the key is held still lets go of the key it pressed.
    Keyboard::SetKeyOf(KeyCode::K, KeyCode::U);
    // The table now sends K to U, yet J is what comes up, because J is what the press put down.
    Send({Key(SDLK_k, false)});
    EXPECT_TRUE(Input::GetKeyUp(KeyCode::J));
    // A key bound to None still shows up as a device key, so a screen waiting for a key can see
    // it.
    Send({Key(SDLK_j, true)});
    EXPECT_EQ(Input::GetDeviceKeyDown(), KeyCode::J);
    for (int k = 1; k < static_cast<int>(KeyCode::Count); ++k)
        EXPECT_FALSE(Input::GetKey(static_cast<KeyCode>(k)))
            << "J presses nothing now: " << KeyName(static_cast<KeyCode>(k));
    Send({});
    EXPECT_EQ(Input::GetDeviceKeyDown(), KeyCode::None) << "only the frame it went down";

    // The axes read the game's keys after the table, so L counts as the right arrow. The physical
    // J is still down here but adds nothing.
    Keyboard::SetKeyOf(KeyCode::L, KeyCode::RightArrow);
    Send({Key(SDLK_l, true)});
    EXPECT_EQ(Input::GetAxis("Horizontal"), 1) << "a key bound to an arrow moves like it";

    // Even with Escape unbound in the table, the back button gets through, although KeyFromSdl
    // gives it the same code.
    Keyboard::SetKeyOf(KeyCode::Escape, KeyCode::None);
    Send({Key(SDLK_AC_BACK, true)});
    EXPECT_TRUE(Input::GetKeyDown(KeyCode::Escape)) << "the phone's back button is always Escape";
}

TEST_F(InputTest, WhileCapturingKeysAndButtonsReachOnlyTheWaitingScreen) {
    // J goes down before the capture starts, so that its release can be checked during it.
    Send({Key(SDLK_j, true)});
    Input::capturing = true;
    // Pad button X presses U by default, so the key and the button aim at the same game key and
    // the check on U covers both paths.
    Send({Key(SDLK_u, true), Button(SDL_CONTROLLER_BUTTON_X, true)});
    EXPECT_EQ(Input::GetDeviceKeyDown(), KeyCode::U);
    EXPECT_EQ(Input::GetDeviceButtonDown(), GamepadButton::X);
    EXPECT_FALSE(Input::GetKey(KeyCode::U));
    Send({Key(SDLK_j, false)});
    EXPECT_TRUE(Input::GetKeyUp(KeyCode::J)) << "a key held before still comes up";
    // The flag is static, so it is cleared here. A failed EXPECT does not leave the test, so this
    // line is still reached.
    Input::capturing = false;
    Send({Key(SDLK_u, false), Button(SDL_CONTROLLER_BUTTON_X, false)});
    EXPECT_FALSE(Input::GetKeyUp(KeyCode::U)) << "what the capture took never went down";
}

TEST_F(InputTest, TriggersPressLikeButtonsFromHalfWay) {
    Gamepad::SetButtonKey(GamepadButton::RightTrigger, KeyCode::J);
    // 10000 is about 0.31 of full travel: past the 0.25 dead zone of the sticks but short of half
    // way, so it is no press yet. 20000, about 0.61, is one.
    Send({Stick(SDL_CONTROLLER_AXIS_TRIGGERRIGHT, 10000)});
    EXPECT_FALSE(Input::GetKey(KeyCode::J));
    Send({Stick(SDL_CONTROLLER_AXIS_TRIGGERRIGHT, 20000)});
    EXPECT_TRUE(Input::GetKeyDown(KeyCode::J));
    EXPECT_EQ(Input::GetDeviceButtonDown(), GamepadButton::RightTrigger);
    Send({Stick(SDL_CONTROLLER_AXIS_TRIGGERRIGHT, 30000)});
    EXPECT_FALSE(Input::GetKeyDown(KeyCode::J)) << "pulled further is no new press";
    Send({Stick(SDL_CONTROLLER_AXIS_TRIGGERRIGHT, 0)});
    EXPECT_TRUE(Input::GetKeyUp(KeyCode::J));
}

TEST_F(InputTest, PadsArePluggedAndPulledThroughTheInputLayer) {
    // Injected as the device layer reports them: plugged, pressing, pulled.
    Gamepad::Plug(5, "test pad");
    Gamepad::Press(5, GamepadButton::A, true);
    engine.Frame(kFrame);
    EXPECT_EQ(Gamepad::connectedCount(), 1);
    EXPECT_TRUE(Input::GetKey(KeyCode::J));
    EXPECT_FALSE(Input::GetPadPulled());
    // The button is never released by hand; pulling the pad is what brings J up.
    Gamepad::Pull(5);
    engine.Frame(kFrame);
    EXPECT_TRUE(Input::GetPadPulled());
    EXPECT_TRUE(Input::GetKeyUp(KeyCode::J));
    EXPECT_EQ(Gamepad::connectedCount(), 0);
    engine.Frame(kFrame);
    EXPECT_FALSE(Input::GetPadPulled()) << "only the frame it was pulled";
    // Pad 5 is already gone, so this second pull must not raise the pulled answer again.
    Gamepad::Pull(5);
    engine.Frame(kFrame);
    EXPECT_FALSE(Input::GetPadPulled()) << "a pad pulled twice is pulled once";
    EXPECT_EQ(ButtonFromName("righttrigger"), GamepadButton::RightTrigger);
    EXPECT_EQ(ButtonFromName(ButtonName(GamepadButton::DPadLeft)), GamepadButton::DPadLeft);
    // Count doubles as the answer for a name that belongs to no button.
    EXPECT_EQ(ButtonFromName("Z"), GamepadButton::Count);
}

TEST_F(InputTest, AVirtualPadIsFoundThroughSdlsMappingsWhenPluggedAndPulled) {
    ASSERT_EQ(SDL_InitSubSystem(SDL_INIT_GAMECONTROLLER), 0) << SDL_GetError();
    // Empties SDL's own event queue, then steps exactly one frame, so the down and up answers to
    // those events are still there for the checks that follow.
    auto pump = [this] {
        SDL_Event e;
        while (SDL_PollEvent(&e)) sdl.HandleEvent(e);
        engine.Frame(kFrame);
    };
    // Gives back a device index, or a negative number on failure. The index is not the instance id
    // that later events carry.
    const int device = SDL_JoystickAttachVirtual(SDL_JOYSTICK_TYPE_GAMECONTROLLER, SDL_CONTROLLER_AXIS_MAX,
                                                 SDL_CONTROLLER_BUTTON_MAX, 0);
    ASSERT_GE(device, 0) << SDL_GetError();
    EXPECT_TRUE(SDL_IsGameController(device)) << "SDL maps the virtual pad as a game controller";
    // Has to run before the joystick is looked up: handling the added event is what opens the pad.
    pump();
    EXPECT_EQ(Gamepad::connectedCount(), 1);
    // SDL finds only opened joysticks by instance id, so a result here also shows that the pad was
    // opened.
    SDL_Joystick* stick = SDL_JoystickFromInstanceID(SDL_JoystickGetDeviceInstanceID(device));
    ASSERT_NE(stick, nullptr);
    SDL_JoystickSetVirtualButton(stick, SDL_CONTROLLER_BUTTON_A, 1);
    // Setting the virtual button only stores its state; the update turns the change into events
    // for the pump to poll.
    SDL_JoystickUpdate();
    pump();
    EXPECT_TRUE(Input::GetKey(KeyCode::J)) << "A presses the attack key through the mapping";
    SDL_JoystickDetachVirtual(device);
    pump();
    EXPECT_TRUE(Input::GetPadPulled());
    EXPECT_TRUE(Input::GetKeyUp(KeyCode::J));
    EXPECT_EQ(Gamepad::connectedCount(), 0);
    SDL_QuitSubSystem(SDL_INIT_GAMECONTROLLER);
}

TEST_F(InputTest, PadMappingsFromAFileAreAddedAndAMissingFileAddsNothing) {
    ASSERT_EQ(SDL_InitSubSystem(SDL_INIT_GAMECONTROLLER), 0) << SDL_GetError();
    TempFolder folder;
    const std::string good = folder.Put("good.txt",
                                        "03000000aaaa0000bbbb000000000000,Test Pad,a:b0,b:b1,x:b2,y:b3,"
                                        "leftx:a0,lefty:a1,platform:Linux,\n");
    // The file holds a single mapping, and the log must say so with a count of 1.
    EXPECT_NE(CaptureLog([&] { SdlInput::AddPadMappings(good); }).find("1 from"), std::string::npos);
    // A missing file must stay silent, without even a warning in the log.
    EXPECT_EQ(CaptureLog([&] { SdlInput::AddPadMappings(folder.path() + "/missing.txt"); }), "");
    SDL_QuitSubSystem(SDL_INIT_GAMECONTROLLER);
}

TEST_F(InputTest, GamepadThatCannotOpenLogsOneLine) {
    // 42 is a device index with no pad behind it, so opening fails. The failure must cost one log
    // line and nothing more.
    EXPECT_EQ(LineCount(CaptureLog([&] { sdl.HandleEvent(PadEvent(SDL_CONTROLLERDEVICEADDED, 42)); })), 1);
}

TEST_F(InputTest, FirstTouchIsThePointerInWindowPixels) {
    sdl.SetWindowSize(800, 600);
    SDL_Event mouseCopy = Finger(SDL_FINGERDOWN, 9, 0.1f, 0.1f);
    mouseCopy.tfinger.touchId = SDL_MOUSE_TOUCHID;  // SDL's touch copy of the mouse
    Send({mouseCopy});
    EXPECT_FALSE(Input::GetPointer());

    // Finger 5 becomes the pointer and stays it until it lifts. Its fractions are scaled by the
    // window size: 0.5 * 800 = 400 and 0.25 * 600 = 150.
    Send({Finger(SDL_FINGERDOWN, 5, 0.5f, 0.25f)});
    EXPECT_TRUE(Input::GetPointerDown());
    EXPECT_EQ(Input::pointerPosition(), (Vector2{400, 150}));

    // A second finger neither moves nor lifts the pointer.
    Send({Finger(SDL_FINGERDOWN, 6, 0.9f, 0.9f), Finger(SDL_FINGERMOTION, 6, 0.8f, 0.8f),
          Finger(SDL_FINGERUP, 6, 0.8f, 0.8f)});
    EXPECT_TRUE(Input::GetPointer());
    EXPECT_FALSE(Input::GetPointerDown());
    EXPECT_EQ(Input::pointerPosition(), (Vector2{400, 150}));

    Send({Finger(SDL_FINGERMOTION, 5, 0.25f, 0.5f)});
    EXPECT_EQ(Input::pointerPosition(), (Vector2{200, 300}));
    Send({Finger(SDL_FINGERUP, 5, 0.25f, 0.5f)});
    EXPECT_TRUE(Input::GetPointerUp());
    EXPECT_FALSE(Input::GetPointer());

    // After the first finger lifts, the next touch is the pointer.
    Send({Finger(SDL_FINGERDOWN, 6, 1.0f, 1.0f)});
    EXPECT_TRUE(Input::GetPointerDown());
    // A touch at the far corner gives the full window size, not the last pixel's 799, 599.
    EXPECT_EQ(Input::pointerPosition(), (Vector2{800, 600}));
}

TEST_F(InputTest, ResizedWindowScalesTouches) {
    SDL_Event resize{};
    resize.type = SDL_WINDOWEVENT;
    resize.window.event = SDL_WINDOWEVENT_SIZE_CHANGED;
    resize.window.data1 = 1000;
    resize.window.data2 = 500;
    // The resize comes first in the same frame, and the touch already uses the new size: 0.5 *
    // 1000 = 500 and 0.5 * 500 = 250.
    Send({resize, Finger(SDL_FINGERDOWN, 1, 0.5f, 0.5f)});
    EXPECT_EQ(Input::pointerPosition(), (Vector2{500, 250}));
}

TEST_F(InputTest, LeftMouseButtonIsThePointer) {
    Send({Mouse(SDL_MOUSEBUTTONDOWN, 10, 20, SDL_BUTTON_RIGHT)});
    EXPECT_FALSE(Input::GetPointer());
    // Mouse events carry window pixels already, so 10, 20 arrives unscaled and no window size has
    // to be set first.
    Send({Mouse(SDL_MOUSEBUTTONDOWN, 10, 20)});
    EXPECT_TRUE(Input::GetPointerDown());
    EXPECT_EQ(Input::pointerPosition(), (Vector2{10, 20}));
    Send({Mouse(SDL_MOUSEMOTION, 30, 40)});
    EXPECT_EQ(Input::pointerPosition(), (Vector2{30, 40}));
    // SDL's mouse copies of touches are left to the touch events.
    Send({Mouse(SDL_MOUSEMOTION, 99, 99, 0, SDL_TOUCH_MOUSEID),
          Mouse(SDL_MOUSEBUTTONUP, 99, 99, SDL_BUTTON_LEFT, SDL_TOUCH_MOUSEID)});
    // Had the copied button release been taken, the pointer would be up by now.
    EXPECT_TRUE(Input::GetPointer());
    EXPECT_EQ(Input::pointerPosition(), (Vector2{30, 40}));
    Send({Mouse(SDL_MOUSEBUTTONUP, 31, 41)});
    EXPECT_TRUE(Input::GetPointerUp());
}

TEST_F(InputTest, LosingFocusLetsGoOfHeldKeys) {
    Send({Key(SDLK_RIGHT, true), Key(SDLK_j, true)});
    SDL_Event focus{};
    focus.type = SDL_WINDOWEVENT;
    focus.window.event = SDL_WINDOWEVENT_FOCUS_LOST;
    // No key release is sent, as the window may never receive one once the focus is elsewhere.
    // Losing focus must itself bring the held keys up, or the right arrow would keep the axis at
    // 1.
    Send({focus});
    EXPECT_FALSE(Input::GetKey(KeyCode::RightArrow));
    EXPECT_TRUE(Input::GetKeyUp(KeyCode::J));
    EXPECT_EQ(Input::GetAxis("Horizontal"), 0);
}
}  // namespace
