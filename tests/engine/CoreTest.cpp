/*
 * Drives the engine core frame by frame and compares what small probe components recorded: delayed
 * calls, calls by name, coroutines, physics steps, scene loads, lookups and transforms. A typical
 * test builds an engine, puts probes in its scene and runs frames of 1/60 s, so frame counts stand
 * for times and 30 of them make half a second. Time scale and random seed are static, and tests
 * that depend on them set them after their engine exists or before the first draw. Frame
 * statistics are fed by hand, without an engine.
 */
#include <gtest/gtest.h>

#include <array>

#include "engine/core/FrameStats.h"
#include "engine/core/Random.h"
#include "engine/core/Time.h"
#include "tests/engine/CoreTestSupport.h"

namespace {

// Offers one method for each kind of argument: none, integer, decimal and text. Each stores what
// it was given, so a test can tell whether a call arrived and in what form.
class Counter : public Component {
public:
    int calls = 0;
    int lastInt = 0;
    float lastFloat = 0;
    std::string lastText;
    std::vector<int> frames;
    Counter() {
        // Invoke, SendMessage and Broadcast look methods up by these strings. Registering in the
        // constructor makes them answer as soon as the component exists.
        Register("Tick", &Counter::Tick);
        Register("TakeDamage", &Counter::TakeDamage);
        Register("Scale", &Counter::Scale);
        Register("Say", &Counter::Say);
    }
    void Tick() {
        ++calls;
        frames.push_back(Time::frameCount);
    }
    void TakeDamage(int v) { lastInt = v; }
    void Scale(float v) { lastFloat = v; }
    void Say(const std::string& v) { lastText = v; }
};

TEST(DelayedCalls, ScheduledTwiceRunsTwiceOnScaledTime) {
    Engine engine;
    auto* c = engine.scene().CreateObject("c")->AddComponent<Counter>();
    c->Invoke("Tick", 0.5f);
    c->Invoke("Tick", 0.5f);
    EXPECT_TRUE(c->IsInvoking("Tick"));
    // 0.5 s is 30 frames: after 29 nothing may have run, and the 30th runs both calls. Two
    // requests for the same method are kept apart, not merged into one.
    for (int i = 0; i < 29; ++i) engine.Frame(kFrame);
    EXPECT_EQ(c->calls, 0);
    engine.Frame(kFrame);
    EXPECT_EQ(c->calls, 2);
    EXPECT_FALSE(c->IsInvoking("Tick"));
}

TEST(DelayedCalls, PausedByTimeScaleRepeatingAndCancelled) {
    Engine engine;
    auto* c = engine.scene().CreateObject("c")->AddComponent<Counter>();
    // First call after 0.1 s, then one every 0.1 s. The 30 frames at normal speed below cover 0.5
    // s, hence five calls, the last one due just at the end.
    c->InvokeRepeating("Tick", 0.1f, 0.1f);
    Time::timeScale = 0;
    // A full second of real time at scale 0 must neither run a call nor store up calls to be made
    // after the pause.
    for (int i = 0; i < 60; ++i) engine.Frame(kFrame);
    EXPECT_EQ(c->calls, 0) << "no scaled time passes at time scale 0";
    Time::timeScale = 1;
    for (int i = 0; i < 30; ++i) engine.Frame(kFrame);
    EXPECT_EQ(c->calls, 5);
    c->CancelInvoke("Tick");
    for (int i = 0; i < 30; ++i) engine.Frame(kFrame);
    EXPECT_EQ(c->calls, 5);
}

TEST(DelayedCalls, DroppedWhenTheOwnerIsDestroyed) {
    Engine engine;
    GameObject* o = engine.scene().CreateObject("c");
    o->AddComponent<Counter>()->Invoke("Tick", 0.1f);
    // Destroyed with the call still pending; the 30 frames below run well past its due time.
    engine.scene().Destroy(o);
    for (int i = 0; i < 30; ++i) engine.Frame(kFrame);  // must not touch the freed component
    SUCCEED();
}

TEST(CallsByName, ReachEveryComponentWithTheArgumentKinds) {
    Engine engine;
    GameObject* o = engine.scene().CreateObject("c");
    // Two components of the same type on one object: a message goes to both, not just to the first
    // found.
    auto* a = o->AddComponent<Counter>();
    auto* b = o->AddComponent<Counter>();
    o->SendMessage("TakeDamage", 35);
    o->SendMessage("Scale", 2);  // an integer reaches a decimal method
    o->SendMessage("Say", std::string("hi"));
    o->SendMessage("Tick", 7);  // a method without a parameter ignores the argument
    // A name that nobody registered is no error; the message is simply not delivered.
    o->SendMessage("Nobody", 1);
    for (Counter* c : {a, b}) {
        EXPECT_EQ(c->lastInt, 35);
        EXPECT_FLOAT_EQ(c->lastFloat, 2.0f);
        EXPECT_EQ(c->lastText, "hi");
        EXPECT_EQ(c->calls, 1);
    }
    o->SendMessage("TakeDamage", std::string("x"));  // mismatch: logged and skipped
    // Still the value from before: a mismatched argument is not converted to some number.
    EXPECT_EQ(a->lastInt, 35);
}

// Destroys its neighbour at once when told, to show the broadcast skips what a call removes.
class Remover : public Component {
public:
    GameObject* victim = nullptr;
    Remover() { Register("TakeDamage", &Remover::TakeDamage); }
    void TakeDamage(int) {
        if (victim) scene().DestroyImmediate(victim);
        // Cleared after use, so a second call can't destroy the same object twice.
        victim = nullptr;
    }
};

TEST(CallsByName, BroadcastReachesEveryAnsweringComponentOfTheScene) {
    Engine engine;
    Scene& scene = engine.scene();
    auto* first = scene.CreateObject("first")->AddComponent<Counter>();
    // The parent has no component of its own, so the broadcast must reach the child without an
    // answer from the object above it.
    GameObject* parent = scene.CreateObject("parent");
    auto* child = scene.CreateObject("child", &parent->transform)->AddComponent<Counter>();
    auto* remover = scene.CreateObject("remover")->AddComponent<Remover>();
    // Created after the remover, so it is still waiting for its turn when the remover destroys it,
    // and the broadcast has to notice that its component is gone.
    GameObject* doomed = scene.CreateObject("doomed");
    doomed->AddComponent<Counter>();
    remover->victim = doomed;
    scene.CreateObject("deaf");

    scene.Broadcast("TakeDamage", 12);
    scene.Broadcast("Nobody", 1);
    EXPECT_EQ(first->lastInt, 12);
    EXPECT_EQ(child->lastInt, 12);
    EXPECT_EQ(scene.Find("doomed"), nullptr);
    for (Component* c : scene.components()) EXPECT_NE(c, nullptr) << "no empty entries are handed out";
}

// Answers "TakeDamage" only once told to, after it joined the scene.
class LateListener : public Component {
public:
    int lastInt = 0;
    void Listen() {
        // Registers after construction and with a function object in place of a member pointer;
        // any record of who answers this name has to be brought up to date when that happens.
        RegisterMethod("TakeDamage", std::function<void(int)>([this](int v) { lastInt = v; }));
    }
};

TEST(CallsByName, LaterBroadcastsReachWhoJoinedAndSkipWhoLeft) {
    Engine engine;
    Scene& scene = engine.scene();
    auto* first = scene.CreateObject("first")->AddComponent<Counter>();
    GameObject* doomed = scene.CreateObject("doomed");
    doomed->AddComponent<Counter>();
    // Sent before the changes below, so a list of listeners remembered from this call is out of
    // date in three ways by the next: one joined, one began to listen and one was destroyed.
    scene.Broadcast("TakeDamage", 1);
    auto* joined = scene.CreateObject("joined")->AddComponent<Counter>();
    auto* late = scene.CreateObject("late")->AddComponent<LateListener>();
    late->Listen();
    scene.DestroyImmediate(doomed);
    scene.Broadcast("TakeDamage", 2);
    EXPECT_EQ(first->lastInt, 2);
    EXPECT_EQ(joined->lastInt, 2) << "a component created after the first broadcast";
    EXPECT_EQ(late->lastInt, 2) << "a method registered after the component joined";
}

TEST(CallsByName, SendUpwardsStopsAtTheNearestObjectThatAnswers) {
    Engine engine;
    Scene& scene = engine.scene();
    GameObject* root = scene.CreateObject("root");
    auto* top = root->AddComponent<Counter>();
    GameObject* middle = scene.CreateObject("middle", &root->transform);
    auto* near = middle->AddComponent<Counter>();
    // The box has no component and therefore can't answer itself, which sends the search up to the
    // middle object.
    GameObject* box = scene.CreateObject("box", &middle->transform);

    EXPECT_TRUE(box->SendMessageUpwards("TakeDamage", 7));
    EXPECT_EQ(near->lastInt, 7);
    EXPECT_EQ(top->lastInt, 0) << "only the nearest answering object is called";
    // The search begins with the object it is called on, so the root answers for itself. The
    // result tells whether anyone answered, and is false once the top is passed.
    EXPECT_TRUE(root->SendMessageUpwards("TakeDamage", 3));
    EXPECT_EQ(top->lastInt, 3);
    EXPECT_FALSE(box->SendMessageUpwards("Nobody", 1));
}

class Sequencer : public Component {
public:
    std::vector<std::string> log;
    RoutineHandle handle;
    bool flag = false;

    // Goes through each kind of wait in turn: scaled time, one frame, a condition and a nested
    // routine. Each leaves a log line when it ends, so the last entry shows how far the sequence
    // has come.
    Routine Steps() {
        log.push_back("begin");
        co_await WaitForSeconds{0.5f};
        log.push_back("after 0.5");
        co_await NextFrame{};
        log.push_back("next frame");
        co_await WaitUntil{[this] { return flag; }};
        log.push_back("flag");
        // The outer routine goes on only when the child has finished, which puts "child" before
        // "end" in the log.
        co_await Child();
        log.push_back("end");
    }
    Routine Child() {
        co_await WaitForSecondsRealtime{0.1f};
        log.push_back("child");
    }
};

TEST(Sequences, WaitKindsInOrder) {
    Engine engine;
    auto* s = engine.scene().CreateObject("s")->AddComponent<Sequencer>();
    s->StartCoroutine(s->Steps());
    EXPECT_EQ(s->log, (std::vector<std::string>{"begin"})) << "runs at once up to its first wait";
    // The 30 frames end the half-second wait. Frame 31 ends the one-frame wait and reaches the
    // condition, which holds the sequence through frame 32 because the flag is still false.
    for (int i = 0; i < 30; ++i) engine.Frame(kFrame);
    EXPECT_EQ(s->log.back(), "after 0.5");
    engine.Frame(kFrame);
    EXPECT_EQ(s->log.back(), "next frame");
    engine.Frame(kFrame);
    EXPECT_EQ(s->log.back(), "next frame");
    s->flag = true;
    engine.Frame(kFrame);
    EXPECT_EQ(s->log.back(), "flag");
    Time::timeScale = 0;  // the child waits in real time
    // 7 frames are about 0.117 s of real time, enough for the child's 0.1 s. At scale 0 a wait on
    // scaled time would never end.
    for (int i = 0; i < 7; ++i) engine.Frame(kFrame);
    EXPECT_EQ(s->log.back(), "end");
}

TEST(Sequences, StopOnDestroyDeactivationAndRequest) {
    struct Row {
        const char* how;
        std::function<void(Engine&, Sequencer*)> stop;
    };
    const Row rows[] = {
        {"destroy", [](Engine& e, Sequencer* s) { e.scene().Destroy(s->gameObject); }},
        {"deactivate", [](Engine&, Sequencer* s) { s->gameObject->SetActive(false); }},
        {"deactivate parent",
         [](Engine&, Sequencer* s) { s->transform->parent()->gameObject->SetActive(false); }},
        {"stop handle", [](Engine&, Sequencer* s) { s->StopCoroutine(s->handle); }},
        {"stop all", [](Engine&, Sequencer* s) { s->StopAllCoroutines(); }},
    };
    for (const Row& row : rows) {
        Engine engine;
        GameObject* parent = engine.scene().CreateObject("p");
        GameObject* o = engine.scene().CreateObject("s", &parent->transform);
        auto* s = o->AddComponent<Sequencer>();
        // The handle is kept on the component because the "stop handle" row needs it. By now the
        // routine has already run to its first wait and logged "begin".
        s->handle = s->StartCoroutine(s->Steps());
        std::vector<std::string>* log = &s->log;
        // Tells after the frames below whether the component still exists. In the "destroy" row it
        // doesn't, and `log`, which points into it, must not be read.
        Weak<Sequencer> alive = s;
        row.stop(engine, s);
        // 40 frames are about 0.67 s, past the 0.5 s wait, so a sequence that was still running
        // would have logged its second line.
        for (int i = 0; i < 40; ++i) engine.Frame(kFrame);
        if (alive) {
            EXPECT_EQ(*log, (std::vector<std::string>{"begin"})) << row.how;
            // Both objects are switched on again to catch a stop that is really only a pause.
            o->SetActive(true);
            parent->SetActive(true);
            for (int i = 0; i < 40; ++i) engine.Frame(kFrame);
            EXPECT_EQ(*log, (std::vector<std::string>{"begin"}))
                << row.how << ": a stopped sequence stays stopped";
        }
    }
}

// 50 steps in a second at normal speed mean one step for every 0.02 s of scaled time. A scale of
// 0.2 leaves 0.2 s and so 10 steps; at 0 there are none, while unscaled time still reaches 1 s.
TEST(TimeAndPhysics, StepCountFollowsScaledTime) {
    struct Row {
        float scale;
        int frames;
        int expectedSteps;
    };
    // 1 s of real time at 60 frames per second.
    for (Row row : {Row{1.0f, 60, 50}, Row{0.2f, 60, 10}, Row{0.0f, 60, 0}}) {
        Engine engine;
        Time::timeScale = row.scale;
        int steps = 0;
        for (int i = 0; i < row.frames; ++i) {
            engine.Frame(kFrame);
            steps += engine.lastPhysicsSteps();
        }
        EXPECT_EQ(steps, row.expectedSteps) << "time scale " << row.scale;
        EXPECT_NEAR(Time::time, row.scale, 1e-4);
        EXPECT_NEAR(Time::unscaledTime, 1.0, 1e-4);
    }
}

TEST(TimeAndPhysics, OneStepEveryTenthOfASecondInSlowMotion) {
    Engine engine;
    Time::timeScale = 0.2f;
    std::vector<int> stepFrames;
    for (int i = 1; i <= 30; ++i) {
        // At scale 0.2 a step of 0.02 s takes 0.1 s of real time, which is 6 frames. The frame
        // numbers show that steps come evenly and not in bunches.
        engine.Frame(kFrame);
        if (engine.lastPhysicsSteps() > 0) stepFrames.push_back(i);
    }
    EXPECT_EQ(stepFrames, (std::vector<int>{6, 12, 18, 24, 30}));
}

TEST(RandomRanges, IntegersExcludeTheTopDecimalsIncludeBothEnds) {
    Random::InitState(42);
    bool sawLow = false, sawHigh = false;
    // With only three possible values, 10000 draws make it practically certain that both 0 and 2
    // turn up, and the fixed seed makes the outcome the same on each run.
    for (int i = 0; i < 10000; ++i) {
        const int v = Random::Range(0, 3);
        ASSERT_GE(v, 0);
        ASSERT_LT(v, 3);
        sawLow |= v == 0;
        sawHigh |= v == 2;
        const float f = Random::Range(-1.0f, 1.0f);
        ASSERT_GE(f, -1.0f);
        ASSERT_LE(f, 1.0f);
    }
    EXPECT_TRUE(sawLow && sawHigh);
    // Equal bounds leave the integer range empty, since the top is excluded; the low bound comes
    // back instead of a failure.
    EXPECT_EQ(Random::Range(5, 5), 5);
    EXPECT_EQ(Random::Range(2.5f, 2.5f), 2.5f);

    Random::InitState(7);
    const int first = Random::Range(0, 1000000);
    Random::InitState(7);
    EXPECT_EQ(Random::Range(0, 1000000), first) << "the same seed gives the same numbers";
}

TEST(Scenes, LoadRequestedMidFrameTakesEffectAfterTheFrame) {
    Engine engine;
    // Asks for the next scene from within its own Update. Switching right there would destroy the
    // component while its method is still running, so the request has to wait for the end of the
    // frame.
    struct Loader : Component {
        bool ranAfterLoad = false;
        void Update() override {
            SceneManager::LoadScene(1);
            ranAfterLoad = GameObject::Find("first") != nullptr;
        }
    };
    engine.sceneManager().Register(GameMode::Campaign, 0, "first",
                                   [](Scene& s) { s.CreateObject("first")->AddComponent<Loader>(); });
    engine.sceneManager().Register(GameMode::Campaign, 1, "second",
                                   [](Scene& s) { s.CreateObject("second"); });
    engine.sceneManager().LoadNow(engine.scene(), 0);
    // A weak reference, because the frame below destroys the component; it then reads as empty
    // where a plain pointer would dangle.
    Weak<Loader> loader = GameObject::Find("first")->GetComponent<Loader>();
    engine.Frame(kFrame);
    EXPECT_FALSE(loader);
    EXPECT_EQ(engine.sceneManager().activeBuildIndex(), 1);
    EXPECT_NE(GameObject::Find("second"), nullptr);
    EXPECT_EQ(GameObject::Find("first"), nullptr);
}

TEST(Scenes, ASceneStartsFromTheSeedAtNormalSpeedWithItsOwnClock) {
    Engine engine;
    engine.sceneManager().Register(GameMode::Campaign, 0, "battle", [](Scene&) {});
    Random::InitState(9);
    engine.sceneManager().LoadNow(engine.scene(), 0);
    // The first number after a load is the one to compare: loading must bring the random stream
    // back to its start, whatever was drawn in between.
    const int first = Random::Range(0, 1000000);
    // The last scene drew numbers and ended in slow motion.
    for (int i = 0; i < 10; ++i) Random::value();
    Time::timeScale = 0.2f;
    engine.Frame(kFrame);
    engine.sceneManager().LoadNow(engine.scene(), 0);
    EXPECT_EQ(Random::Range(0, 1000000), first);
    EXPECT_EQ(Time::timeScale, 1);
    EXPECT_EQ(Time::timeSinceLevelLoad, 0);
    engine.Frame(kFrame);
    EXPECT_FLOAT_EQ(static_cast<float>(Time::timeSinceLevelLoad), kFrame);
    // The program's clock has counted both frames, the level's only the one since the second load.
    EXPECT_GT(Time::time, Time::timeSinceLevelLoad) << "the program's clock runs on";

    // Restart(1) begins a stream of its own: the same numbers each time, but not those a scene
    // starts with.
    Random::Restart(1);
    const int other = Random::Range(0, 1000000);
    Random::Restart(1);
    EXPECT_EQ(Random::Range(0, 1000000), other) << "a stream is the same each time";
    EXPECT_NE(other, first);
}

TEST(Scenes, BackgroundLoadReportsProgressAndWaitsForActivation) {
    Engine engine;
    engine.sceneManager().Register(GameMode::Campaign, 0, "a", [](Scene& s) { s.CreateObject("a"); });
    engine.sceneManager().Register(GameMode::Campaign, 3, "b", [](Scene& s) { s.CreateObject("b"); });
    engine.sceneManager().LoadNow(engine.scene(), 0);
    auto op = SceneManager::LoadSceneAsync(3);
    // Holds the finished load back: progress stops at 0.9 and the old scene stays until this is
    // set to true.
    op->allowSceneActivation = false;
    float last = op->progress;
    EXPECT_EQ(last, 0.0f);
    for (int i = 0; i < 20; ++i) {
        // Far more frames than this load needs, so the checks below see it waiting for permission
        // and not still at work. Progress may stand still but must not fall.
        engine.Frame(kFrame);
        EXPECT_GE(op->progress, last);
        last = op->progress;
    }
    EXPECT_FLOAT_EQ(op->progress, 0.9f);
    EXPECT_FALSE(op->isDone);
    EXPECT_NE(GameObject::Find("a"), nullptr);
    op->allowSceneActivation = true;
    // One frame is enough to switch, since all the preparation was done while waiting.
    engine.Frame(kFrame);
    EXPECT_TRUE(op->isDone);
    EXPECT_FLOAT_EQ(op->progress, 1.0f);
    EXPECT_NE(GameObject::Find("b"), nullptr);
}

TEST(Scenes, ABackgroundLoadRunsTheScenesPreloadStepsOneAFrameBeforeItIsBuilt) {
    Engine engine;
    // Preload steps add 1 to 4 and the scene's builder adds 0, so this one list shows both the
    // order of the steps and that the builder came last.
    std::vector<int> ran;
    std::vector<float> progress;
    engine.sceneManager().Register(GameMode::Campaign, 0, "a", [](Scene& s) { s.CreateObject("a"); });
    engine.sceneManager().Register(GameMode::Campaign, 3, "b",
                                   [&ran](Scene& s) { ran.push_back(0), s.CreateObject("b"); },
                                   {[&ran] { ran.push_back(1); }, [&ran] { ran.push_back(2); },
                                    [&ran] { ran.push_back(3); }, [&ran] { ran.push_back(4); }});
    engine.sceneManager().LoadNow(engine.scene(), 0);
    auto op = SceneManager::LoadSceneAsync(3);
    op->allowSceneActivation = false;
    for (int i = 0; i < 6; ++i) {
        engine.Frame(kFrame);
        progress.push_back(op->progress);
    }
    EXPECT_EQ(ran, (std::vector<int>{1, 2, 3, 4})) << "each step once, in order, and the scene held back";
    // Preparation fills progress up to 0.9, so each of the four steps adds 0.9 / 4 = 0.225, one a
    // frame. The two frames after that have nothing to do and wait.
    const float expected[] = {0.225f, 0.45f, 0.675f, 0.9f, 0.9f, 0.9f};
    for (size_t i = 0; i < progress.size(); ++i) EXPECT_FLOAT_EQ(progress[i], expected[i]) << "frame " << i;
    // Compared exactly, because a caller waiting for progress >= 0.9f would wait forever if
    // rounding left the sum a little short.
    EXPECT_EQ(progress.back(), 0.9f) << "exactly 0.9 once prepared";
    op->allowSceneActivation = true;
    engine.Frame(kFrame);
    EXPECT_EQ(ran, (std::vector<int>{1, 2, 3, 4, 0}));
    EXPECT_NE(GameObject::Find("b"), nullptr);
}

TEST(Hierarchy, SearchesByTagFollowRetaggingInCreationOrder) {
    Engine engine;
    Scene& s = engine.scene();
    // Taken before any object carries the tag, as a bot takes them once.
    const std::vector<GameObject*>& enemies = s.TaggedObjects("Enemy");
    const std::vector<GameObject*>& heroes = s.TaggedObjects("Hero");
    GameObject* first = s.CreateObject("first");
    GameObject* second = s.CreateObject("second");
    GameObject* third = s.CreateObject("third");
    // Tagged in the order third, first, second, so a list that just appends on tagging would come
    // out in the wrong order. Plain assignment to the field is enough to move an object between
    // the tag lists.
    third->tag = "Enemy";
    first->tag = "Enemy";
    second->tag = "Enemy";
    EXPECT_EQ(s.FindGameObjectsWithTag("Enemy"), (std::vector<GameObject*>{first, second, third}))
        << "in creation order, not the order of tagging";
    second->tag = "Hero";
    EXPECT_EQ(s.FindGameObjectsWithTag("Enemy"), (std::vector<GameObject*>{first, third}));
    EXPECT_EQ(s.FindWithTag("Hero"), second);
    // Every object carries some other tag at this point; "Untagged" is what a new object such as
    // "plain" starts with.
    EXPECT_EQ(s.FindWithTag("Untagged"), nullptr);
    s.CreateObject("plain");
    EXPECT_EQ(s.FindWithTag("Untagged")->name, "plain");
    s.DestroyImmediate(first);
    third->SetActive(false);
    EXPECT_TRUE(s.FindGameObjectsWithTag("Enemy").empty()) << "destroyed and inactive objects are left out";
    GameObject* later = s.CreateObject("later");
    later->tag = "Enemy";
    // Back on, it comes before "later" again: being switched off does not cost an object its
    // place.
    third->SetActive(true);
    EXPECT_EQ(s.FindGameObjectsWithTag("Enemy"), (std::vector<GameObject*>{third, later}));
    // Filled with objects that no longer match, to show that the search replaces the contents and
    // doesn't add to them.
    std::vector<GameObject*> kept{first, second};
    s.FindGameObjectsWithTag("Enemy", kept);
    EXPECT_EQ(kept, (std::vector<GameObject*>{third, later})) << "a kept list holds only what is found now";
    // Searches with the reference taken before any object had the tag. It has to stay valid and
    // current through all the tagging and destroying since.
    s.FindGameObjectsWithTag(enemies, kept);
    EXPECT_EQ(kept, (std::vector<GameObject*>{third, later})) << "a tag's list taken early searches alike";
    EXPECT_EQ(s.FindWithTag(heroes), second);
    second->SetActive(false);
    EXPECT_EQ(s.FindWithTag(heroes), nullptr);
}

TEST(Hierarchy, ComponentsOfTypesComeInCreationOrderAsTheyJoinAndLeave) {
    Engine engine;
    Scene& s = engine.scene();
    auto* counter = s.CreateObject("a")->AddComponent<Counter>();
    s.CreateObject("b")->AddComponent<Remover>();
    GameObject* doomed = s.CreateObject("c");
    auto* late = doomed->AddComponent<LateListener>();
    EXPECT_EQ(s.ComponentsOfType<LateListener>(), (std::vector<Component*>{late}));
    // The result follows creation, not the order in which the types are named. The extra
    // parentheses keep the macro from splitting its argument at the comma between them.
    EXPECT_EQ((s.ComponentsOfType<LateListener, Counter>()), (std::vector<Component*>{counter, late}));
    auto* joined = s.CreateObject("d")->AddComponent<Counter>();
    s.DestroyImmediate(doomed);
    EXPECT_EQ((s.ComponentsOfType<LateListener, Counter>()), (std::vector<Component*>{counter, joined}));
}

TEST(Hierarchy, FindByNamePathAndTagAndTransforms) {
    Engine engine;
    Scene& s = engine.scene();
    GameObject* canvas = s.CreateObject("Canvas");
    GameObject* control = s.CreateObject("HeroControl", &canvas->transform);
    GameObject* button = s.CreateObject("btn_attack", &control->transform);
    button->tag = "Player";
    EXPECT_EQ(s.Find("Canvas/HeroControl/btn_attack"), button);
    // A bare name finds an object at any depth, while a path has to be complete from a root down.
    EXPECT_EQ(s.Find("btn_attack"), button);
    EXPECT_EQ(s.Find("HeroControl/btn_attack"), nullptr) << "a path starts at a root";
    EXPECT_EQ(s.FindWithTag("Player"), button);
    // Only the parent is switched off; the button below it counts as inactive too.
    control->SetActive(false);
    EXPECT_EQ(s.Find("btn_attack"), nullptr) << "inactive objects are not found";

    GameObject* hero = s.CreateObject("hero");
    GameObject* hand = s.CreateObject("hand", &hero->transform);
    hero->transform.SetPosition({2, 1});
    hand->transform.SetLocalPosition({1, 0.5f});
    EXPECT_EQ(hand->transform.position(), (Vector2{3, 1.5f}));
    // The hero stands at x = 2 and the hand 1 to its right. Mirrored, that offset becomes -1 and
    // the hand moves from 3 to 1.
    hero->transform.SetLocalScale({-1, 1});
    EXPECT_EQ(hand->transform.position(), (Vector2{1, 1.5f})) << "a negative x scale mirrors children";
    // With true the world position is kept and the local values are worked out anew, so the
    // mirroring moves into the hand's own scale.
    hand->transform.SetParent(nullptr, true);
    EXPECT_EQ(hand->transform.position(), (Vector2{1, 1.5f}));
    EXPECT_FLOAT_EQ(hand->transform.localScale().x, -1.0f) << "keeps its mirrored look in the world";
    // With false the local numbers are kept, so the hand's (1, 1.5) now counts from the hero and
    // its place in the world jumps.
    hand->transform.SetParent(&hero->transform, false);
    EXPECT_EQ(hand->transform.localPosition(), (Vector2{1, 1.5f}));
    hero->transform.SetLocalScale({1, 1});
    // A quarter turn takes the local (1, 1.5) to (-1.5, 1). Added to the hero's (2, 1), that is
    // (0.5, 2).
    hero->transform.SetRotation(90);
    EXPECT_NEAR(hand->transform.position().x, 2 - 1.5f, 1e-4);
    EXPECT_NEAR(hand->transform.position().y, 1 + 1, 1e-4);
    EXPECT_NEAR(hand->transform.rotation(), 90, 1e-4);
}

// A child's world position is kept between reads; every change above it or to it is seen.
TEST(Hierarchy, AChildsKeptWorldPositionFollowsEveryChangeAboveIt) {
    Engine engine;
    Scene& s = engine.scene();
    GameObject* top = s.CreateObject("top");
    GameObject* mid = s.CreateObject("mid", &top->transform);
    GameObject* leaf = s.CreateObject("leaf", &mid->transform);
    GameObject* other = s.CreateObject("other");
    leaf->transform.SetLocalPosition({1, 0});
    // Reading before each change matters: it makes the leaf keep a value that the next change must
    // make invalid.
    EXPECT_EQ(leaf->transform.position(), (Vector2{1, 0}));
    top->transform.SetPosition({2, 3});
    EXPECT_EQ(leaf->transform.position(), (Vector2{3, 3})) << "the grandparent moved";
    // The leaf's local x of 1 becomes -2 under this scale, so from the top's x of 2 it lands at 0.
    mid->transform.SetLocalScale({-2, 1});
    EXPECT_EQ(leaf->transform.position(), (Vector2{0, 3})) << "the parent mirrored and grew";
    other->transform.SetPosition({10, 0});
    // Only local values are kept, so the middle object sits at the new parent's (10, 0) and its
    // scale still puts the leaf 2 to the left, at 8.
    mid->transform.SetParent(&other->transform, false);
    EXPECT_EQ(leaf->transform.position(), (Vector2{8, 0})) << "the parent went under another";
    leaf->transform.SetLocalPosition({0, 1});
    EXPECT_EQ(leaf->transform.position(), (Vector2{10, 1})) << "the child itself moved";
}

}  // namespace

namespace {

// Two empty types, so that a lookup can only tell components apart by their type.
class Marker : public Component {};
class OtherMarker : public Component {};

TEST(Hierarchy, ComponentLookupOnObjectChildrenAndParent) {
    Engine engine;
    Scene& s = engine.scene();
    GameObject* root = s.CreateObject("root");
    GameObject* mid = s.CreateObject("mid", &root->transform);
    GameObject* leaf = s.CreateObject("leaf", &mid->transform);
    auto* rootMarker = root->AddComponent<Marker>();
    auto* leafMarker = leaf->AddComponent<Marker>();
    auto* leafOther = leaf->AddComponent<OtherMarker>();

    EXPECT_EQ(leaf->GetComponent<OtherMarker>(), leafOther);
    // The plain lookup stays on the object itself, although both its child and its parent have a
    // marker.
    EXPECT_EQ(mid->GetComponent<Marker>(), nullptr);
    EXPECT_EQ(mid->GetComponentInChildren<Marker>(), leafMarker);
    EXPECT_EQ(mid->GetComponentInParent<Marker>(), rootMarker);
    EXPECT_EQ(leaf->GetComponentInParent<Marker>(), leafMarker) << "the object itself comes first";
    EXPECT_EQ(root->GetComponentsInChildren<Marker>().size(), 2u);
    mid->SetActive(false);
    EXPECT_EQ(root->GetComponentsInChildren<Marker>().size(), 1u) << "inactive branches are skipped";
    // True includes inactive objects, so the leaf's marker counts again although the middle object
    // is off.
    EXPECT_EQ(root->GetComponentsInChildren<Marker>(true).size(), 2u);
}

// Counts the notices it receives. One change above it must bring exactly one, neither lost nor
// repeated.
class Mirror : public Component {
public:
    int heard = 0;
    void OnTransformChanged() override { ++heard; }
};

// A change passes by the branches where nobody mirrors the transform; these are the moments one
// who does can arrive there after such a pass.
TEST(Hierarchy, TransformChangesReachEveryMirrorBelowHoweverItArrived) {
    Engine engine;
    Scene& s = engine.scene();
    GameObject* root = s.CreateObject("root");
    GameObject* mid = s.CreateObject("mid", &root->transform);
    GameObject* leaf = s.CreateObject("leaf", &mid->transform);
    root->AddComponent<Marker>();
    leaf->AddComponent<Marker>();
    // A pass over the tree that finds no mirror may mark branches as quiet, to be skipped later.
    // Each arrival below has to undo such a mark.
    root->transform.SetLocalPosition({1, 0});  // nobody listens: the pass learns so

    auto* joined = leaf->AddComponent<Mirror>();
    root->transform.SetLocalPosition({2, 0});
    EXPECT_EQ(joined->heard, 1) << "a mirror that joined deep in a quiet branch";

    GameObject* other = s.CreateObject("other");
    auto* moved = other->AddComponent<Mirror>();
    // Moved while nobody is below it, so this object is known as quiet when the mirror's object is
    // put under it.
    GameObject* quiet = s.CreateObject("quiet", &root->transform);
    quiet->transform.SetLocalPosition({0, 1});
    other->transform.SetParent(&quiet->transform, false);
    // Read after the move under the new parent, because that move may itself have been heard.
    const int before = moved->heard;
    root->transform.SetLocalPosition({3, 0});
    EXPECT_EQ(moved->heard, before + 1) << "a mirror whose object moved under a quiet one";

    // Removes the other mirror. Its branch may turn quiet again, but the one under "quiet" has to
    // go on hearing.
    s.DestroyImmediate(leaf);
    root->transform.SetLocalPosition({4, 0});
    EXPECT_EQ(moved->heard, before + 2) << "the rest still hear after a mirror left";
}

}  // namespace

// The window holds 300 frames. After 100 slow and 250 quick ones, 50 slow remain: a sixth of the
// window, so the median is a quick frame's 1 + 1 = 2 while the 95th percentile is still 10.
TEST(FrameStatsTest, PercentilesAndSharesCoverTheLastFramesOnly) {
    FrameStats stats;
    // 100 slow frames spent in physics leave the window once 300 quick frames of drawing follow.
    std::array<double, FrameStats::kPhases> slow{}, quick{};
    slow[static_cast<size_t>(FrameStats::Phase::Physics)] = 10;
    quick[static_cast<size_t>(FrameStats::Phase::Render)] = 1;
    quick[static_cast<size_t>(FrameStats::Phase::Updates)] = 1;
    for (int i = 0; i < 100; ++i) stats.Record(slow);
    for (int i = 0; i < 250; ++i) stats.Record(quick);
    EXPECT_EQ(stats.count(), FrameStats::kWindow);
    EXPECT_DOUBLE_EQ(stats.Percentile(0.5), 2);
    EXPECT_DOUBLE_EQ(stats.Percentile(0.95), 10);
    // The 50 slow frames left spent 50 * 10 = 500 in physics and the 250 quick ones 250 * 2 = 500
    // elsewhere, which makes half of the total.
    EXPECT_NEAR(stats.Share(FrameStats::Phase::Physics), 500.0 / 1000.0, 1e-9);
    // 50 more quick frames push out the last slow ones, so their share must drop to zero with
    // nothing left over in a running sum.
    for (int i = 0; i < 50; ++i) stats.Record(quick);
    EXPECT_DOUBLE_EQ(stats.Percentile(0.95), 2);
    EXPECT_NEAR(stats.Share(FrameStats::Phase::Physics), 0, 1e-9);
    EXPECT_NEAR(stats.Share(FrameStats::Phase::Render), 0.5, 1e-9);
}
