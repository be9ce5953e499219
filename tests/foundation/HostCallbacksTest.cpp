/*
 * Checks that a text sent by the host reaches a component method only when the target object
 * exists and the method name is one the host may call. A receiver component registers five methods
 * and records each call as "name:text", so a test can compare the whole list of calls. One test
 * hands messages straight to HostCallbacks::Deliver; the other posts them to HostInbox from a
 * second thread and lets HostCallbackPump deliver them when the engine runs a frame.
 */
#include <gtest/gtest.h>

#include <string>
#include <thread>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Engine.h"
#include "engine/platform/HostInbox.h"
#include "foundation/HostCallbackPump.h"
#include "foundation/HostCallbacks.h"
#include "tests/foundation/FoundationTestSupport.h"

namespace {
/// Stands in for the screens that receive host callbacks; also offers a method the host must not reach.
class CallbackReceiver : public Component {
public:
    CallbackReceiver() {
        for (const char* name :
             {"ExitFromJava", "LoadVedioSeccessFromJava", "ReliveFromJava", "OnExitFromJava", "OnGameWin"}) {
            // The lambda copies the pointer name, which points at a string literal, so it stays
            // valid after the loop and the constructor have ended.
            RegisterMethod(name,
                           std::function<void(const std::string&)>([this, name](const std::string& text) {
                               received.push_back(std::string(name) + ":" + text);
                           }));
        }
    }
    std::vector<std::string> received;
};

class HostCallbacksTest : public FreshDataFolder {};

TEST_F(HostCallbacksTest, OnlyTheFourCallbacksAreDelivered) {
    Engine engine;
    auto* receiver = engine.scene().CreateObject("HostReceiver")->AddComponent<CallbackReceiver>();
    // OnGameWin is registered on the receiver, so its refusal rests on the name alone;
    // exitFromJava differs from an accepted name just in the case of its first letter.
    const struct {
        const char* object;
        const char* method;
        bool delivered;
    } cases[] = {
        {"HostReceiver", "ExitFromJava", true},
        {"HostReceiver", "LoadVedioSeccessFromJava", true},
        {"HostReceiver", "ReliveFromJava", true},
        {"HostReceiver", "OnExitFromJava", true},
        {"HostReceiver", "OnGameWin", false},
        {"HostReceiver", "exitFromJava", false},
        {"HostReceiver", "", false},
        {"Nobody", "ExitFromJava", false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.object) + "." + c.method);
        // The receiver is shared by all rows, so the calls of the row before must go first.
        receiver->received.clear();
        bool delivered = false;
        const std::string log =
            CaptureLog([&] { delivered = HostCallbacks::Deliver(c.object, c.method, "true"); });
        EXPECT_EQ(delivered, c.delivered);
        if (c.delivered) {
            EXPECT_EQ(receiver->received, std::vector<std::string>{std::string(c.method) + ":true"});
            EXPECT_EQ(log, "");
        } else {
            EXPECT_TRUE(receiver->received.empty());
            EXPECT_EQ(LineCount(log), 1) << log;
        }
    }
}
}  // namespace

namespace {
TEST_F(HostCallbacksTest, AnswersPostedFromTheHostsThreadArriveAtTheStartOfTheNextFrameThroughTheAllowlist) {
    Engine engine;
    HostCallbackPump pump;
    engine.AddSystem(&pump);
    auto* window = engine.scene().CreateObject("ShowVedioWindow")->AddComponent<CallbackReceiver>();
    auto* other = engine.scene().CreateObject("Elsewhere")->AddComponent<CallbackReceiver>();
    std::thread host([] {
        // No object is named here, yet the message must arrive at ShowVedioWindow, so the target
        // is found from the method.
        HostInbox::Post({"", "LoadVedioSeccessFromJava", "true"});
        HostInbox::Post({"Elsewhere", "ReliveFromJava", "false"});
        HostInbox::Post({"Elsewhere", "OnGameWin", ""});
    });
    // Joining before the frame guarantees that all three messages are posted, which keeps the test
    // free of timing.
    host.join();
    EXPECT_TRUE(window->received.empty()) << "nothing runs on the host's thread";
    const std::string log = CaptureLog([&] { engine.Frame(1.0f / 60); });
    EXPECT_EQ(window->received, std::vector<std::string>{"LoadVedioSeccessFromJava:true"})
        << "to its receiver";
    EXPECT_EQ(other->received, std::vector<std::string>{"ReliveFromJava:false"}) << "to the object named";
    EXPECT_EQ(LineCount(log), 1) << "the method off the allowlist is refused: " << log;
    // A second frame with nothing new posted shows that delivery empties the inbox.
    engine.Frame(1.0f / 60);
    EXPECT_EQ(window->received.size(), 1u) << "each answer once";
}
}  // namespace
