/*
 * Pins down the order in which components awaken, start, update, switch on and off, and are
 * destroyed. Recorder components write each hook they get into a shared journal, and a test
 * compares the journal with the exact list it expects. Scenes are built through a registered
 * builder, directly on the engine's scene, or from a template, and frames are then run by hand.
 * The journal is declared before the engine wherever one is used, because components keep a
 * reference to it until teardown.
 */
#include <gtest/gtest.h>

#include "tests/engine/CoreTestSupport.h"

namespace {

using Lines = std::vector<std::string>;

TEST(Lifecycle, SceneLoadAwakensEverythingBeforeAnyStart) {
    Journal j;  // outlives the engine, whose teardown still writes to it
    Engine engine;
    engine.sceneManager().Register(GameMode::Campaign, 0, "s", [&j](Scene& s) {
        s.CreateObject("a")->AddComponent<Recorder>(j, "a");
        s.CreateObject("b")->AddComponent<Recorder>(j, "b");
    });
    engine.sceneManager().LoadNow(engine.scene(), 0);
    // Nothing has started yet: loading gives each component its Awake and OnEnable as a pair, in
    // the order of creation, and leaves Start to the first frame.
    EXPECT_EQ(j.lines, (Lines{"a.Awake", "a.OnEnable", "b.Awake", "b.OnEnable"}));
    j.lines.clear();
    engine.Frame(kFrame);
    // Both starts come before the first update, so an Update may rely on what another object's
    // Start has set up.
    EXPECT_EQ(j.lines, (Lines{"a.Start", "b.Start", "a.Update", "b.Update"}));
}

// Has no frame step of its own, only a start.
class Starter : public Component {
public:
    Starter(Journal& j, std::string id) : journal(j), who(std::move(id)) {}
    // Held by reference, so the journal has to outlive the component.
    Journal& journal;
    std::string who;
    void Start() override { journal.Add(who, "Start"); }
};

TEST(Lifecycle, StepsRunInCreationOrderAmongComponentsWithoutThem) {
    Journal j;
    Engine engine;
    Scene& s = engine.scene();
    s.CreateObject("a")->AddComponent<Recorder>(j, "a");
    s.CreateObject("quiet")->AddComponent<Starter>(j, "quiet");
    GameObject* later = s.CreateObject("later");
    // Switched off before its components are added, so neither of them has started when the first
    // two frames run.
    later->SetActive(false);
    later->AddComponent<Starter>(j, "sleeper");
    later->AddComponent<Recorder>(j, "b");
    engine.Frame(kFrame);
    engine.Frame(kFrame);
    s.CreateObject("new")->AddComponent<Starter>(j, "new");
    s.CreateObject("c")->AddComponent<Recorder>(j, "c");
    later->SetActive(true);
    // Drops what the first two frames and the creation of the new objects wrote, leaving just the
    // third frame to compare.
    j.lines.clear();
    // Starts and updates follow different orders here. "later" is switched on last, so its two
    // components start after "new" and "c"; yet "b" updates before "c", because it was created
    // earlier.
    engine.Frame(kFrame);
    EXPECT_EQ(j.lines,
              (Lines{"new.Start", "c.Start", "sleeper.Start", "b.Start", "a.Update", "b.Update", "c.Update"}))
        << "a kind without a frame step is passed over, even one switched on or made after the others";
}

// Each row builds one object in a scene and switches it around; the journal must read exactly so.
struct Case {
    const char* name;
    std::function<void(Scene&, Journal&)> build;  // inside the scene's build
    std::function<void(Scene&)> afterFirstFrame;  // between frame 1 and frame 2
    // The whole journal from the scene's build to the end of the second frame; it isn't cleared in
    // between.
    Lines expected;
};

class LifecycleTable : public ::testing::TestWithParam<Case> {};

TEST_P(LifecycleTable, HooksRunInContractOrder) {
    const Case& c = GetParam();
    Journal j;  // outlives the engine, whose teardown still writes to it
    Engine engine;
    engine.sceneManager().Register(GameMode::Campaign, 0, "s", [&](Scene& s) { c.build(s, j); });
    engine.sceneManager().LoadNow(engine.scene(), 0);
    engine.Frame(kFrame);
    // A row may leave this step out by giving an empty function.
    if (c.afterFirstFrame) c.afterFirstFrame(engine.scene());
    // The change shows in this frame. A destroyed object, for example, still gets its second
    // Update here before its OnDisable and OnDestroy.
    engine.Frame(kFrame);
    EXPECT_EQ(j.lines, c.expected);
}

// Looks through the scene's root objects only, so a child isn't found by its name. It must also
// return inactive objects, since several rows use it to switch one back on. The rows use the
// result unchecked, so the name has to exist.
GameObject* Named(Scene& s, const char* name) {
    for (Transform* t : s.roots())
        if (t->gameObject->name == name) return t->gameObject;
    return nullptr;
}

class SwitchOffOther : public Component {
public:
    // Set after AddComponent has returned; that is early enough, because in a scene build Awake
    // waits until the builder is done.
    std::string target;
    // Runs in the middle of the scene's awakening, so whether the target has awoken already
    // depends on which of the two objects was created first.
    void Awake() override { GameObject::Find(target)->SetActive(false); }
};

// Switches itself off as it starts.
class OffAtStart : public Recorder {
public:
    using Recorder::Recorder;
    void Start() override {
        // Written down before switching off, so that the journal shows Start ahead of the
        // OnDisable that SetEnabled causes. The component starts only once: when it is enabled
        // again it goes from OnEnable straight to Update.
        Recorder::Start();
        SetEnabled(false);
    }
};

INSTANTIATE_TEST_SUITE_P(
    Cases, LifecycleTable,
    ::testing::Values(
        Case{"CreatedInactiveAwakensOnFirstActivation",
             [](Scene& s, Journal& j) {
                 auto* o = s.CreateObject("x");
                 o->SetActive(false);
                 // Added to an object that is already inactive, so Awake is held back until the
                 // first activation.
                 o->AddComponent<Recorder>(j, "x");
             },
             [](Scene& s) { Named(s, "x")->SetActive(true); },
             {"x.Awake", "x.OnEnable", "x.Start", "x.Update"}},
        Case{"SwitchedOffBeforeFirstFrameStartsOnlyWhenSwitchedOn",
             [](Scene& s, Journal& j) {
                 // Created before the switch, so "x" is awake and enabled when it is switched off.
                 // It gets an OnDisable, and its Start waits until it is active again.
                 s.CreateObject("x")->AddComponent<Recorder>(j, "x");
                 s.CreateObject("switch")->AddComponent<SwitchOffOther>()->target = "x";
             },
             [](Scene& s) { Named(s, "x")->SetActive(true); },
             {"x.Awake", "x.OnEnable", "x.OnDisable", "x.OnEnable", "x.Start", "x.Update"}},
        Case{"SwitchedOffBeforeItsOwnAwakeWaits",
             [](Scene& s, Journal& j) {
                 // The switch is created first this time, so it acts before "x" has awoken, and
                 // "x" hears nothing at all, not even an OnDisable, until it is activated.
                 s.CreateObject("switch")->AddComponent<SwitchOffOther>()->target = "x";
                 s.CreateObject("x")->AddComponent<Recorder>(j, "x");
             },
             [](Scene& s) { Named(s, "x")->SetActive(true); },
             {"x.Awake", "x.OnEnable", "x.Start", "x.Update"}},
        Case{"DisabledComponentAwakensButDoesNotStart",
             [](Scene& s, Journal& j) {
                 // Disabled while the scene is still being built, so there is no early pair of
                 // OnEnable and OnDisable; the one OnEnable comes from the later switch.
                 s.CreateObject("x")->AddComponent<Recorder>(j, "x")->SetEnabled(false);
             },
             [](Scene& s) { Named(s, "x")->GetComponent<Recorder>()->SetEnabled(true); },
             {"x.Awake", "x.OnEnable", "x.Start", "x.Update"}},
        Case{"SwitchedOffInItsOwnStartGetsNoUpdateUntilSwitchedOn",
             [](Scene& s, Journal& j) { s.CreateObject("x")->AddComponent<OffAtStart>(j, "x"); },
             [](Scene& s) { Named(s, "x")->GetComponent<OffAtStart>()->SetEnabled(true); },
             {"x.Awake", "x.OnEnable", "x.Start", "x.OnDisable", "x.OnEnable", "x.Update"}},
        Case{"ParentSwitchOffReachesChildren",
             [](Scene& s, Journal& j) {
                 auto* p = s.CreateObject("p");
                 p->AddComponent<Recorder>(j, "p");
                 // Only the parent is switched off later; the child gets its OnDisable right after
                 // the parent's, and neither is updated in the second frame.
                 s.CreateObject("c", &p->transform)->AddComponent<Recorder>(j, "c");
             },
             [](Scene& s) { Named(s, "p")->SetActive(false); },
             {"p.Awake", "p.OnEnable", "c.Awake", "c.OnEnable", "p.Start", "c.Start", "p.Update", "c.Update",
              "p.OnDisable", "c.OnDisable"}},
        Case{"DestroyRunsAtFrameEndAfterUpdates",
             [](Scene& s, Journal& j) { s.CreateObject("x")->AddComponent<Recorder>(j, "x"); },
             [](Scene& s) { s.Destroy(Named(s, "x")); },
             {"x.Awake", "x.OnEnable", "x.Start", "x.Update", "x.Update", "x.OnDisable", "x.OnDestroy"}}),
    [](const ::testing::TestParamInfo<Case>& info) { return std::string(info.param.name); });

TEST(Lifecycle, InstantiatedDuringPlayAwakensAtOnceAndStartsBeforeItsNextUpdate) {
    Journal j;  // outlives the engine, whose teardown still writes to it
    Engine engine;
    const Template recipe{"x", [&j](Scene& s) {
                              auto* o = s.CreateObject("x");
                              auto* r = o->AddComponent<Recorder>(j, "x");
                              r->who = "x";  // set after adding: awake must see builder-set fields
                              return o;
                          }};
    // Gets the engine past its first frame, so that the object is made during play and not before
    // it.
    engine.Frame(kFrame);
    GameObject* o = engine.scene().Instantiate(recipe, Vector2{2, 3});
    // Both hooks have run by the time Instantiate returns; no frame is needed for them.
    EXPECT_EQ(j.lines, (Lines{"x.Awake", "x.OnEnable"}));
    EXPECT_EQ(o->transform.position(), (Vector2{2, 3}));
    engine.Frame(kFrame);
    EXPECT_EQ(j.lines, (Lines{"x.Awake", "x.OnEnable", "x.Start", "x.Update"}));
}

// Builds a template of its own as it awakens, as a pool's owner does when it preloads.
class BuilderOnAwake : public Recorder {
public:
    // The inner template is kept by reference and must live as long as this component.
    BuilderOnAwake(Journal& j, const Template& inner) : Recorder(j, "a"), inner_(inner) {}
    void Awake() override {
        Recorder::Awake();
        // Starts a second build while the outer one is still awakening its components, before this
        // component has had its own OnEnable.
        scene().Instantiate(inner_);
    }

private:
    const Template& inner_;
};

TEST(Lifecycle, ABuildMadeWhileABuildAwakensLeavesTheRestOfThatBuildToAwaken) {
    Journal j;  // outlives the engine, whose teardown still writes to it
    Engine engine;
    const Template inner{"c", [&j](Scene& s) {
                             auto* o = s.CreateObject("c");
                             o->AddComponent<Recorder>(j, "c");
                             return o;
                         }};
    const Template outer{"ab", [&j, &inner](Scene& s) {
                             auto* o = s.CreateObject("ab");
                             o->AddComponent<BuilderOnAwake>(j, inner);
                             o->AddComponent<Recorder>(j, "b");
                             return o;
                         }};
    // The second round shows that the nested build leaves nothing behind that would upset the next
    // one.
    for (int round = 0; round < 2; ++round) {
        j.lines.clear();
        engine.scene().Instantiate(outer);
        // The inner object awakens completely inside a.Awake, so both of its lines stand between
        // a.Awake and a.OnEnable. After that the outer build carries on with "b", which must not
        // be lost.
        EXPECT_EQ(j.lines, (Lines{"a.Awake", "c.Awake", "c.OnEnable", "a.OnEnable", "b.Awake", "b.OnEnable"}))
            << "round " << round;
    }
}

class FieldHolder : public Component {
public:
    int hp = 0;
    std::string label;
    // Starts at -1 so that an Awake that never ran can be told from one that saw the default hp of
    // 0.
    int seenInAwake = -1;
    void Awake() override { seenInAwake = hp; }
};

TEST(Lifecycle, TemplateInstancesKeepTheirFieldValuesAndStayIndependent) {
    Engine engine;
    const Template recipe{"enemy", [](Scene& s) {
                              auto* o = s.CreateObject("enemy");
                              auto* f = o->AddComponent<FieldHolder>();
                              f->hp = 30;
                              f->label = "grunt";
                              s.CreateObject("shadow", &o->transform);
                              return o;
                          }};
    GameObject* a = engine.scene().Instantiate(recipe);
    GameObject* b = engine.scene().Instantiate(recipe);
    // Changed after both instances exist: a value shared between them would show up in b.
    a->GetComponent<FieldHolder>()->hp = 5;
    EXPECT_EQ(b->GetComponent<FieldHolder>()->hp, 30);
    EXPECT_EQ(b->GetComponent<FieldHolder>()->label, "grunt");
    // Awake saw 30 and not 0, so the builder had finished filling in the fields before it ran.
    EXPECT_EQ(b->GetComponent<FieldHolder>()->seenInAwake, 30);
    ASSERT_NE(b->transform.Find("shadow"), nullptr);
    EXPECT_NE(a->transform.Find("shadow"), b->transform.Find("shadow"));
}

TEST(Destruction, DeferredAndDelayedWithWeakReferences) {
    Journal j;  // outlives the engine, whose teardown still writes to it
    Engine engine;
    GameObject* now = engine.scene().CreateObject("now");
    GameObject* later = engine.scene().CreateObject("later");
    GameObject* child = engine.scene().CreateObject("child", &later->transform);
    // Weak references turn false once their object is gone, so they can be tested after a
    // destruction, when the plain pointers may no longer be used.
    Weak<GameObject> wNow = now, wLater = later, wChild = child;
    Weak<Recorder> wRec = child->AddComponent<Recorder>(j, "child");

    engine.scene().Destroy(now);
    EXPECT_TRUE(wNow) << "destroying waits for the end of the frame";
    EXPECT_TRUE(now->IsDestroying());
    engine.Frame(kFrame);
    EXPECT_FALSE(wNow);

    engine.scene().Destroy(later, 0.5f);
    // The half second is up in the 30th frame: after 29 the object must still be there, and one
    // more takes it.
    for (int i = 0; i < 29; ++i) engine.Frame(kFrame);
    EXPECT_TRUE(wLater);
    engine.Frame(kFrame);
    EXPECT_FALSE(wLater);
    EXPECT_FALSE(wChild) << "children go with their parent";
    EXPECT_FALSE(wRec);
    EXPECT_EQ(engine.scene().objectCount(), 0u);
}

TEST(Destruction, DestroyingOneOfManySiblingsKeepsTheRest) {
    Engine engine;
    GameObject* parent = engine.scene().CreateObject("p");
    std::vector<GameObject*> kids;
    for (int i = 0; i < 5; ++i)
        kids.push_back(engine.scene().CreateObject("k" + std::to_string(i), &parent->transform));
    engine.scene().Destroy(kids[1]);
    engine.scene().Destroy(kids[3]);
    engine.Frame(kFrame);
    // The remaining children close up and keep their order, so k0, k2 and k4 now stand at 0, 1 and
    // 2. The pointers kids[1] and kids[3] are dead from here on.
    ASSERT_EQ(parent->transform.childCount(), 3);
    EXPECT_EQ(parent->transform.GetChild(0)->gameObject->name, "k0");
    EXPECT_EQ(parent->transform.GetChild(1)->gameObject->name, "k2");
    EXPECT_EQ(parent->transform.GetChild(2)->gameObject->name, "k4");
}

TEST(Destruction, AChildAndItsParentDestroyedInOneFrameGoOnce) {
    Engine engine;
    GameObject* parent = engine.scene().CreateObject("p");
    GameObject* child = engine.scene().CreateObject("c", &parent->transform);
    engine.scene().CreateObject("other");
    // The child is due twice, once by itself and once with its parent, and may be taken down only
    // once.
    engine.scene().Destroy(child);
    engine.scene().Destroy(parent);
    engine.Frame(kFrame);
    EXPECT_EQ(engine.scene().objectCount(), 1u);
    // One more frame shows that no entry for the two destroyed objects is left waiting.
    engine.Frame(kFrame);
}

}  // namespace
