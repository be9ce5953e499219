/*
 * Checks sprite animation from its XML description to the frame on screen. Most tests build a
 * controller from a short text, hand it to an Animator on a scene object and push time through
 * Engine::Frame, which drives the AnimationSystem; they then compare the state, the normalised
 * time, the sprite and the calls that clip events made on a Listener. Others feed broken data and
 * count the log lines, or step the plain frame counter that needs no controller. Time::timeScale
 * and the captured stderr are shared by the whole process, so a test that changes them must put
 * them back.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <sstream>
#include <string>
#include <vector>

#include "engine/anim/AnimationSystem.h"
#include "engine/anim/Animator.h"
#include "engine/anim/AnimatorControllerLoader.h"
#include "engine/anim/FrameStep.h"
#include "engine/core/Component.h"
#include "engine/core/Engine.h"
#include "engine/core/Time.h"
#include "engine/render/SpriteRenderer.h"
#include "tests/engine/FrameSteps.h"
#include "tests/engine/ResourceTestSupport.h"

namespace {

// A power of two, so that step times and frame starts (clips at 8 fps) add up exactly.
constexpr float kStep = 1.0f / 16;

/// Records the calls by name that clip events make on its object, as "Name" or "Name(arg)".
class Listener : public Component {
public:
    // In the order the events fired, which the tests compare as a whole.
    std::vector<std::string> calls;
    /// Runs after each recorded call: lets a test answer an event the way game code would.
    std::function<void(const std::string&)> onCall;

    // Registers methods without arguments; an event reaches them only by its function name, so a
    // name used in a clip has to be listed here first.
    void Listen(const std::vector<std::string>& names) {
        // The name is captured by value because the lambda outlives both the loop variable and the
        // list passed in.
        for (const std::string& n : names) RegisterMethod(n, std::function<void()>([this, n] { Record(n); }));
    }
    // I, F and S take one int, float or string, so the recorded text shows which argument of the
    // event arrived and with what value.
    Listener() {
        RegisterMethod("I",
                       std::function<void(int)>([this](int v) { Record("I(" + std::to_string(v) + ")"); }));
        // A stream writes 0.5 as "0.5", where std::to_string would give "0.500000".
        RegisterMethod("F", std::function<void(float)>([this](float v) {
                           std::ostringstream s;
                           s << "F(" << v << ")";
                           Record(s.str());
                       }));
        RegisterMethod("S", std::function<void(const std::string&)>(
                                [this](const std::string& v) { Record("S(" + v + ")"); }));
    }

private:
    // The call is stored before onCall runs, so the record is complete even when the answer
    // switches state or destroys an object.
    void Record(const std::string& call) {
        calls.push_back(call);
        if (onCall) onCall(call);
    }
};

/// Four frames at 8 fps: half a second, an eighth of a second per frame.
std::string Clip(const std::string& name, bool loop, const std::string& events = "") {
    // Frame sprites are the clip name plus an index, a0 to a3 for clip "a", and the starts are 0,
    // 0.125, 0.25 and 0.375 s. The events text goes in after the frames.
    std::string out = "<Clip name=\"" + name + "\" fps=\"8\" loop=\"" + (loop ? "true" : "false") + "\">";
    for (int i = 0; i < 4; ++i) out += "<Frame sprite=\"" + name + std::to_string(i) + "\"/>";
    return out + events + "</Clip>";
}

// One object with a Listener and an Animator in a fresh engine for each test. A test calls Use to
// load a controller, then Run to pass time, then Now to look. The three pointers refer to things
// the engine's scene holds.
class AnimTest : public ::testing::Test {
protected:
    Engine engine;
    AnimationSystem animation;
    GameObject* go = nullptr;
    Listener* listener = nullptr;
    Animator* animator = nullptr;

    // The system has to be added before the first frame, since it is what moves the Animator on.
    void SetUp() override {
        engine.AddSystem(&animation);
        go = engine.scene().CreateObject("hero");
        listener = go->AddComponent<Listener>();
        listener->Listen({"A", "B", "Hit"});
        animator = go->AddComponent<Animator>();
    }

    // Loads the body under the name "test", which the log checks look for. No default state is
    // named, so playing begins in the first State of the body, and calling Use again starts over
    // with the new controller.
    void Use(const std::string& body) {
        auto controller = AnimatorControllerLoader::LoadFromText("<Animator>" + body + "</Animator>", "test");
        ASSERT_TRUE(controller);
        animator->SetController(controller);
    }
    // At the default step a clip frame lasts two steps and one pass of Clip() lasts eight.
    void Run(int frames, float dt = kStep) { RunFrames(engine, frames, dt); }
    AnimatorStateInfo Now() const {
        AnimatorStateInfo info = animator->GetCurrentAnimatorStateInfo(0);
        // The uncopied name and tag tell the same state, whenever a test looks.
        EXPECT_EQ(animator->currentStateName(), info.name);
        EXPECT_EQ(animator->currentStateTag(), info.tag);
        return info;
    }
};

// --- Events -------------------------------------------------------------------------------

struct EventCase {
    const char* name;
    std::string clip;
    // The length in seconds of each engine frame, in order; the first one already moves the clip
    // on from zero.
    std::vector<float> frames;
    std::vector<std::string> calls;
};

// Joins the fixture with a table row, so each row gets its own engine and listener.
class AnimEventTest : public AnimTest, public ::testing::WithParamInterface<EventCase> {};

// The state plays the clip "c" under test from its start, so the frame times in a row add up to
// the clip time.
TEST_P(AnimEventTest, FiresEachPassedFrameOnce) {
    const EventCase& c = GetParam();
    Use(c.clip + "<State name=\"S\" clip=\"c\"/>");
    for (float dt : c.frames) engine.Frame(dt);
    EXPECT_EQ(listener->calls, c.calls);
}

// An event fires when the clip time passes the start of its frame. In
// LongFrameFiresEachPassedEventOnceInOrder the second step goes from 0.0625 to 0.4625 s, over the
// starts at 0.125 and 0.25 s, and gives A then B although the file lists B first. Sixteen steps of
// a loop end at exactly 1 s, the start of the third pass, hence the third A. With a first frame of
// 0.5 s, 0.25 + 0.1875 s falls short of frame 1, and 0.25 + 0.25 s just reaches it.
INSTANTIATE_TEST_SUITE_P(
    Table, AnimEventTest,
    ::testing::Values(
        EventCase{"Frame0FiresOnEntryOnly",
                  Clip("c", false, "<Event frame=\"0\" function=\"A\"/>"),
                  {kStep, kStep, kStep},
                  {"A"}},
        EventCase{"LongFrameFiresEachPassedEventOnceInOrder",
                  Clip("c", false, "<Event frame=\"2\" function=\"B\"/><Event frame=\"1\" function=\"A\"/>"),
                  {kStep, 0.4f, 0.4f},
                  {"A", "B"}},
        EventCase{"EventOnLastFrameOfEndedClipFiresOnce",
                  Clip("c", false, "<Event frame=\"3\" function=\"A\"/>"),
                  {2.0f, 2.0f},
                  {"A"}},
        EventCase{"LoopingClipRefiresEveryPass",
                  Clip("c", true, "<Event frame=\"0\" function=\"A\"/><Event frame=\"2\" function=\"B\"/>"),
                  std::vector<float>(16, kStep),
                  {"A", "B", "A", "B", "A"}},
        EventCase{"LongFrameOverTwoLoopsFiresOncePerPass",
                  Clip("c", true, "<Event frame=\"2\" function=\"B\"/>"),
                  {kStep, 1.0f},
                  {"B", "B"}},
        EventCase{"ArgumentsInFileOrder",
                  Clip("c", false,
                       "<Event frame=\"0\" function=\"I\" int=\"5\"/><Event frame=\"0\" function=\"F\" "
                       "float=\"0.5\"/>"
                       "<Event frame=\"0\" function=\"S\" string=\"ouch\"/>"),
                  {kStep},
                  {"I(5)", "F(0.5)", "S(ouch)"}},
        EventCase{"PerFrameDurationNotYetReached",
                  "<Clip name=\"c\" fps=\"8\"><Frame sprite=\"x\" duration=\"0.5\"/><Frame sprite=\"y\"/>"
                  "<Event frame=\"1\" function=\"A\"/></Clip>",
                  {0.25f, 0.1875f},
                  {}},
        EventCase{"PerFrameDurationReached",
                  "<Clip name=\"c\" fps=\"8\"><Frame sprite=\"x\" duration=\"0.5\"/><Frame sprite=\"y\"/>"
                  "<Event frame=\"1\" function=\"A\"/></Clip>",
                  {0.25f, 0.25f},
                  {"A"}}),
    [](const auto& info) { return std::string(info.param.name); });

// Both events of "a" lie in one long step, but the first one's handler leaves the state, so the
// second belongs to a clip that no longer plays. SB's own entry event waits for the following
// step, because Play itself fires nothing.
TEST_F(AnimTest, EventThatSwitchesStateStopsTheOldClipsEvents) {
    Use(Clip("a", false, "<Event frame=\"1\" function=\"A\"/><Event frame=\"2\" function=\"B\"/>") +
        Clip("b", false, "<Event frame=\"0\" function=\"Hit\"/>") +
        "<State name=\"SA\" clip=\"a\"/><State name=\"SB\" clip=\"b\"/>");
    listener->onCall = [this](const std::string& call) {
        if (call == "A") animator->Play("SB");
    };
    Run(1, 0.3f);  // passes frames 1 and 2 of "a"
    EXPECT_TRUE(Now().IsName("SB"));
    EXPECT_EQ(listener->calls, (std::vector<std::string>{"A"}));
    Run(1);
    EXPECT_EQ(listener->calls, (std::vector<std::string>{"A", "Hit"}));
}

// --- Transitions --------------------------------------------------------------------------

struct ConditionCase {
    const char* name;
    const char* type;
    const char* condition;
    // The integer to set, or for a bool parameter zero for false and anything else for true.
    int value;
    bool taken;
};

// One row sets one parameter and tests one condition on it.
class AnimConditionTest : public AnimTest, public ::testing::WithParamInterface<ConditionCase> {};

// The transition has no exit time, so a single step decides it. Both states play the same clip;
// only the state's name tells them apart.
TEST_P(AnimConditionTest, SwitchesOnlyWhenTheConditionHolds) {
    const ConditionCase& c = GetParam();
    Use(std::string("<Parameter name=\"p\" type=\"") + c.type + "\"/>" + Clip("a", true) +
        "<State name=\"A\" clip=\"a\"/><State name=\"B\" clip=\"a\"/>"
        "<Transition from=\"A\" to=\"B\">" +
        c.condition + "</Transition>");
    // The setter has to match the declared type, since a call of the wrong type is logged and
    // changes nothing.
    if (std::string(c.type) == "int")
        animator->SetInteger("p", c.value);
    else
        animator->SetBool("p", c.value != 0);
    Run(1);
    EXPECT_EQ(Now().IsName("B"), c.taken);
}

// Each integer comparison is tried where it holds and where it does not. Greater and Less are
// strict, so 2 against 2 stays in A, and the threshold -2 shows that signed values are read.
INSTANTIATE_TEST_SUITE_P(
    Table, AnimConditionTest,
    ::testing::Values(
        ConditionCase{"GreaterAbove", "int", "<Greater parameter=\"p\" value=\"2\"/>", 3, true},
        ConditionCase{"GreaterEqual", "int", "<Greater parameter=\"p\" value=\"2\"/>", 2, false},
        ConditionCase{"LessBelow", "int", "<Less parameter=\"p\" value=\"2\"/>", 1, true},
        ConditionCase{"LessEqual", "int", "<Less parameter=\"p\" value=\"2\"/>", 2, false},
        ConditionCase{"EqualsSame", "int", "<Equals parameter=\"p\" value=\"-2\"/>", -2, true},
        ConditionCase{"EqualsOther", "int", "<Equals parameter=\"p\" value=\"2\"/>", 3, false},
        ConditionCase{"NotEqualOther", "int", "<NotEqual parameter=\"p\" value=\"2\"/>", 3, true},
        ConditionCase{"NotEqualSame", "int", "<NotEqual parameter=\"p\" value=\"2\"/>", 2, false},
        ConditionCase{"IfTrue", "bool", "<If parameter=\"p\"/>", 1, true},
        ConditionCase{"IfFalse", "bool", "<If parameter=\"p\"/>", 0, false},
        ConditionCase{"IfNotFalse", "bool", "<IfNot parameter=\"p\"/>", 0, true},
        ConditionCase{"IfNotTrue", "bool", "<IfNot parameter=\"p\"/>", 1, false}),
    [](const auto& info) { return std::string(info.param.name); });

// Conditions look at the parameters when the step runs, not when they are set, so a value
// overwritten before the step leaves no trace.
TEST_F(AnimTest, EveryStepSeesTheParametersAsTheyStandAfterAnyRunOfSettings) {
    // A leaves for B while p is above 2, B for C once it has played half its loop with the bool
    // up, and B goes back to A when p drops.
    Use("<Parameter name=\"p\" type=\"int\"/><Parameter name=\"b\" type=\"bool\"/>" + Clip("a", true) +
        "<State name=\"A\" clip=\"a\"/><State name=\"B\" clip=\"a\"/><State name=\"C\" clip=\"a\"/>"
        "<Transition from=\"A\" to=\"B\"><Greater parameter=\"p\" value=\"2\"/></Transition>"
        "<Transition from=\"B\" to=\"C\" exitTime=\"0.5\"><If parameter=\"b\"/></Transition>"
        "<Transition from=\"B\" to=\"A\"><Less parameter=\"p\" value=\"3\"/></Transition>");
    struct Step {
        std::vector<int> ps;  // set in this order before the step
        int b;                // -1 leaves the bool as it is
        const char* state;
    };
    // Steps last 0.1 s and a pass 0.5 s. Setting 5 then 1 leaves A alone; 1 then 5 moves to B. Row
    // 6 enters B anew at time zero, so row 8 stands at 0.4 of the loop, too early for the exit
    // time 0.5, and row 9 at 0.6 goes to C. Nothing leads out of C, so the last row stays there.
    const Step steps[] = {
        {{1}, -1, "A"}, {{}, -1, "A"},        {{5, 1}, -1, "A"}, {{1, 5}, -1, "B"},
        {{}, -1, "B"},  {{1}, -1, "A"},       {{5}, -1, "B"},    {{}, -1, "B"},
        {{}, 1, "B"},   {{5, 1, 5}, -1, "C"}, {{1}, -1, "C"},
    };
    for (size_t i = 0; i < std::size(steps); ++i) {
        for (int p : steps[i].ps) animator->SetInteger("p", p);
        if (steps[i].b >= 0) animator->SetBool("b", steps[i].b != 0);
        Run(1, 0.1f);
        EXPECT_TRUE(Now().IsName(steps[i].state)) << "step " << i << ": " << Now().name;
    }
}

// A trigger stays set until a transition takes it, and then it is spent: the move to B uses it up,
// so the equal condition from B to C does not hold in the three steps that follow.
TEST_F(AnimTest, TriggerIsConsumedByTheFirstTransitionThatTakesIt) {
    Use("<Parameter name=\"t\" type=\"trigger\"/>" + Clip("a", true) +
        "<State name=\"A\" clip=\"a\"/><State name=\"B\" clip=\"a\"/><State name=\"C\" clip=\"a\"/>"
        "<Transition from=\"A\" to=\"B\"><If parameter=\"t\"/></Transition>"
        "<Transition from=\"B\" to=\"C\"><If parameter=\"t\"/></Transition>");
    animator->SetTrigger("t");
    Run(1);
    EXPECT_TRUE(Now().IsName("B"));
    Run(3);
    EXPECT_TRUE(Now().IsName("B"));
    animator->SetTrigger("t");
    // Reset before any step has run, the trigger is as if it had never been set.
    animator->ResetTrigger("t");
    Run(1);
    EXPECT_TRUE(Now().IsName("B"));
    animator->SetTrigger("t");
    Run(1);
    EXPECT_TRUE(Now().IsName("C"));
}

// Both transitions wait for the same trigger and the one from A stands first in the file, so only
// the rank of the "*" source can bring Hurt.
TEST_F(AnimTest, AnyStateTransitionsAreCheckedFirst) {
    Use("<Parameter name=\"t\" type=\"trigger\"/>" + Clip("a", true) +
        "<State name=\"A\" clip=\"a\"/><State name=\"B\" clip=\"a\"/><State name=\"Hurt\" clip=\"a\"/>"
        "<Transition from=\"A\" to=\"B\"><If parameter=\"t\"/></Transition>"
        "<Transition from=\"*\" to=\"Hurt\"><If parameter=\"t\"/></Transition>");
    animator->SetTrigger("t");
    Run(1);
    EXPECT_TRUE(Now().IsName("Hurt"));
}

// The flag is extra text inside the Transition tag; hits counts the entries into Hurt through its
// event on frame 0.
struct SelfCase {
    const char* name;
    const char* flag;
    int hits;
    float normalizedTime;
};

class AnimSelfTest : public AnimTest, public ::testing::WithParamInterface<SelfCase> {};

// The first trigger enters Hurt at time zero and fires Hit. Two steps later a second trigger asks
// for the state that is already playing, and the row says whether it starts again.
TEST_P(AnimSelfTest, AnyStateIntoTheCurrentStateRestartsOnlyWhenAllowed) {
    const SelfCase& c = GetParam();
    Use(std::string("<Parameter name=\"hurt\" type=\"trigger\"/>") + Clip("a", true) +
        Clip("h", true, "<Event frame=\"0\" function=\"Hit\"/>") +
        "<State name=\"A\" clip=\"a\"/><State name=\"Hurt\" clip=\"h\"/>"
        "<Transition from=\"*\" to=\"Hurt\" " +
        c.flag + "><If parameter=\"hurt\"/></Transition>");
    animator->SetTrigger("hurt");
    Run(1);
    ASSERT_TRUE(Now().IsName("Hurt"));
    Run(2);
    animator->SetTrigger("hurt");
    Run(1);
    EXPECT_TRUE(Now().IsName("Hurt"));
    EXPECT_EQ(std::count(listener->calls.begin(), listener->calls.end(), "Hit"), c.hits);
    EXPECT_FLOAT_EQ(Now().normalizedTime, c.normalizedTime);
}

// Without the flag the clip simply plays on: three steps of 1/16 s over a length of 0.5 s give
// 0.375 and a single Hit. With it the third step restarts the clip, so the time is 0 and Hit has
// fired twice.
INSTANTIATE_TEST_SUITE_P(Table, AnimSelfTest,
                         ::testing::Values(SelfCase{"NotByDefault", "", 1, 3 * kStep / 0.5f},
                                           SelfCase{"WhenAllowed", "canTransitionToSelf=\"true\"", 2, 0}),
                         [](const auto& info) { return std::string(info.param.name); });

// One transition that needs both a trigger and an exit time, given in passes of the clip.
struct ExitCase {
    const char* name;
    bool loop;
    const char* exitTime;
    int triggerAt;  // step before which the trigger is set
    int switchAt;   // step after which the state is B; 8 steps make one pass of the clip
};

class AnimExitTest : public AnimTest, public ::testing::WithParamInterface<ExitCase> {};

// Steps one at a time to find the exact step of the switch. If none comes in 40 steps, switchedAt
// stays 0 and matches no row.
TEST_P(AnimExitTest, WaitsForTheExitTime) {
    const ExitCase& c = GetParam();
    Use("<Parameter name=\"t\" type=\"trigger\"/>" + Clip("a", c.loop) +
        "<State name=\"A\" clip=\"a\"/><State name=\"B\" clip=\"a\"/>"
        "<Transition from=\"A\" to=\"B\" exitTime=\"" +
        c.exitTime + "\"><If parameter=\"t\"/></Transition>");
    int switchedAt = 0;
    for (int step = 1; step <= 40 && !switchedAt; ++step) {
        if (step == c.triggerAt) animator->SetTrigger("t");
        Run(1);
        if (Now().IsName("B")) switchedAt = step;
    }
    EXPECT_EQ(switchedAt, c.switchAt);
}

// One step is 1/8 of a pass, so exit time 0.5 falls on step 4 and 1.5 on step 12. Below one, the
// exit time of a loop opens a window in each pass, from that fraction to the end: a trigger at
// step 7 (0.875) leaves at once, one at step 9 (1.125) waits until 1.5 at step 12. A clip that
// does not loop stays open after its exit time, so a trigger at step 6 also leaves at once.
INSTANTIATE_TEST_SUITE_P(Table, AnimExitTest,
                         ::testing::Values(ExitCase{"EndOfAClipThatStops", false, "1", 1, 8},
                                           ExitCase{"TriggerSetAfterTheExitTime", false, "0.5", 6, 6},
                                           ExitCase{"PastOneOnALoop", true, "1.5", 1, 12},
                                           ExitCase{"FractionOfTheFirstLoop", true, "0.5", 1, 4},
                                           ExitCase{"InsideTheWindowOfALoop", true, "0.5", 7, 7},
                                           ExitCase{"WaitsForTheWindowOfTheNextLoop", true, "0.5", 9, 12}),
                         [](const auto& info) { return std::string(info.param.name); });

// The step ends exactly where the second pass begins, at fraction 0. Looking only at the end of
// the step would miss the window, so the whole stretch that was passed has to count.
TEST_F(AnimTest, LongStepOverTheExitWindowOfALoopStillLeaves) {
    Use("<Parameter name=\"t\" type=\"trigger\"/>" + Clip("a", true) +
        "<State name=\"A\" clip=\"a\"/><State name=\"B\" clip=\"a\"/>"
        "<Transition from=\"A\" to=\"B\" exitTime=\"0.75\"><If parameter=\"t\"/></Transition>");
    Run(1);
    animator->SetTrigger("t");
    Run(1, 0.4375f);  // from 0.125 to exactly 1: over the window [0.75, 1) of the first loop
    EXPECT_TRUE(Now().IsName("B"));
}

// With no condition the exit time alone decides: seven steps reach 0.875 of the clip and the
// eighth reaches 1.
TEST_F(AnimTest, TransitionWithoutConditionsLeavesAtItsExitTime) {
    Use(Clip("a", false) + Clip("b", true, "<Event frame=\"0\" function=\"B\"/>") +
        "<State name=\"A\" clip=\"a\"/><State name=\"B\" clip=\"b\"/>"
        "<Transition from=\"A\" to=\"B\" exitTime=\"1\"/>");
    Run(7);
    EXPECT_TRUE(Now().IsName("A"));
    EXPECT_TRUE(listener->calls.empty());
    Run(1);
    EXPECT_TRUE(Now().IsName("B"));
    EXPECT_EQ(listener->calls, (std::vector<std::string>{"B"}));  // entry events fire in the switching step
}

// A clip that ends inside a step has played on for the rest of it: the next state starts that far
// in and fires what it passed, so a chain of clips lasts as long at any frame rate.
TEST_F(AnimTest, LeavingAtTheExitTimeCarriesTheRestOfTheStepIntoTheNextState) {
    for (const float dt : {kStep, 0.25f, 0.375f}) {
        SCOPED_TRACE(dt);
        Use(Clip("a", false) +
            Clip("b", false, "<Event frame=\"0\" function=\"B\"/><Event frame=\"1\" function=\"Hit\"/>") +
            "<State name=\"A\" clip=\"a\"/><State name=\"B\" clip=\"b\"/>"
            "<Transition from=\"A\" to=\"B\" exitTime=\"1\"/>");
        // The loop reuses one animator and one listener, so the calls of the previous step length
        // have to go first.
        listener->calls.clear();
        // Gives 12, 3 and 2 steps; the added 0.5 rounds to the nearest count before the cast cuts
        // off the fraction. At 0.375 s the second step ends 0.25 s past the end of A, so B stands
        // at 0.25 / 0.5 = 0.5 and has passed its frames 0 and 1.
        Run(static_cast<int>(0.75f / dt + 0.5f), dt);  // half a second of A, then a quarter of B
        EXPECT_TRUE(Now().IsName("B"));
        EXPECT_FLOAT_EQ(Now().normalizedTime, 0.5f);
        EXPECT_EQ(listener->calls, (std::vector<std::string>{"B", "Hit"}));
    }
}

// --- Time -----------------------------------------------------------------------------------

struct TimeCase {
    // The two speeds multiply the time that passes, but only the state's speed alters the reported
    // length.
    const char* name;
    bool loop;
    const char* stateSpeed;
    float animatorSpeed;
    float normalizedTime;  // after 12 steps, 0.75 s
    float length;
    const char* sprite;
};

// Each row plays a single state with no way out, so its time just grows.
class AnimTimeTest : public AnimTest, public ::testing::WithParamInterface<TimeCase> {};

// Normalised time counts passes and is not wrapped or capped, while the sprite does wrap on a loop
// and holds the last frame otherwise.
TEST_P(AnimTimeTest, NormalizedTimeAndFrame) {
    const TimeCase& c = GetParam();
    Use(Clip("a", c.loop) + "<State name=\"A\" clip=\"a\" speed=\"" + c.stateSpeed + "\"/>");
    animator->speed = c.animatorSpeed;
    Run(12);
    EXPECT_FLOAT_EQ(Now().normalizedTime, c.normalizedTime);
    EXPECT_FLOAT_EQ(Now().length, c.length);
    EXPECT_EQ(animator->currentSprite(), c.sprite);
}

INSTANTIATE_TEST_SUITE_P(Table, AnimTimeTest,
                         ::testing::Values(TimeCase{"GrowsPastOneOnLoops", true, "1", 1, 1.5f, 0.5f, "a2"},
                                           TimeCase{"GrowsPastOneAfterTheEnd", false, "1", 1, 1.5f, 0.5f,
                                                    "a3"},
                                           TimeCase{"StateSpeed", true, "2", 1, 3.0f, 0.25f, "a0"},
                                           TimeCase{"AnimatorSpeed", true, "1", 0.5f, 0.75f, 0.5f, "a3"},
                                           TimeCase{"AnimatorSpeedZeroHolds", true, "1", 0, 0, 0.5f, "a0"}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(AnimClipTest, AFrameHintNeverChangesTheFrameFound) {
    // A zero-length frame (b) and frames of unequal length; times before, on and between the starts.
    const AnimationClip clip("c", {"a", "b", "c", "d"}, {0.25, 0.0, 0.5, 0.125}, true);
    const struct {
        double seconds;
        int frame;
    } cases[] = {{-0.1, 0}, {0, 0}, {0.2, 0}, {0.25, 2}, {0.5, 2}, {0.75, 3}, {0.8, 3}, {0.875, 3}, {5, 3}};
    // The hints run from one below the first index to one past the last, so out-of-range hints are
    // covered too.
    for (const auto& c : cases)
        for (int hint = -1; hint <= clip.frameCount(); ++hint)
            EXPECT_EQ(clip.FrameAt(c.seconds, hint), c.frame) << c.seconds << " s, hint " << hint;
}

// Ten steps would normally carry the clip past frame 1 and take the transition, so standing still
// on all three counts is due to the scale.
TEST_F(AnimTest, TimeScaleZeroFreezesTimeEventsAndTransitions) {
    Use("<Parameter name=\"t\" type=\"trigger\"/>" + Clip("a", true, "<Event frame=\"1\" function=\"A\"/>") +
        "<State name=\"A\" clip=\"a\"/><State name=\"B\" clip=\"a\"/>"
        "<Transition from=\"A\" to=\"B\"><If parameter=\"t\"/></Transition>");
    Run(1);
    const float before = Now().normalizedTime;
    Time::timeScale = 0;
    animator->SetTrigger("t");
    Run(10);
    EXPECT_TRUE(Now().IsName("A"));
    EXPECT_FLOAT_EQ(Now().normalizedTime, before);
    EXPECT_TRUE(listener->calls.empty());
    // The scale is global to the process; left at zero it would freeze the tests that run after
    // this one. The trigger set during the freeze is still there and is taken in the first step
    // with time.
    Time::timeScale = 1;
    Run(1);
    EXPECT_TRUE(Now().IsName("B"));
}

// The callback is set before the controller, so the first sprite is reported too. Eight half-frame
// steps give five reports, the last being a0 again as the loop comes round.
TEST_F(AnimTest, ReportsEachNewSpriteOnce) {
    std::vector<std::string> shown;
    animator->onFrame = [&shown](const std::string& sprite) { shown.push_back(sprite); };
    Use(Clip("a", true) + "<State name=\"A\" clip=\"a\"/>");
    Run(8);
    EXPECT_EQ(shown, (std::vector<std::string>{"a0", "a1", "a2", "a3", "a0"}));
    EXPECT_EQ(animator->currentSprite(), "a0");
}

// --- Playback control -------------------------------------------------------------------------

TEST_F(AnimTest, PlaySwitchesAtOnceAndFiresEntryEventsOnTheNextStep) {
    Use(Clip("a", true) + Clip("b", true, "<Event frame=\"0\" function=\"B\"/>") +
        "<State name=\"A\" clip=\"a\" tag=\"walk\"/><State name=\"B\" clip=\"b\" tag=\"skill\"/>");
    Run(3);
    // The state, tag and time change inside the call, without a step.
    animator->Play("B");
    EXPECT_TRUE(Now().IsName("B"));
    EXPECT_TRUE(Now().IsTag("skill"));
    EXPECT_EQ(Now().normalizedTime, 0);
    EXPECT_TRUE(listener->calls.empty());
    Run(1);
    EXPECT_EQ(listener->calls, (std::vector<std::string>{"B"}));

    // An unknown name is logged and leaves the current state playing.
    testing::internal::CaptureStderr();
    animator->Play("Nowhere");
    EXPECT_NE(testing::internal::GetCapturedStderr().find("no state 'Nowhere'"), std::string::npos);
    EXPECT_TRUE(Now().IsName("B"));
    // A switch has no blending phase, so there is no next state to report.
    EXPECT_TRUE(animator->GetNextAnimatorStateInfo(0).name.empty());
    EXPECT_FALSE(animator->IsInTransition(0));
}

// Neither a switched-off object nor a switched-off component gains time, and on return the clip
// goes on from where it stopped: two steps give 0.25, and one more gives 0.375.
TEST_F(AnimTest, OnlyEnabledAnimatorsOnActiveObjectsAdvance) {
    Use(Clip("a", true) + "<State name=\"A\" clip=\"a\"/>");
    Run(2);
    go->SetActive(false);
    Run(4);
    EXPECT_FLOAT_EQ(Now().normalizedTime, 2 * kStep / 0.5f);
    go->SetActive(true);
    animator->SetEnabled(false);
    Run(4);
    EXPECT_FLOAT_EQ(Now().normalizedTime, 2 * kStep / 0.5f);
    animator->SetEnabled(true);
    Run(1);
    EXPECT_FLOAT_EQ(Now().normalizedTime, 3 * kStep / 0.5f);
}

TEST_F(AnimTest, DestroyingAnAnimatedObjectFromItsOwnEventIsSafe) {
    auto* other = engine.scene().CreateObject("other");
    auto* otherAnimator = other->AddComponent<Animator>();
    Use(Clip("a", true, "<Event frame=\"1\" function=\"A\"/>") + "<State name=\"A\" clip=\"a\"/>");
    // The second animator borrows the controller that the first one keeps alive; the empty deleter
    // stops this extra pointer from freeing it a second time.
    otherAnimator->SetController(
        std::shared_ptr<const AnimatorController>(animator->controller(), [](auto*) {}));
    // The event fires on the first object while the system is still going through its animators,
    // so the other one is switched off and destroyed in the middle of that pass.
    listener->onCall = [&](const std::string&) {
        other->SetActive(false);
        engine.scene().Destroy(other);
    };
    Run(3);
    EXPECT_EQ(engine.scene().Find("other"), nullptr);
    Run(3);
    // Six steps reach 0.375 s; frame 1 of the next pass would come only at 0.625 s, so one call is
    // right.
    EXPECT_EQ(listener->calls.size(), 1u);
}

// Defaults from the file hold until something is set. Misuse is reported once for a name, which
// keeps a call made on each frame from filling the log.
TEST_F(AnimTest, ParameterMisuseLogsOncePerName) {
    Use("<Parameter name=\"run\" type=\"bool\" default=\"true\"/><Parameter name=\"atk\" type=\"int\" "
        "default=\"2\"/>" +
        Clip("a", true) + "<State name=\"A\" clip=\"a\"/>");
    EXPECT_TRUE(animator->GetBool("run"));
    EXPECT_EQ(animator->GetInteger("atk"), 2);
    testing::internal::CaptureStderr();
    animator->SetBool("walk", true);
    animator->SetBool("walk", true);
    animator->SetInteger("run", 1);
    const std::string log = testing::internal::GetCapturedStderr();
    // Two lines: one for the unknown "walk", though it was set twice, and one for setting the bool
    // "run" as an integer.
    EXPECT_EQ(std::count(log.begin(), log.end(), '\n'), 2) << log;
    EXPECT_NE(log.find("no parameter 'walk' in test"), std::string::npos) << log;
    EXPECT_NE(log.find("'run' in test is a bool, not a int"), std::string::npos) << log;
    EXPECT_TRUE(animator->GetBool("run"));
}

// An AnimatorParameterId turns a name into a number that is the same for every id made from that
// name. The number is independent of the controller, so each controller has to map it to its own
// parameter.
TEST_F(AnimTest, NumberedNamesFindTheirParameterInEachControllerAndLogAsNames) {
    const AnimatorParameterId run("run");
    const AnimatorParameterId atk("atk");
    EXPECT_EQ(AnimatorParameterId("run").number(), run.number());
    Use("<Parameter name=\"run\" type=\"bool\"/><Parameter name=\"atk\" type=\"int\"/>" + Clip("a", true) +
        "<State name=\"A\" clip=\"a\"/>");
    animator->SetBool(run, true);
    animator->SetInteger(atk, 3);
    EXPECT_TRUE(animator->GetBool("run"));
    EXPECT_EQ(animator->GetInteger(atk), 3);
    // Another controller, its parameters elsewhere and one missing: each number finds it anew.
    Use("<Parameter name=\"atk\" type=\"int\"/><Parameter name=\"skill\" type=\"trigger\"/>" +
        Clip("a", true) + "<State name=\"A\" clip=\"a\"/>");
    // The new controller begins with its own default; the 3 set under the old one does not carry
    // over.
    EXPECT_EQ(animator->GetInteger(atk), 0);
    animator->SetInteger(atk, 2);
    EXPECT_EQ(animator->GetInteger("atk"), 2);
    testing::internal::CaptureStderr();
    animator->SetBool(run, true);
    animator->SetBool(run, true);
    // Triggering an integer parameter is refused: it is logged by name and the value 2 stays.
    animator->SetTrigger(atk);
    const std::string log = testing::internal::GetCapturedStderr();
    EXPECT_EQ(std::count(log.begin(), log.end(), '\n'), 2) << log;
    EXPECT_NE(log.find("no parameter 'run' in test"), std::string::npos) << log;
    EXPECT_NE(log.find("'atk' in test is a int, not a trigger"), std::string::npos) << log;
    EXPECT_EQ(animator->GetInteger(atk), 2);
}

// --- Data files -------------------------------------------------------------------------------

struct BadCase {
    const char* name;
    std::string extra;
    const char* log;
    std::function<void(const AnimatorController&)> check;
};

class AnimBadDataTest : public ::testing::TestWithParam<BadCase> {};

// The base text is valid, so the single log line has to come from the extra piece. The controller
// must still load: one bad part costs only that part or its faulty value.
TEST_P(AnimBadDataTest, LogsOneLineAndSkipsThePiece) {
    const BadCase& c = GetParam();
    const std::string base = "<Parameter name=\"b\" type=\"bool\"/><Parameter name=\"n\" type=\"int\"/>" +
                             Clip("a", true) + "<State name=\"A\" clip=\"a\"/><State name=\"B\" clip=\"a\"/>";
    testing::internal::CaptureStderr();
    auto controller = AnimatorControllerLoader::LoadFromText(
        "<Animator default=\"A\">" + base + c.extra + "</Animator>", "Anim/bad");
    const std::string log = testing::internal::GetCapturedStderr();
    ASSERT_TRUE(controller);
    EXPECT_EQ(LineCount(log), 1) << log;
    EXPECT_NE(log.find(c.log), std::string::npos) << log;
    c.check(*controller);
}

// For rows whose only transition is the faulty one; the base text has none.
auto NoTransition = [](const AnimatorController& c) { EXPECT_TRUE(c.transitions.empty()); };

// The base holds one clip, two parameters and two states, so an added piece that is kept is
// clips[1], parameters[2] or states[2]. A bad value falls back to its default, as in BadFrameRate,
// where one frame at the default 12 fps lasts 1/12 s. A bad reference, event or duplicate is
// dropped instead, except that a state with an unknown clip stays, with clip index -1.
INSTANTIATE_TEST_SUITE_P(
    Table, AnimBadDataTest,
    ::testing::Values(
        BadCase{"UnknownParameterInCondition",
                "<Transition from=\"A\" to=\"B\"><If parameter=\"nope\"/></Transition>",
                "Anim/bad: <If parameter=\"nope\">: no parameter 'nope'; transition skipped", NoTransition},
        BadCase{"MissingState", "<Transition from=\"A\" to=\"Z\"/>",
                "Anim/bad: <Transition from=\"A\" to=\"Z\">: no state 'Z'; transition skipped", NoTransition},
        BadCase{"ConditionOfAnotherType",
                "<Transition from=\"A\" to=\"B\"><Greater parameter=\"b\" value=\"1\"/></Transition>",
                "does not apply to the bool 'b'; transition skipped", NoTransition},
        BadCase{"BadThreshold",
                "<Transition from=\"A\" to=\"B\"><Equals parameter=\"n\" value=\"two\"/></Transition>",
                "<Equals parameter=\"n\" value=\"two\">: value is not an integer; transition skipped",
                NoTransition},
        BadCase{"BadExitTime", "<Transition from=\"A\" to=\"B\" exitTime=\"soon\"/>",
                "exitTime is not a number", NoTransition},
        BadCase{"BadFrameRate", "<Clip name=\"c\" fps=\"fast\"><Frame sprite=\"c0\"/></Clip>",
                "<Clip name=\"c\" fps=\"fast\">: fps is not a number; using the default",
                [](const AnimatorController& c) { EXPECT_DOUBLE_EQ(c.clips[1].length(), 1.0 / 12); }},
        BadCase{"EventPastTheLastFrame",
                "<Clip name=\"c\"><Frame sprite=\"c0\"/><Event frame=\"4\" function=\"X\"/></Clip>",
                "<Event frame=\"4\" function=\"X\">: frame must be a frame number from 0 to 0; event skipped",
                [](const AnimatorController& c) { EXPECT_TRUE(c.clips[1].events().empty()); }},
        BadCase{
            "BadEventArgument",
            "<Clip name=\"c\"><Frame sprite=\"c0\"/><Event frame=\"0\" function=\"X\" int=\"1.5\"/></Clip>",
            "int is not an integer; event skipped",
            [](const AnimatorController& c) { EXPECT_TRUE(c.clips[1].events().empty()); }},
        BadCase{"BadBoolDefault", "<Parameter name=\"d\" type=\"bool\" default=\"yes\"/>",
                "default is not true or false; using the default",
                [](const AnimatorController& c) { EXPECT_EQ(c.parameters[2].defaultValue, 0); }},
        BadCase{"UnknownClip", "<State name=\"C\" clip=\"zz\"/>", "no clip 'zz'; the state shows nothing",
                [](const AnimatorController& c) { EXPECT_EQ(c.states[2].clip, -1); }},
        BadCase{"NegativeSpeed", "<State name=\"C\" clip=\"a\" speed=\"-1\"/>", "speed must not be negative",
                [](const AnimatorController& c) { EXPECT_EQ(c.states[2].speed, 1); }},
        BadCase{"DuplicateState", "<State name=\"A\" clip=\"a\" tag=\"x\"/>",
                "a second state of that name; skipped",
                [](const AnimatorController& c) { EXPECT_EQ(c.states.size(), 2u); }}),
    [](const auto& info) { return std::string(info.param.name); });

// Text from which no controller at all can be made, unlike the faults that cost only one piece.
struct UnusableCase {
    const char* name;
    const char* text;
    const char* log;
};

class AnimUnusableTest : public ::testing::TestWithParam<UnusableCase> {};

// The loader answers with a null pointer, and the test hands it on: an Animator given no
// controller must get through a frame and a trigger, and report empty names.
TEST_P(AnimUnusableTest, GivesNoControllerAndTheAnimatorStaysIdle) {
    const UnusableCase& c = GetParam();
    testing::internal::CaptureStderr();
    auto controller = AnimatorControllerLoader::LoadFromText(c.text, "Anim/broken");
    const std::string log = testing::internal::GetCapturedStderr();
    EXPECT_FALSE(controller);
    EXPECT_NE(log.find(c.log), std::string::npos) << log;

    Engine engine;
    AnimationSystem animation;
    engine.AddSystem(&animation);
    auto* animator = engine.scene().CreateObject("x")->AddComponent<Animator>();
    animator->SetController(controller);
    // Whatever these two calls log is caught and dropped, since only the state afterwards matters
    // here.
    testing::internal::CaptureStderr();
    engine.Frame(kStep);
    animator->SetTrigger("t");
    testing::internal::GetCapturedStderr();
    EXPECT_TRUE(animator->GetCurrentAnimatorStateInfo(0).name.empty());
    EXPECT_TRUE(animator->currentStateName().empty());
    EXPECT_TRUE(animator->currentStateTag().empty());
    EXPECT_TRUE(animator->currentSprite().empty());
}

// The three ways to fail: text that does not parse, another root element, and an animator without
// a single state.
INSTANTIATE_TEST_SUITE_P(
    Table, AnimUnusableTest,
    ::testing::Values(UnusableCase{"NotXml", "<Animator><State", "Anim/broken: not valid XML"},
                      UnusableCase{"WrongRoot", "<Machine/>", "the root element is <Machine>"},
                      UnusableCase{"NoState", "<Animator><Parameter name=\"p\" type=\"int\"/></Animator>",
                                   "Anim/broken: no state"}),
    [](const auto& info) { return std::string(info.param.name); });

// The log line has to name the path, or nobody could tell which file was absent.
TEST(AnimLoadTest, MissingFileGivesNoControllerAndOneLine) {
    testing::internal::CaptureStderr();
    EXPECT_FALSE(AnimatorControllerLoader::Load("Anim/nobody"));
    const std::string log = testing::internal::GetCapturedStderr();
    EXPECT_EQ(LineCount(log), 1) << log;
    EXPECT_NE(log.find("Anim/nobody"), std::string::npos) << log;
}

// Plays a controller file from the resources rather than inline text, with the listener acting as
// the game code that answers its events.
TEST(AnimExampleTest, LoadsCleanlyAndPlaysItsComboAndFlinch) {
    testing::internal::CaptureStderr();
    auto controller = AnimatorControllerLoader::Load("Anim/example");
    EXPECT_EQ(testing::internal::GetCapturedStderr(), "");
    ASSERT_TRUE(controller);

    Engine engine;
    AnimationSystem animation;
    engine.AddSystem(&animation);
    GameObject* hero = engine.scene().CreateObject("hero");
    auto* listener = hero->AddComponent<Listener>();
    listener->Listen({"Event_Atk0", "Event_Atk1_0", "Event_Atk1", "Event_Atk2", "Event_Atk2_0", "CanNextAtk",
                      "ResetAtk", "PlayStepSound"});
    auto* animator = hero->AddComponent<Animator>();
    animator->SetController(controller);
    // The player presses again as soon as each window opens.
    listener->onCall = [animator](const std::string& call) {
        const int atk = animator->GetInteger("atk");
        // Raises atk by one in each window up to 3, so the combo goes on to its third blow and no
        // further.
        if (call == "CanNextAtk" && atk < 3) animator->SetInteger("atk", atk + 1);
        // Clearing atk lets the animator come to rest in idle; the test sets it to 1 only once.
        if (call == "ResetAtk") animator->SetInteger("atk", 0);
    };
    auto now = [animator] { return animator->GetCurrentAnimatorStateInfo(0); };
    // Passes time in steps of 1/60 s, so a short run such as 0.05 s is only a few frames, enough
    // for a transition to be taken.
    auto runFor = [&engine](float seconds) {
        for (float t = 0; t < seconds; t += 1.0f / 60) engine.Frame(1.0f / 60);
    };

    EXPECT_TRUE(now().IsName("idle"));
    animator->SetInteger("atk", 1);
    runFor(0.05f);
    EXPECT_TRUE(now().IsName("atk0"));
    EXPECT_TRUE(now().IsTag("attack"));
    runFor(1.5f);
    EXPECT_TRUE(now().IsName("idle"));
    // The first CanNextAtk raises atk to 2 and brings the Atk1 events, the second raises it to 3
    // and brings the Atk2 events. There is no third window, and ResetAtk ends the chain.
    EXPECT_EQ(listener->calls,
              (std::vector<std::string>{"Event_Atk0", "CanNextAtk", "Event_Atk1_0", "Event_Atk1",
                                        "CanNextAtk", "Event_Atk2", "Event_Atk2_0", "ResetAtk"}));

    listener->calls.clear();
    animator->SetBool("run", true);
    runFor(0.05f);
    EXPECT_TRUE(now().IsName("Run"));
    EXPECT_EQ(listener->calls, (std::vector<std::string>{"PlayStepSound"}));
    animator->SetTrigger("hurt");
    runFor(0.05f);
    EXPECT_TRUE(now().IsName("hurt"));
    runFor(0.3f);
    EXPECT_TRUE(now().IsName("Run"));  // back through idle, still running
}

// --- Sprite sequences --------------------------------------------------------------------------

struct StepCase {
    const char* name;
    float step;  // seconds per call, at 8 frames a second over 3 frames
    int calls;
    std::vector<int32_t> shown;  // the index after each call
};

class FrameStepTest : public ::testing::TestWithParam<StepCase> {};

// The timer and index belong to the caller and carry over between calls, so the loop plays the
// part of a component that steps its own sequence.
TEST_P(FrameStepTest, MovesOneFramePerFrameTimeAndWraps) {
    const StepCase& c = GetParam();
    float timer = 0;
    int32_t index = 0;
    std::vector<int32_t> shown;
    for (int i = 0; i < c.calls; ++i) {
        AdvanceFrame(timer, index, 3, c.step, 8);
        shown.push_back(index);
    }
    EXPECT_EQ(shown, c.shown);
}

// Two calls of 1/16 s add up to exactly one frame time and still show frame 0; the third call
// moves on. At 0.3 s more than two frame times pass in each call, yet the index goes 1, 2, 0, 1.
INSTANTIATE_TEST_SUITE_P(
    Table, FrameStepTest,
    ::testing::Values(StepCase{"TwoStepsPerFrameThenBackToTheFirst", kStep, 7, {0, 0, 1, 1, 2, 2, 0}},
                      // A long step still moves one frame: the players step on every physics step.
                      StepCase{"ALongStepMovesOneFrame", 0.3f, 4, {1, 2, 0, 1}},
                      StepCase{"NoTimeHoldsTheFrame", 0, 3, {0, 0, 0}}),
    [](const auto& info) { return std::string(info.param.name); });

// Index 7 of 3 frames can be left over from a longer sequence. It is put right even in a call
// where no time passes.
TEST(FrameStep, AnIndexOutsideTheFramesStartsOver) {
    float timer = 0;
    int32_t index = 7;
    AdvanceFrame(timer, index, 3, 0, 8);
    EXPECT_EQ(index, 0);
}

// The caller keeps the warned flag, so each sequence reports once for itself. A playable sequence
// leaves the flag alone; the missing frames then log a line, and the zero speed after it stays
// silent.
TEST(FrameStep, ASequenceWithoutFramesOrSpeedSaysSoOnce) {
    bool warned = false;
    EXPECT_TRUE(SequencePlayable(3, 8, warned, "spark"));
    const std::string log = CaptureLog([&] {
        EXPECT_FALSE(SequencePlayable(0, 8, warned, "spark"));
        EXPECT_FALSE(SequencePlayable(3, 0, warned, "spark"));
    });
    EXPECT_NE(log.find("spark"), std::string::npos) << log;
    EXPECT_EQ(LineCount(log), 1) << log;
}

}  // namespace

namespace {

// Sprite names from the clip replace only the texture of the renderer's sprite. The pivot and the
// pixels per unit come from the sprite set beforehand, so an actor does not jump or change size
// when it starts to animate.
TEST(AnimatorOnRenderer, FramesShowOnTheSpriteRendererKeepingItsPivot) {
    Engine engine;
    AnimationSystem system;
    engine.AddSystem(&system);
    auto controller = AnimatorControllerLoader::LoadFromText(R"(
        <Animator default="walk">
          <Clip name="walk" fps="10"><Frame sprite="Sprites/a"/><Frame sprite="Sprites/b"/></Clip>
          <State name="walk" clip="walk" loop="true"/>
        </Animator>)",
                                                             "test");
    ASSERT_TRUE(controller);
    GameObject* actor = engine.scene().CreateObject("actor");
    auto* renderer = actor->AddComponent<SpriteRenderer>();
    renderer->sprite = Sprite::Create("Sprites/start", {0.5f, 0}, 50);
    actor->AddComponent<Animator>()->SetController(controller);
    engine.Frame(0.01f);
    ASSERT_TRUE(renderer->sprite);
    EXPECT_EQ(renderer->sprite->texture, "Sprites/a");
    EXPECT_EQ(renderer->sprite->pivot, (Vector2{0.5f, 0}));
    EXPECT_EQ(renderer->sprite->pixelsPerUnit, 50);
    // At 10 fps a frame lasts 0.1 s. The first step left the clip at 0.01 s, and ten more bring it
    // to 0.11 s, just inside the second frame and clear of rounding at the border.
    for (int i = 0; i < 10; ++i) engine.Frame(0.01f);
    EXPECT_EQ(renderer->sprite->texture, "Sprites/b");
}

}  // namespace
