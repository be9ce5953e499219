/*
 * Calls go out from MessageToJava through a JniHostTransport to static methods of a Java class,
 * which records each as a line of text for the test to take and compare. Answers from the Java
 * side wait for the next engine frame, where HostCallbackPump hands them to components in the
 * scene. The fixture opens the static switches that would hold calls back, and each test that uses
 * MessageToJava installs its own transport. As that transport lives on the test's stack, TearDown
 * takes its pointer out again.
 */
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Engine.h"
#include "engine/platform/jni/JniHostTransport.h"
#include "foundation/GameSetting.h"
#include "foundation/HostCallbackPump.h"
#include "foundation/MessageToJava.h"
#include "foundation/SP_GameSetting.h"
#include "tests/engine/ResourceTestSupport.h"

// The host bridge against a real Java virtual machine and a Java host class compiled by the build.
namespace {

/// Stands in for the screens that receive host callbacks; also offers a method the host must not reach.
class CallbackReceiver : public Component {
public:
    CallbackReceiver() {
        // OnGameWin is registered too, so if the refused callback got through it would leave an
        // entry in received.
        for (const char* name : {"ExitFromJava", "LoadVedioSeccessFromJava", "ReliveFromJava", "OnGameWin"})
            RegisterMethod(name,
                           std::function<void(const std::string&)>([this, name](const std::string& text) {
                               received.push_back(std::string(name) + ":" + text);
                           }));
    }
    std::vector<std::string> received;
};

/// One virtual machine for the whole run: a process can make only one.
JavaVM* Machine() {
    // The initialiser runs once, whatever the result. If the machine can't be made, the null stays
    // for the whole run and SetUp stops each test with its message.
    static JavaVM* vm = [] {
        std::string classPath = std::string("-Djava.class.path=") + BRAWL_JNI_CLASS_DIR;
        // The options hold a bare pointer into classPath, so the string must live until the
        // machine is made. With -Xrs the machine makes less use of operating system signals, which
        // leaves them to the test process.
        JavaVMOption options[] = {{classPath.data(), nullptr}, {const_cast<char*>("-Xrs"), nullptr}};
        // The 2 must match the number of options. JNI_FALSE makes an unknown option fail the start
        // instead of being skipped.
        JavaVMInitArgs args{JNI_VERSION_1_8, 2, options, JNI_FALSE};
        JavaVM* made = nullptr;
        void* env = nullptr;
        return JNI_CreateJavaVM(&made, &env, &args) == JNI_OK ? made : nullptr;
    }();
    return vm;
}

// A JNIEnv belongs to one thread, so it is asked for at each use and not stored. On a thread not
// attached to the machine the result is null.
JNIEnv* Env() {
    void* env = nullptr;
    Machine()->GetEnv(&env, JNI_VERSION_1_8);
    return static_cast<JNIEnv*>(env);
}

jclass HostClass() {
    jclass type = Env()->FindClass("BrawlTestHost");
    // A failed lookup leaves a Java exception pending. This prints the reason and clears it, so
    // later JNI calls are allowed again.
    if (!type) Env()->ExceptionDescribe();
    return type;
}

// Taking the record also empties it, so each check sees only the calls made since the one before.
std::string TakeCalls(jclass host) {
    JNIEnv* env = Env();
    auto text = static_cast<jstring>(
        env->CallStaticObjectMethod(host, env->GetStaticMethodID(host, "takeCalls", "()Ljava/lang/String;")));
    const char* chars = env->GetStringUTFChars(text, nullptr);
    // The characters belong to the machine until they are released, so they are copied first.
    std::string out = chars;
    env->ReleaseStringUTFChars(text, chars);
    return out;
}

class JniHostBridge : public testing::Test {
protected:
    void SetUp() override {
        ASSERT_NE(Machine(), nullptr) << "no Java virtual machine could be started";
        host = HostClass();
        ASSERT_NE(host, nullptr) << "BrawlTestHost.class is not in " << BRAWL_JNI_CLASS_DIR;
        // Both switches must be off for calls to leave: this one for the campaign, the next for
        // the championship messages.
        GameSetting::isTest = false;
        SP_GameSetting::isTestForMessage = false;
        MessageToJava::SetPlatformCheck([] { return true; });
    }
    void TearDown() override {
        MessageToJava::SetTransport(nullptr);
        MessageToJava::SetPlatformCheck({});
        GameSetting::isTest = true;
    }
    jclass host = nullptr;
};

TEST_F(JniHostBridge, EveryCallReachesTheHostsStaticMethodWithItsNumber) {
    JniHostTransport transport(Machine(), host);
    MessageToJava::SetTransport(&transport);
    MessageToJava::GamePassToJava();
    MessageToJava::GameOverToJava();
    MessageToJava::ShopToJava();
    MessageToJava::PauseToJava();
    MessageToJava::RestartToJava();
    MessageToJava::StartToJava();
    MessageToJava::MoreGame2ToJava();
    MessageToJava::SP_StartButton();
    MessageToJava::SP_Resume();
    MessageToJava::SP_LevelStart();
    // One line per call, in order: the method's name, then the number it was given. StartToJava
    // passes 0 where the others here pass 1.
    EXPECT_EQ(
        TakeCalls(host),
        "pass 1\ngameOver 1\nshop 1\npause 1\nrestart 1\nstart 0\nmoreGame2 1\nstartbutton 1\nresume 1\n"
        "levelStart 1");

    GameSetting::isTest = true;
    MessageToJava::PauseToJava();
    EXPECT_EQ(TakeCalls(host), "") << "the test switch still keeps campaign calls home";
}

// "rate" is on record because it notes the call before it throws. With a Java exception pending
// most JNI calls are not allowed, so the transport has to clear it before "pause" can arrive, and
// the last check confirms that none is left.
TEST_F(JniHostBridge, AMissingOrThrowingHostMethodIsLoggedAndTheNextCallStillArrives) {
    JniHostTransport transport(Machine(), host);
    const std::string log = CaptureLog([&] {
        transport.Call("playVedio2", 1);
        transport.Call("rate", 1);
        transport.Call("pause", 1);
    });
    EXPECT_NE(log.find("playVedio2"), std::string::npos) << log;
    EXPECT_NE(log.find("\"rate\" threw"), std::string::npos) << log;
    EXPECT_EQ(TakeCalls(host), "rate 1\npause 1");
    EXPECT_FALSE(Env()->ExceptionCheck());
}

TEST_F(JniHostBridge, TheHostsAnswersComeBackBetweenFramesThroughTheAllowlist) {
    JniHostTransport transport(Machine(), host);
    MessageToJava::SetTransport(&transport);
    Engine engine;
    HostCallbackPump pump;
    engine.AddSystem(&pump);
    // Both objects carry the same component, so an answer handed to the wrong one would show in
    // its list.
    auto* window = engine.scene().CreateObject("ShowVedioWindow")->AddComponent<CallbackReceiver>();
    auto* start = engine.scene().CreateObject("StartScene")->AddComponent<CallbackReceiver>();
    MessageToJava::VedioToJava();
    MessageToJava::ExitToJava();
    MessageToJava::ShareToJava();
    EXPECT_EQ(TakeCalls(host), "playVedio 1\nexit 1\nshare 1");
    EXPECT_TRUE(window->received.empty() && start->received.empty()) << "nothing runs before the next frame";

    const std::string log = CaptureLog([&] { engine.Frame(1.0f / 60); });
    EXPECT_EQ(window->received,
              (std::vector<std::string>{"LoadVedioSeccessFromJava:true", "ReliveFromJava:true"}));
    EXPECT_EQ(start->received, std::vector<std::string>{"ExitFromJava:true"});
    EXPECT_NE(log.find("OnGameWin"), std::string::npos) << "the unknown callback is refused: " << log;
    // A second frame finds nothing left to deliver, so the count stays at two.
    engine.Frame(1.0f / 60);
    EXPECT_EQ(window->received.size(), 2u) << "each answer once";
}

}  // namespace
