/*
 * Checks 2D physics by running real fixed steps and looking at what objects hear and where queries
 * find them. The fixture joins a PhysicsSystem to an Engine, builds unit boxes with or without a
 * body, and gives each one a log of its trigger calls. Reading a log empties it, so each
 * expectation covers just the steps since the last read. Ray and circle queries are also asked
 * between steps, because a change made by code has to be visible to them at once. Many tests are
 * tables, with one change per row run through a shared scenario.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/Engine.h"
#include "engine/core/Time.h"
#include "engine/physics/BoxCollider2D.h"
#include "engine/physics/CircleCollider2D.h"
#include "engine/physics/LayerMask.h"
#include "engine/physics/Physics2D.h"
#include "engine/physics/PhysicsSystem.h"
#include "engine/physics/PolygonCollider2D.h"
#include "engine/physics/Rigidbody2D.h"

namespace {

// Writes down every trigger call its object gets, as "enter other", "stay other", "exit other".
class TriggerLog : public Component {
public:
    std::vector<std::string> calls;
    void OnTriggerEnter2D(Collider2D* other) override { calls.push_back("enter " + other->gameObject->name); }
    void OnTriggerStay2D(Collider2D* other) override { calls.push_back("stay " + other->gameObject->name); }
    void OnTriggerExit2D(Collider2D* other) override { calls.push_back("exit " + other->gameObject->name); }
    // Hands over the calls and leaves the list empty, so that the next read starts afresh.
    std::vector<std::string> Take() { return std::exchange(calls, {}); }
};

using Calls = std::vector<std::string>;
// None leaves the collider without a Rigidbody2D, and such a collider counts as static.
enum class Body { None, Dynamic, Kinematic };

class PhysicsTest : public ::testing::Test {
protected:
    // Joined before a test creates its first object, so the colliders and bodies find a running
    // system.
    PhysicsTest() { engine.AddSystem(&physics); }

    void Step(int n = 1) {
        // Each frame lasts exactly one fixed step, so n frames are n physics steps and calls can
        // be counted per step.
        for (int i = 0; i < n; ++i) engine.Frame(Time::fixedDeltaTime);
    }

    // A unit box at `pos`, with a body that does not fall unless asked.
    GameObject* Actor(const std::string& name, Vector2 pos, bool trigger, Body body = Body::Dynamic) {
        GameObject* go = engine.scene().CreateObject(name);
        go->transform.SetPosition(pos);
        if (body != Body::None) {
            auto* rb = go->AddComponent<Rigidbody2D>();
            // Without gravity an actor stays where it is put, so overlaps change only when a test
            // changes them.
            rb->SetGravityScale(0);
            if (body == Body::Kinematic) rb->SetBodyType(RigidbodyType2D::Kinematic);
        }
        // The body, if there is one, is already in place when the collider is added. The box is
        // one unit wide and high, so its faces lie 0.5 from `pos`.
        go->AddComponent<BoxCollider2D>()->isTrigger = trigger;
        go->AddComponent<TriggerLog>();
        return go;
    }
    static Calls Log(GameObject* go) { return go->GetComponent<TriggerLog>()->Take(); }

    // Declared after the engine, so it goes first: the scene's colliders must cope.
    Engine engine;
    PhysicsSystem physics;
};

// ---- trigger calls ----

struct PairCase {
    const char* name;
    bool aTrigger;
    Body aBody;
    bool bTrigger;
    Body bBody;
    // Whether this pair makes calls at all: at least one side must be a trigger, and at least one
    // must have a body.
    bool calls;
};

class TriggerPairs : public PhysicsTest, public ::testing::WithParamInterface<PairCase> {};

TEST_P(TriggerPairs, EnterStayExitOnBothOrNothing) {
    const PairCase& c = GetParam();
    GameObject* a = Actor("a", {0, 0}, c.aTrigger, c.aBody);
    // Two unit boxes 0.5 apart overlap by half their width.
    GameObject* b = Actor("b", {0.5f, 0}, c.bTrigger, c.bBody);
    Step();
    const Calls none;
    EXPECT_EQ(Log(a), c.calls ? Calls{"enter b"} : none);
    EXPECT_EQ(Log(b), c.calls ? Calls{"enter a"} : none);
    // Two more steps give one stay each, and no second enter.
    Step(2);
    EXPECT_EQ(Log(a), c.calls ? (Calls{"stay b", "stay b"}) : none);
    EXPECT_EQ(Log(b), c.calls ? (Calls{"stay a", "stay a"}) : none);
    // Whichever is not static moves away.
    (c.aBody != Body::None ? a : b)->transform.SetPosition({c.aBody != Body::None ? -5.0f : 5.0f, 0});
    Step();
    EXPECT_EQ(Log(a), c.calls ? Calls{"exit b"} : none);
    EXPECT_EQ(Log(b), c.calls ? Calls{"exit a"} : none);
    // The exit came with the step before; it must not be repeated.
    Step();
    EXPECT_EQ(Log(a), none);
}

INSTANTIATE_TEST_SUITE_P(
    Physics, TriggerPairs,
    ::testing::Values(PairCase{"TriggerVsSolid", true, Body::Dynamic, false, Body::Dynamic, true},
                      PairCase{"SolidVsTrigger", false, Body::Dynamic, true, Body::Dynamic, true},
                      PairCase{"TriggerVsTrigger", true, Body::Dynamic, true, Body::Dynamic, true},
                      PairCase{"SolidVsSolidGivesNothing", false, Body::Dynamic, false, Body::Dynamic, false},
                      PairCase{"TriggerVsStaticSolid", true, Body::Dynamic, false, Body::None, true},
                      PairCase{"StaticTriggerVsSolid", true, Body::None, false, Body::Dynamic, true},
                      PairCase{"KinematicTriggerVsStatic", true, Body::Kinematic, false, Body::None, true},
                      PairCase{"StaticVsStaticGivesNothing", true, Body::None, true, Body::None, false}),
    [](const auto& info) { return std::string(info.param.name); });

// How an overlap is ended, and who still hears of it.
struct EndCase {
    const char* name;
    // A plain function pointer, so the rows' lambdas cannot capture anything and get all they need
    // as arguments.
    void (*end)(Scene&, GameObject* leaver);
    // False where the leaver's object is switched off or destroyed; it is true where only its
    // collider goes or where it moves away.
    bool leaverHearsExit;
};

class TriggerEnds : public PhysicsTest, public ::testing::WithParamInterface<EndCase> {};

TEST_P(TriggerEnds, SurvivorHearsOneExitAndNothingAfter) {
    GameObject* stay = Actor("stay", {0, 0}, true);
    GameObject* leaver = Actor("leaver", {0.5f, 0}, false);
    TriggerLog* leaverLog = leaver->GetComponent<TriggerLog>();
    Step();
    ASSERT_EQ(Log(stay), Calls{"enter leaver"});
    // Empties the leaver's log of its own enter, so that only what follows the end is compared
    // later.
    leaverLog->Take();

    // A deferred destruction still lets this frame's step see the leaver.
    auto withoutStays = [](Calls calls) {
        std::erase_if(calls, [](const std::string& c) { return c.starts_with("stay"); });
        return calls;
    };
    // Some rows destroy the leaver together with its log, so the raw pointer may be used only
    // while this reference still holds.
    Weak<TriggerLog> leaverWeak = leaverLog;
    GetParam().end(engine.scene(), leaver);
    // Three steps: enough for a deferred destruction to happen and for a second exit to show
    // itself if there were one.
    Step(3);
    EXPECT_EQ(withoutStays(Log(stay)), Calls{"exit leaver"});
    // The system must drop its own record of the pair too, and not just stop making calls.
    EXPECT_EQ(physics.overlapCount(), 0u);
    if (leaverWeak) {
        EXPECT_EQ(withoutStays(leaverLog->Take()), GetParam().leaverHearsExit ? Calls{"exit stay"} : Calls{});
    }
}

INSTANTIATE_TEST_SUITE_P(
    Physics, TriggerEnds,
    ::testing::Values(
        EndCase{"ColliderDisabled",
                [](Scene&, GameObject* g) { g->GetComponent<Collider2D>()->SetEnabled(false); }, true},
        EndCase{"ObjectDeactivated", [](Scene&, GameObject* g) { g->SetActive(false); }, false},
        EndCase{"ObjectDestroyed", [](Scene& s, GameObject* g) { s.Destroy(g); }, false},
        EndCase{"ObjectDestroyedAtOnce", [](Scene& s, GameObject* g) { s.DestroyImmediate(g); }, false},
        EndCase{"ColliderDestroyed",
                [](Scene& s, GameObject* g) { s.Destroy(g->GetComponent<Collider2D>()); }, true},
        EndCase{"BodyMovedAway",
                [](Scene&, GameObject* g) {
                    // The collider stays in use here and only the distance ends the overlap, so
                    // both sides hear the exit.
                    g->transform.SetPosition({9, 0});
                },
                true}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(PhysicsTest, SwitchedOffCollidersTakePartInNothingUntilSwitchedOn) {
    GameObject* a = Actor("a", {0, 0}, true);
    GameObject* off = Actor("off", {0.5f, 0}, false);
    off->GetComponent<Collider2D>()->SetEnabled(false);
    GameObject* inactive = Actor("inactive", {-0.5f, 0}, false);
    inactive->SetActive(false);
    Step(2);
    EXPECT_EQ(Log(a), Calls{});
    // The box of "a" ends at x = 0.5, so a tiny circle at 0.6 could only find "off", and the one
    // at -0.6 only "inactive".
    EXPECT_FALSE(Physics2D::OverlapCircle({0.6f, 0}, 0.01f));
    EXPECT_FALSE(Physics2D::OverlapCircle({-0.6f, 0}, 0.01f));

    // Switched on while already overlapping: that is an enter.
    off->GetComponent<Collider2D>()->SetEnabled(true);
    inactive->SetActive(true);
    Step();
    // The enters come in the order in which the two were switched on.
    EXPECT_EQ(Log(a), (Calls{"enter off", "enter inactive"}));
    EXPECT_EQ(Log(off), Calls{"enter a"});

    // Off and on again between two steps: an exit at once, then a fresh enter.
    off->GetComponent<Collider2D>()->SetEnabled(false);
    off->GetComponent<Collider2D>()->SetEnabled(true);
    Step();
    EXPECT_EQ(Log(a), (Calls{"exit off", "enter off", "stay inactive"}));
}

// A callback that destroys the other side at once must leave nothing dangling.
class DestroyOnEnter : public Component {
public:
    // The other object is gone before this call returns, while the system is still working through
    // the step's overlaps.
    void OnTriggerEnter2D(Collider2D* other) override { scene().DestroyImmediate(other->gameObject); }
};

TEST_F(PhysicsTest, DestroyingTheOtherInsideACallIsSafe) {
    GameObject* killer = Actor("killer", {0, 0}, true);
    killer->AddComponent<DestroyOnEnter>();
    // The victims stand at x = 0, 0.2 and 0.4, so all three overlap the killer in the same step.
    for (int i = 0; i < 3; ++i) Actor("victim" + std::to_string(i), {0.2f * static_cast<float>(i), 0}, true);
    Step(2);
    // Each exit arrives inside the enter that caused it, before the next victim's enter. The enter
    // itself is written first because Actor() adds the log before DestroyOnEnter is added.
    EXPECT_EQ(Log(killer), (Calls{"enter victim0", "exit victim0", "enter victim1", "exit victim1",
                                  "enter victim2", "exit victim2"}));
    EXPECT_EQ(engine.scene().objectCount(), 1u);
}

TEST_F(PhysicsTest, ChildCollidersRideTheParentBodyAndItsMirror) {
    GameObject* hero = Actor("hero", {0, 0}, false);
    GameObject* hit = engine.scene().CreateObject("hit", &hero->transform);
    // Puts the hit box at x from 1.5 to 2.5, well away from the target, which spans -2.5 to -1.5.
    hit->transform.SetLocalPosition({2, 0});
    hit->AddComponent<BoxCollider2D>()->isTrigger = true;
    hit->AddComponent<TriggerLog>();
    GameObject* target = Actor("target", {-2, 0}, false, Body::None);

    // The child has no body of its own, so its collider belongs to the body on its parent.
    EXPECT_EQ(hit->GetComponent<Collider2D>()->attachedRigidbody(), hero->GetComponent<Rigidbody2D>());
    Step();
    EXPECT_EQ(Log(hit), Calls{});
    hero->transform.SetLocalScale({-1, 1});  // facing left: the hit box swings to x = -2
    Step();
    EXPECT_EQ(Log(hit), Calls{"enter target"});
    EXPECT_EQ(Log(target), Calls{"enter hit"});
    EXPECT_EQ(Log(hero), Calls{});  // the body's own object is not the child
}

// ---- queries ----

class PhysicsQueryTest : public PhysicsTest {
protected:
    static void SetUpTestSuite() {
        // Layer names are shared by all tests, not kept per fixture. Suites derived from this one
        // define the same numbers and names again, which changes nothing.
        LayerMask::Define(8, "Casks");
        LayerMask::Define(9, "People");
    }
    GameObject* Box(const std::string& name, Vector2 pos, const char* layer, bool trigger = false) {
        GameObject* go = Actor(name, pos, trigger, Body::None);
        // The layer name must have been defined, because NameToLayer gives -1 for one it doesn't
        // know.
        go->layer = LayerMask::NameToLayer(layer);
        return go;
    }
};

TEST_F(PhysicsQueryTest, LayerNames) {
    EXPECT_EQ(LayerMask::NameToLayer("Default"), 0);
    EXPECT_EQ(LayerMask::NameToLayer("Ignore Raycast"), 2);
    EXPECT_EQ(LayerMask::NameToLayer("UI"), 5);
    EXPECT_EQ(LayerMask::NameToLayer("Nowhere"), -1);
    EXPECT_EQ(LayerMask::LayerToName(8), "Casks");
    // A number beyond the layers gives an empty name.
    EXPECT_EQ(LayerMask::LayerToName(40), "");
    EXPECT_EQ(LayerMask::GetMask({"Casks", "People"}), (1 << 8) | (1 << 9));
    // An unknown name adds no bit to the mask; the -1 that NameToLayer returns for it must not
    // find its way in.
    EXPECT_EQ(LayerMask::GetMask({"Casks", "Nowhere"}), 1 << 8);
}

TEST_F(PhysicsQueryTest, RaycastSkipsOtherLayers) {
    Box("person", {2, 0}, "People", true);  // a trigger: queries see those too
    Box("cask", {5, 0}, "Casks");
    Box("ignored", {1, 0}, "Ignore Raycast");

    RaycastHit2D hit = Physics2D::Raycast({0, 0}, {1, 0}, 10, LayerMask::GetMask({"Casks"}));
    ASSERT_TRUE(hit);
    EXPECT_EQ(hit.gameObject->name, "cask");
    EXPECT_EQ(hit.transform, &hit.gameObject->transform);
    // The cask's centre is at 5 and its near face at 4.5. The normal points back at the ray, which
    // is why its x is -1.
    EXPECT_NEAR(hit.distance, 4.5f, 1e-4f);
    EXPECT_NEAR(hit.point.x, 4.5f, 1e-4f);
    EXPECT_NEAR(hit.normal.x, -1, 1e-4f);

    EXPECT_EQ(Physics2D::Raycast({0, 0}, {1, 0}, 10, LayerMask::GetMask({"People"})).gameObject->name,
              "person");
    EXPECT_EQ(Physics2D::Raycast({0, 0}, {1, 0}).gameObject->name,
              "person");  // default mask skips "Ignore Raycast"
    // A length of 4.4 stops 0.1 short of the cask's face.
    EXPECT_FALSE(Physics2D::Raycast({0, 0}, {1, 0}, 4.4f, LayerMask::GetMask({"Casks"})));
    EXPECT_FALSE(Physics2D::Raycast({0, 0}, {-1, 0}));
    // Without a direction there is no ray, and so no hit.
    EXPECT_FALSE(Physics2D::Raycast({0, 0}, {0, 0}));

    // Asking for all layers brings "ignored" in as well, and the hits come sorted by distance:
    // 0.5, 1.5 and 4.5.
    std::vector<RaycastHit2D> all = Physics2D::RaycastAll({0, 0}, {1, 0}, 10, Physics2D::AllLayers);
    ASSERT_EQ(all.size(), 3u);
    EXPECT_EQ(all[0].gameObject->name, "ignored");
    EXPECT_EQ(all[1].gameObject->name, "person");
    EXPECT_EQ(all[2].gameObject->name, "cask");
}

TEST_F(PhysicsQueryTest, RayStartingInsideHitsAtOnce) {
    Box("cask", {0, 0}, "Casks");
    RaycastHit2D hit = Physics2D::Raycast({0.3f, 0}, {1, 0}, 0.1f, LayerMask::GetMask({"Casks"}));
    ASSERT_TRUE(hit);
    // The start at 0.3 is inside the box, so the hit is the start itself at distance 0, not the
    // far face at 0.5.
    EXPECT_EQ(hit.distance, 0);
    EXPECT_EQ(hit.point, (Vector2{0.3f, 0}));
}

TEST_F(PhysicsQueryTest, ShapesAsQueriesSeeThem) {
    GameObject* round = engine.scene().CreateObject("round");
    round->transform.SetPosition({0, 3});
    round->transform.SetLocalScale({2, 2});
    round->AddComponent<CircleCollider2D>()->SetRadius(0.5f);  // radius 1 once scaled
    GameObject* ell = engine.scene().CreateObject("ell");
    ell->transform.SetPosition({0, -3});
    // An L of two unit squares side by side and one on top of the left one: not convex.
    ell->AddComponent<PolygonCollider2D>()->SetPoints({{0, 0}, {2, 0}, {2, 1}, {1, 1}, {1, 2}, {0, 2}});

    // The scaled circle reaches x = 1 at this height. A probe of 0.05 touches it from 0.9, and
    // from 1.1 it gets no closer than 1.05.
    EXPECT_TRUE(Physics2D::OverlapCircle({0.9f, 3}, 0.05f));
    EXPECT_FALSE(Physics2D::OverlapCircle({1.1f, 3}, 0.05f));
    // Seen from the shape's own origin this is (1.5, 0.5), in the right square; the next two
    // probes are (0.5, 1.5), in the upper square, and (1.5, 1.5), in the corner the L leaves out.
    EXPECT_TRUE(Physics2D::OverlapCircle({1.5f, -2.5f}, 0.05f));
    EXPECT_TRUE(Physics2D::OverlapCircle({0.5f, -1.5f}, 0.05f));
    EXPECT_FALSE(Physics2D::OverlapCircle({1.5f, -1.5f}, 0.05f));  // the missing corner
    // The L's top edge lies at y = -1 and the circle's lowest point at y = 2. A radius of 1.9
    // reaches the first only, and 2.1 reaches both.
    EXPECT_EQ(Physics2D::OverlapCircleAll({0, 0}, 1.9f),
              std::vector<Collider2D*>{ell->GetComponent<Collider2D>()});
    EXPECT_EQ(Physics2D::OverlapCircleAll({0, 0}, 2.1f).size(), 2u);
}

// A ray that starts inside a shape made of several pieces, on the seam between two of them, hits
// it from inside at once, whichever piece the world comes to first.
TEST_F(PhysicsQueryTest, RayStartingOnASeamInsideHitsFromInside) {
    GameObject* ell = engine.scene().CreateObject("ell");
    ell->transform.SetPosition({0, -3});
    ell->AddComponent<PolygonCollider2D>()->SetPoints({{0, 0}, {2, 0}, {2, 1}, {1, 1}, {1, 2}, {0, 2}});
    // Relative to the shape these starts are (1, 0.5), (0.5, 0.5) and (0.5, 1.5), all of them
    // inside the outline. Each is tried in four directions, so no piece is favoured by the way the
    // ray runs.
    for (const Vector2 from : {Vector2{1, -2.5f}, Vector2{0.5f, -2.5f}, Vector2{0.5f, -1.5f}})
        for (const Vector2 dir : {Vector2{1, 0}, Vector2{-1, 0}, Vector2{0, 1}, Vector2{0, -1}}) {
            const RaycastHit2D one = Physics2D::Raycast(from, dir, 5);
            const std::vector<RaycastHit2D> all = Physics2D::RaycastAll(from, dir, 5);
            ASSERT_TRUE(one);
            // However many pieces the ray passes through, one collider gives one hit.
            ASSERT_EQ(all.size(), 1u);
            for (const RaycastHit2D& hit : {one, all.front()}) {
                EXPECT_EQ(hit.distance, 0) << from.x << "," << from.y << " " << dir.x << "," << dir.y;
                EXPECT_EQ(hit.point, from);
                // A ray that starts inside meets no face, so the normal is simply the ray's
                // direction reversed.
                EXPECT_EQ(hit.normal, -dir) << from.x << "," << from.y << " " << dir.x << "," << dir.y;
            }
        }
}

struct MoveCase {
    const char* name;
    Body body;
};

class MovedByCode : public PhysicsQueryTest, public ::testing::WithParamInterface<MoveCase> {};

TEST_P(MovedByCode, QueriesSeeTheNewPlaceInTheSameFrame) {
    GameObject* cask = Actor("cask", {0, 0}, false, GetParam().body);
    cask->layer = LayerMask::NameToLayer("Casks");
    const int casks = LayerMask::GetMask({"Casks"});
    // The collider is stepped at its old place first, so a query that relied on the last step's
    // state would look for it at x = 0.
    Step();
    cask->transform.SetPosition({10, 0});
    // The ray covers x from 8 to 13, and the box now spans 9.5 to 10.5.
    EXPECT_TRUE(Physics2D::Raycast({8, 0}, {1, 0}, 5, casks));
    EXPECT_TRUE(Physics2D::OverlapCircle({10, 0}, 0.1f, casks));
    EXPECT_FALSE(Physics2D::OverlapCircle({0, 0}, 0.1f, casks));
    cask->transform.SetLocalScale({3, 1});
    // Three times as wide, the box spans 8.5 to 11.5 and takes in 11.4.
    EXPECT_TRUE(Physics2D::OverlapCircle({11.4f, 0}, 0.05f, casks));
    cask->GetComponent<BoxCollider2D>()->SetSize({1, 4});
    // A height of 4 puts the top at y = 2, just above the probe at 1.9.
    EXPECT_TRUE(Physics2D::OverlapCircle({10, 1.9f}, 0.05f, casks));
    cask->GetComponent<BoxCollider2D>()->SetOffset({0, 10});
    // The offset lifts the box to y from 8 to 12, so nothing is left at the object's own position.
    EXPECT_FALSE(Physics2D::OverlapCircle({10, 0}, 0.1f, casks));
}

INSTANTIATE_TEST_SUITE_P(Physics, MovedByCode,
                         ::testing::Values(MoveCase{"Static", Body::None}, MoveCase{"Dynamic", Body::Dynamic},
                                           MoveCase{"Kinematic", Body::Kinematic}),
                         [](const auto& info) { return std::string(info.param.name); });

// A collider on an object below its body rides the body, and is found where it is after a change
// of its own place, turn or size, or of its body's turn.
struct CarriedCase {
    const char* name;
    void (*change)(GameObject* walker, GameObject* hand);
    Vector2 handAt;   // a point inside the hand's box after the change
    Vector2 handOff;  // a point inside it before the change only
};

class Carried : public PhysicsQueryTest, public ::testing::WithParamInterface<CarriedCase> {};

TEST_P(Carried, QueriesFindAColliderBelowItsBodyWhereItIs) {
    GameObject* walker = Actor("walker", {0, 0}, false);
    // Leaves the body with no working shape but the hand's.
    walker->GetComponent<BoxCollider2D>()->SetEnabled(false);
    GameObject* hand = engine.scene().CreateObject("hand", &walker->transform);
    hand->transform.SetLocalPosition({2, 0});
    hand->layer = LayerMask::NameToLayer("Casks");
    hand->AddComponent<BoxCollider2D>();
    const int casks = LayerMask::GetMask({"Casks"});
    // Walked along and stepped a few times first, so its shape has been found again and kept.
    for (int i = 1; i <= 3; ++i) {
        walker->transform.SetPosition({static_cast<float>(i), 0});
        Step();
    }
    // The walker has come to x = 3, and the hand rides 2 in front of it.
    ASSERT_TRUE(Physics2D::OverlapCircle({5, 0}, 0.1f, casks));
    GetParam().change(walker, hand);
    // Asked once before any step has run and once after: the answer must be right at once and must
    // not be undone by the step.
    for (const bool stepped : {false, true}) {
        EXPECT_TRUE(Physics2D::OverlapCircle(GetParam().handAt, 0.05f, casks)) << stepped;
        EXPECT_FALSE(Physics2D::OverlapCircle(GetParam().handOff, 0.05f, casks)) << stepped;
        Step();
    }
}

INSTANTIATE_TEST_SUITE_P(Physics, Carried,
                         ::testing::Values(CarriedCase{"BodyMoved",
                                                       [](GameObject* w, GameObject*) {
                                                           // The hand keeps its place 2 in front of the body,
                                                           // which gives x = 12.
                                                           w->transform.SetPosition({10, 0});
                                                       },
                                                       {12, 0},
                                                       {5, 0}},
                                           CarriedCase{"HandMovedOnTheBody",
                                                       [](GameObject* w, GameObject* h) {
                                                           // Both moves count: 4 + 3 = 7. The point 6.4 lies
                                                           // where the hand would be if only the body's move
                                                           // were seen, since a box centred at 6 would reach to
                                                           // 6.5.
                                                           w->transform.SetPosition({4, 0});
                                                           h->transform.SetLocalPosition({3, 0});
                                                       },
                                                       {7, 0},
                                                       {6.4f, 0}},
                                           CarriedCase{"HandStretched",
                                                       [](GameObject*, GameObject* h) {
                                                           // The hand is stretched to x from 3.5 to 6.5 while
                                                           // its height stays at 1, so y = 0.6 remains outside.
                                                           h->transform.SetLocalScale({3, 1});
                                                       },
                                                       {6.4f, 0},
                                                       {5, 0.6f}},
                                           CarriedCase{"HandTurned",
                                                       [](GameObject*, GameObject* h) {
                                                           h->transform.SetLocalScale({3, 1});
                                                           // Stretched and then turned, the long side stands
                                                           // upright and reaches y = 1.5. If the turn were
                                                           // missed, the box would still cover x = 6.4.
                                                           h->transform.SetLocalRotation(90);
                                                       },
                                                       {5, 1.4f},
                                                       {6.4f, 0}},
                                           CarriedCase{"BodyTurned",
                                                       [](GameObject* w, GameObject*) {
                                                           // A quarter turn about the body at (3, 0) swings the
                                                           // hand's offset from (2, 0) to (0, 2), which puts it
                                                           // at (3, 2).
                                                           w->transform.SetRotation(90);
                                                       },
                                                       {3, 2},
                                                       {5, 0}}),
                         [](const auto& info) { return std::string(info.param.name); });

// Two colliders on one body never meet; given a body of its own, the one below meets the other.
TEST_F(PhysicsTest, AColliderBelowItsBodyMovesOntoABodyGivenToItsObject) {
    GameObject* walker = Actor("walker", {0, 0}, true);
    GameObject* hand = engine.scene().CreateObject("hand", &walker->transform);
    // Half a unit from the walker, so the two boxes overlap all along and only the shared body
    // keeps them from making calls.
    hand->transform.SetLocalPosition({0.5f, 0});
    hand->AddComponent<BoxCollider2D>();
    hand->AddComponent<TriggerLog>();
    for (int i = 1; i <= 3; ++i) {
        walker->transform.SetPosition({static_cast<float>(i), 0});
        Step();
    }
    EXPECT_EQ(Log(hand), Calls{});
    // From here on the hand has its own body, so an overlap that was there before counts as a new
    // one.
    hand->AddComponent<Rigidbody2D>()->SetGravityScale(0);
    Step();
    EXPECT_EQ(Log(hand), Calls{"enter walker"});
    EXPECT_EQ(Log(walker), Calls{"enter hand"});
}

// ---- bodies ----

struct HopCase {
    const char* name;
    RigidbodyType2D type;
    float gravityScale;
    int steps;
};

class Hop : public PhysicsTest, public ::testing::WithParamInterface<HopCase> {};

TEST_P(Hop, FollowsTheHandComputedArc) {
    const HopCase& c = GetParam();
    GameObject* go = Actor("hero", {1, -1}, false);
    auto* rb = go->GetComponent<Rigidbody2D>();
    rb->SetBodyType(c.type);
    Step(30);  // at rest on the floor first: a sleeping body would ignore what follows
    rb->AddForce({5, 6}, ForceMode2D::Impulse);
    // A kinematic body is given its speed outright, so this row doesn't depend on the impulse
    // above.
    if (c.type == RigidbodyType2D::Kinematic) rb->SetVelocity({5, 6});
    EXPECT_EQ(rb->velocity(), (Vector2{5, 6}));  // mass 1
    rb->SetGravityScale(c.gravityScale);
    Step(c.steps);

    // Each step: v += g * gs * dt, then x += v * dt.
    const float dt = 0.02f, n = static_cast<float>(c.steps);
    const float g = c.type == RigidbodyType2D::Dynamic ? -9.81f * c.gravityScale : 0;
    const float vy = 6 + g * dt * n;
    // Step k moves by (6 + g * dt * k) * dt, and the k add up to n * (n + 1) / 2. With gravity
    // scale 2 and 10 steps, g is -19.62, so vy is 6 - 3.924 = 2.076 and y is -1 + 1.2 - 0.432,
    // about -0.232.
    const float y = -1 + 6 * dt * n + g * dt * dt * n * (n + 1) / 2;
    EXPECT_NEAR(rb->velocity().x, 5, 1e-4f);
    EXPECT_NEAR(rb->velocity().y, vy, 1e-3f);
    EXPECT_NEAR(go->transform.position().x, 1 + 5 * dt * n, 1e-3f);
    EXPECT_NEAR(go->transform.position().y, y, 1e-3f);
}

INSTANTIATE_TEST_SUITE_P(Physics, Hop,
                         ::testing::Values(HopCase{"NoGravityRisesSteadily", RigidbodyType2D::Dynamic, 0, 10},
                                           HopCase{"GravityScale2", RigidbodyType2D::Dynamic, 2, 10},
                                           HopCase{"GravityScale6", RigidbodyType2D::Dynamic, 6, 25},
                                           HopCase{"KinematicIgnoresGravity", RigidbodyType2D::Kinematic, 6,
                                                   10}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(PhysicsTest, StaticBodiesTakeNoImpulseAndNoVelocity) {
    GameObject* go = Actor("wall", {0, 0}, false);
    auto* rb = go->GetComponent<Rigidbody2D>();
    rb->SetBodyType(RigidbodyType2D::Static);
    rb->AddForce({5, 6}, ForceMode2D::Impulse);
    // Set outright as well, so the check covers both ways of giving a body speed.
    rb->SetVelocity({1, 1});
    Step(5);
    EXPECT_EQ(rb->velocity(), Vector2{});
    EXPECT_EQ(go->transform.position(), Vector2{});
    // A static body reports a mass of 0, where a dynamic one here has 1.
    EXPECT_EQ(rb->mass(), 0);
}

TEST_F(PhysicsTest, TransformFollowsTheBodyAndCodeMovesTheBody) {
    GameObject* go = Actor("walker", {0, 0}, false);
    GameObject* shadow = engine.scene().CreateObject("shadow", &go->transform);
    shadow->transform.SetLocalPosition({0, -1});
    auto* rb = go->GetComponent<Rigidbody2D>();
    rb->SetVelocity({2, 0});
    // Fifty steps of 0.02 are one second, so a speed of 2 carries the body 2 units, and the child
    // goes along.
    Step(50);
    EXPECT_NEAR(go->transform.position().x, 2, 1e-3f);
    EXPECT_NEAR(shadow->transform.position().x, 2, 1e-3f);

    // Code moves it mid-flight; physics carries on from there.
    go->transform.Translate({-10, 3});
    Step(50);
    // Moved from 2 to -8 by code, then one more second at speed 2 gives -6: the velocity survives
    // being moved.
    EXPECT_NEAR(go->transform.position().x, -6, 1e-3f);
    EXPECT_NEAR(go->transform.position().y, 3, 1e-4f);
    EXPECT_TRUE(Physics2D::OverlapCircle({-6, 3}, 0.1f));
}

TEST_F(PhysicsTest, ABodyAddedLaterTakesTheCollidersAlong) {
    GameObject* go = Actor("late", {0, 0}, true, Body::None);
    Actor("post", {3, 0}, false, Body::None);
    // The collider has been standing as a static one until now, and has to change over to the new
    // body.
    auto* rb = go->AddComponent<Rigidbody2D>();
    rb->SetGravityScale(0);
    rb->SetVelocity({3, 0});
    // One second at speed 3 brings it from 0 to the post at 3.
    Step(50);
    EXPECT_EQ(go->GetComponent<Collider2D>()->attachedRigidbody(), rb);
    EXPECT_EQ(Log(go).front(), "enter post");
    EXPECT_TRUE(Physics2D::OverlapCircle({3, 0}, 0.1f));
    // No copy of the collider may remain at the place where it stood as a static one.
    EXPECT_FALSE(Physics2D::OverlapCircle({0, 0}, 0.1f));

    // Without its body the collider stays where it stands, static again.
    engine.scene().Destroy(rb);
    Step();  // the body goes at the end of this frame
    // Read only after the body is gone, so the steps that follow can show that nothing moves the
    // object any more.
    const float x = go->transform.position().x;
    Step(5);
    EXPECT_EQ(go->GetComponent<Collider2D>()->attachedRigidbody(), nullptr);
    EXPECT_EQ(go->transform.position().x, x);
    EXPECT_TRUE(Physics2D::OverlapCircle({x, 0}, 0.1f));
}

TEST_F(PhysicsTest, SceneClearedForgetsEverything) {
    Actor("a", {0, 0}, true);
    Actor("b", {0, 0}, false);
    Step();
    EXPECT_EQ(physics.overlapCount(), 1u);
    engine.scene().Clear();
    // The test drives the scene itself, so it also has to tell the physics system that the scene
    // was cleared.
    physics.SceneCleared();
    EXPECT_EQ(physics.overlapCount(), 0u);
    EXPECT_FALSE(Physics2D::OverlapCircle({0, 0}, 1));
    GameObject* c = Actor("c", {0, 0}, true);
    Actor("d", {0, 0}, false);
    Step();
    // New objects at the same place give an enter and not a stay, so nothing of the old pair was
    // kept.
    EXPECT_EQ(Log(c), Calls{"enter d"});
}

TEST(PhysicsSystemLife, OutlivingTheEngineOrNoSystemAtAll) {
    {
        // Declared before the engine, so it is destroyed after it; in the fixture the order is the
        // other way round.
        PhysicsSystem physics;
        Engine engine;
        engine.AddSystem(&physics);
        GameObject* go = engine.scene().CreateObject("x");
        go->AddComponent<Rigidbody2D>();
        go->AddComponent<BoxCollider2D>()->isTrigger = true;
        engine.Frame(Time::fixedDeltaTime);
        EXPECT_EQ(PhysicsSystem::current(), &physics);
    }
    // Nothing may go on pointing at the system once the block has destroyed it.
    EXPECT_EQ(PhysicsSystem::current(), nullptr);
    // This engine gets no physics system: bodies and colliders must still be usable, and queries
    // simply find nothing.
    Engine engine;
    GameObject* go = engine.scene().CreateObject("x");
    auto* rb = go->AddComponent<Rigidbody2D>();
    go->AddComponent<BoxCollider2D>();
    rb->AddForce({1, 0}, ForceMode2D::Impulse);
    // The body works out its velocity by itself, again with a mass of 1.
    EXPECT_EQ(rb->velocity(), (Vector2{1, 0}));
    EXPECT_FALSE(Physics2D::Raycast({-5, 0}, {1, 0}));
    engine.Frame(Time::fixedDeltaTime);
}

}  // namespace

namespace {
// Every change of a dynamic body's fixture set (or of its type) lets the physics library recompute
// its mass from the shapes; the body must keep its mass of 1, so impulses and gravity still act.
struct MassCase {
    const char* name;
    void (*change)(Scene&, GameObject*);
};

class MassOfOne : public PhysicsTest, public ::testing::WithParamInterface<MassCase> {};

TEST_P(MassOfOne, ImpulsesAndGravityStillAct) {
    GameObject* go = Actor("actor", {0, 0}, false);
    auto* rb = go->GetComponent<Rigidbody2D>();
    // Lets the body take part in a step first, so the change reaches one that is already
    // simulated.
    Step();
    GetParam().change(engine.scene(), go);
    Step();
    // Switched on only now, so the body does not fall before the impulse and the velocity read
    // next is the impulse alone.
    rb->SetGravityScale(1);
    rb->AddForce({0, 3}, ForceMode2D::Impulse);
    EXPECT_NEAR(rb->velocity().y, 3, 1e-4f) << "the impulse moves a mass of 1";
    Step();
    // Gravity takes 9.81 * dt off the speed in one step, which at 0.02 leaves about 2.804.
    EXPECT_NEAR(rb->velocity().y, 3 - 9.81f * Time::fixedDeltaTime, 1e-3f) << "gravity still pulls";
}

INSTANTIATE_TEST_SUITE_P(
    Physics, MassOfOne,
    ::testing::Values(
        // Turning the actor around and resizing its box both rebuild the collider's shape.
        MassCase{"ColliderRebuilt",
                 [](Scene&, GameObject* go) {
                     // Mirrors the box and then resizes it, so the shape has to change twice
                     // before the next step.
                     go->transform.SetLocalScale({-1, 1});
                     go->GetComponent<BoxCollider2D>()->SetSize({0.5f, 2});
                 }},
        // The hero's death throw switches its box off in mid-flight.
        MassCase{"ColliderSwitchedOff",
                 [](Scene&, GameObject* go) { go->GetComponent<BoxCollider2D>()->SetEnabled(false); }},
        MassCase{"ColliderSwitchedOffAndOnAgain",
                 [](Scene&, GameObject* go) {
                     auto* box = go->GetComponent<BoxCollider2D>();
                     box->SetEnabled(false);
                     box->SetEnabled(true);
                 }},
        MassCase{"ColliderDestroyed",
                 [](Scene& scene, GameObject* go) { scene.Destroy(go->GetComponent<BoxCollider2D>()); }},
        MassCase{"ChildColliderAddedAndSwitchedOff",
                 [](Scene& scene, GameObject* go) {
                     GameObject* child = scene.CreateObject("hand", &go->transform);
                     // The child's box comes onto the parent's body and goes off again, which
                     // changes the set of shapes twice even though the body's own box is
                     // untouched.
                     child->AddComponent<BoxCollider2D>()->SetEnabled(false);
                 }},
        MassCase{"StaticMadeDynamicAgain",
                 [](Scene&, GameObject* go) {
                     auto* rb = go->GetComponent<Rigidbody2D>();
                     // As a static body it has a mass of 0, so going back to dynamic has to
                     // restore the 1.
                     rb->SetBodyType(RigidbodyType2D::Static);
                     rb->SetBodyType(RigidbodyType2D::Dynamic);
                 }}),
    [](const auto& info) { return std::string(info.param.name); });
}  // namespace

namespace {

// The overlaps of a crowd: what two layers make of each other, and what a figure that turns or
// becomes a trigger later makes of its neighbours.
TEST_F(PhysicsTest, IgnoredLayerPairsMakeNoCallsAndOthersStillDo) {
    // Switches off calls between two colliders that are both on layer 20; pairs of 20 with another
    // layer are not affected.
    Physics2D::IgnoreLayerCollision(20, 20);
    GameObject* a = Actor("a", {0, 0}, true);
    GameObject* b = Actor("b", {0.5f, 0}, true);
    GameObject* c = Actor("c", {-0.5f, 0}, true);
    a->layer = b->layer = 20;
    c->layer = 21;
    Step(2);
    // a overlaps both of the others but hears only c, because b shares its layer.
    EXPECT_EQ(Log(a), (Calls{"enter c", "stay c"}));
    // b spans x from 0 to 1 and c from -1 to 0, so they meet only along an edge, and that is
    // enough for an overlap.
    EXPECT_EQ(Log(b), (Calls{"enter c", "stay c"}));
    // A layer changed while touching is taken up at the next step.
    b->layer = 21;
    Step();
    EXPECT_EQ(Log(a), (Calls{"enter b", "stay c"}));
    // The setting is shared and would carry over into later tests, so it is taken back here.
    Physics2D::IgnoreLayerCollision(20, 20, false);
    EXPECT_FALSE(Physics2D::GetIgnoreLayerCollision(20, 20));
}

TEST_F(PhysicsTest, ATurningFigureKeepsItsOverlapAndATriggerSetLaterCounts) {
    GameObject* walker = Actor("walker", {0, 0}, true);
    Actor("post", {0.5f, 0}, false);
    GameObject* late = Actor("late", {-0.5f, 0}, false);
    Step();
    EXPECT_EQ(Log(walker), (Calls{"enter post", "enter late"}));
    // Facing the other way mirrors the box; the overlap simply goes on.
    walker->transform.SetLocalScale({-1, 1});
    Step();
    EXPECT_EQ(Log(walker), (Calls{"stay post", "stay late"}));
    // The walker becomes solid and "late" becomes a trigger. Walker and post are now both solid,
    // so that pair ends with an exit, while the pair with "late" still has one trigger and goes
    // on.
    walker->GetComponent<BoxCollider2D>()->isTrigger = false;
    late->GetComponent<BoxCollider2D>()->isTrigger = true;
    Step();
    EXPECT_EQ(Log(walker), (Calls{"exit post", "stay late"}));
}

}  // namespace

namespace {

// A collider on its body's own object keeps its built shape while the object only moves; whatever
// turns or scales it, or an object above it, must give the new shape at once and at the next step.
struct ReshapeCase {
    const char* name;
    void (*change)(GameObject* stage, GameObject* box);
    Vector2 insideNow;   // a point inside the changed box only
    Vector2 outsideNow;  // a point inside the box as it was only
};

class Reshape : public PhysicsTest, public ::testing::WithParamInterface<ReshapeCase> {};

TEST_P(Reshape, MovingKeepsTheShapeAndAnyOtherChangeIsSeen) {
    const ReshapeCase& c = GetParam();
    GameObject* stage = engine.scene().CreateObject("stage");
    GameObject* box = Actor("box", {-3, 0}, false);
    // Hangs the box below the stage, so that the stage's own scale and turn can reach its shape
    // too.
    box->transform.SetParent(&stage->transform);
    // Spans y from 2.9 to 3.9 above x = 2, out of reach of the box unless it grows tall.
    GameObject* post = Actor("post", {2, 3.4f}, true, Body::None);
    for (float x : {-2.0f, 0.0f, 50.0f, 2.0f}) {  // 50: far enough for the shape to be found afresh
        box->transform.SetPosition({x, 0});
        Step();
        // A probe just inside the upper right corner and one just beyond the right face pin the
        // box to its size and place after each move.
        EXPECT_TRUE(Physics2D::OverlapCircle({x + 0.45f, 0.45f}, 0.01f)) << x;
        EXPECT_FALSE(Physics2D::OverlapCircle({x + 0.55f, 0}, 0.01f)) << x;
    }
    EXPECT_EQ(Log(post), Calls{});
    c.change(stage, box);
    for (int step = 0; step < 2; ++step) {
        EXPECT_TRUE(Physics2D::OverlapCircle(c.insideNow, 0.01f)) << step;
        EXPECT_FALSE(Physics2D::OverlapCircle(c.outsideNow, 0.01f)) << step;
        Step();
    }
    // Grown tall, the box reaches the post above it.
    const bool reaches = box->GetComponent<BoxCollider2D>()->size().y > 5;
    // Two steps have run since the change, so a box that reaches gives one enter and one stay.
    EXPECT_EQ(Log(post), reaches ? (Calls{"enter box", "stay box"}) : Calls{});
}

INSTANTIATE_TEST_SUITE_P(
    Physics, Reshape,
    ::testing::Values(ReshapeCase{"OwnScale",
                                  [](GameObject*, GameObject* b) {
                                      // The box now spans x from 0.5 to 3.5 but only 0.25 up and
                                      // down, so 3.4 is inside and y = 0.45 no longer is.
                                      b->transform.SetLocalScale({3, 0.5f});
                                  },
                                  {3.4f, 0},
                                  {2, 0.45f}},
                      ReshapeCase{"OwnTurn",
                                  [](GameObject*, GameObject* b) { b->transform.SetLocalRotation(45); },
                                  {2.6f, 0},
                                  {2.45f, 0.45f}},
                      ReshapeCase{"StageScale",
                                  [](GameObject* s, GameObject*) {
                                      // Scaling the stage moves the box as well: its centre goes
                                      // from 2 to 1, and a height of 8 takes it up to y = 4.
                                      s->transform.SetLocalScale({0.5f, 8});
                                  },
                                  {1, 3.5f},
                                  {2, 0}},
                      ReshapeCase{"StageTurn",
                                  [](GameObject* s, GameObject*) { s->transform.SetLocalRotation(90); },
                                  {0, 2},
                                  {2, 0}},
                      ReshapeCase{"Resized",
                                  [](GameObject*, GameObject* b) {
                                      // The box stands 3 high on either side of the centre, which
                                      // takes in y = 2.9, and is only 0.25 wide on either side,
                                      // which leaves 2.45 out.
                                      b->GetComponent<BoxCollider2D>()->SetSize({0.5f, 6});
                                  },
                                  {2, 2.9f},
                                  {2.45f, 0}},
                      ReshapeCase{"Offset",
                                  [](GameObject*, GameObject* b) {
                                      // Shifted by 1, the box spans x from 2.5 to 3.5; before that
                                      // it covered 1.5 to 2.5, and 1.6 with it.
                                      b->GetComponent<BoxCollider2D>()->SetOffset({1, 0});
                                  },
                                  {3.4f, 0},
                                  {1.6f, 0}}),
    [](const auto& info) { return std::string(info.param.name); });

// Raycast is the first of RaycastAll's hits: the nearest, the earlier-made of two met at once.
TEST_F(PhysicsQueryTest, RaycastIsTheFirstOfAllHits) {
    Box("first", {3, 0}, "Casks");
    Box("twin", {3, 0.2f}, "Casks");  // met at the same distance as "first" along y = 0.1
    Box("far", {6, 0}, "People", true);
    Box("near", {0, 0}, "Casks");
    struct Ray {
        Vector2 from, dir;
        float length;
    };
    // Among the rays are one that starts inside "near", one of length 3.6 that just reaches the
    // face of "far" 3.5 away, one that points at nothing, and one of length 0 that starts inside
    // both "first" and "twin".
    for (const Ray& r : {Ray{{-5, 0.1f}, {1, 0}, 20}, Ray{{0.2f, 0}, {1, 0}, 20}, Ray{{10, 0}, {-1, 0}, 20},
                         Ray{{10, 0}, {-1, 0}, 3.6f}, Ray{{3, 5}, {0, -1}, 20}, Ray{{3, 5}, {0, 1}, 20},
                         Ray{{3, 0.1f}, {-1, 0}, 0}}) {
        const std::vector<RaycastHit2D> all =
            Physics2D::RaycastAll(r.from, r.dir, r.length, Physics2D::AllLayers);
        const RaycastHit2D one = Physics2D::Raycast(r.from, r.dir, r.length, Physics2D::AllLayers);
        // Both must agree on whether there is a hit before the first hits can be compared.
        ASSERT_EQ(static_cast<bool>(one), !all.empty()) << r.from.x << "," << r.from.y;
        if (all.empty()) continue;
        EXPECT_EQ(one.collider, all.front().collider);
        EXPECT_EQ(one.point, all.front().point);
        EXPECT_EQ(one.normal, all.front().normal);
        EXPECT_EQ(one.distance, all.front().distance);
        EXPECT_EQ(one.fraction, all.front().fraction);
    }
    EXPECT_EQ(Physics2D::Raycast({-5, 0.1f}, {1, 0}).gameObject->name, "near");
    // Started beyond "near", the ray meets "first" and "twin" together at x = 2.5, and the one
    // made earlier wins.
    EXPECT_EQ(Physics2D::Raycast({1, 0.1f}, {1, 0}).gameObject->name, "first");
}

// A push in newtons acts over the one step after it, a mass of 1 gaining force * dt of speed.
TEST_F(PhysicsTest, AForceActsOverTheNextStepOnly) {
    GameObject* go = Actor("pushed", {0, 0}, false);
    auto* rb = go->GetComponent<Rigidbody2D>();
    rb->AddForce({30, 0});
    // Pushes given before the same step add up, here to 50.
    rb->AddForce({20, 0});
    Step();
    const float dt = Time::fixedDeltaTime;
    EXPECT_FLOAT_EQ(rb->velocity().x, 50 * dt);
    // The new speed already counts in the same step: with dt = 0.02 the speed becomes 1 and the
    // way covered 0.02.
    EXPECT_FLOAT_EQ(go->transform.position().x, 50 * dt * dt);
    Step();
    // The speed is unchanged by a second step, so the push has been used up.
    EXPECT_FLOAT_EQ(rb->velocity().x, 50 * dt);
    // A body made static and moving again has forgotten a push it had not yet taken.
    rb->AddForce({30, 0});
    rb->SetBodyType(RigidbodyType2D::Static);
    rb->SetBodyType(RigidbodyType2D::Dynamic);
    // Takes away the speed left from before, so that only a remembered push could set the body
    // moving.
    rb->SetVelocity({});
    Step();
    EXPECT_EQ(rb->velocity(), Vector2{});
}

}  // namespace

namespace {

// A body left still stops being looked at until something moves or changes it or what it meets:
// no change may slip by unseen, whichever side it comes from.
struct WakeCase {
    const char* name;
    void (*change)(GameObject* still, GameObject* post, GameObject* near);
    // How many steps the change needs to take effect; a moving body may need several to get there.
    int steps;
    std::vector<std::string> calls;  // what the still body hears after it, "stay near" left out
};

class Wake : public PhysicsTest, public ::testing::WithParamInterface<WakeCase> {};

TEST_P(Wake, AStillBodySeesEveryChange) {
    const WakeCase& c = GetParam();
    GameObject* still = Actor("still", {0, 0}, false);
    GameObject* post = Actor("post", {3, 0}, true, Body::None);
    // Spans x from 0.4 to 1.4 and so overlaps the still box by 0.1; a small change is enough to
    // part them.
    GameObject* near = Actor("near", {0.9f, 0}, true, Body::None);
    Actor("wall", {0, 0}, false, Body::None);  // solid against solid: nothing, until one is a trigger
    // Several quiet steps, so the body has been at rest for a while when the change comes.
    Step(5);
    // This read also empties the log, so the quiet steps do not count below.
    ASSERT_EQ(Log(still).front(), "enter near");
    c.change(still, post, near);
    Step(c.steps);
    Calls calls = Log(still);
    // How many stays come depends on the number of steps, and they say nothing about the change.
    std::erase_if(calls, [](const std::string& s) { return s == "stay near"; });
    EXPECT_EQ(calls, c.calls);
}

INSTANTIATE_TEST_SUITE_P(
    Physics, Wake,
    ::testing::Values(WakeCase{"MovedByCode",
                               [](GameObject* s, GameObject*, GameObject*) {
                                   s->transform.SetPosition({3, 0});
                               },
                               1,
                               {"enter post", "exit near"}},
                      WakeCase{"StaticTriggerMovedOntoIt",
                               [](GameObject*, GameObject* p, GameObject*) {
                                   // Here the other side moves and the body itself is not touched.
                                   p->transform.SetPosition({0, 0});
                               },
                               1,
                               {"enter post"}},
                      WakeCase{"StaticTriggerMovedOff",
                               [](GameObject*, GameObject*, GameObject* n) {
                                   n->transform.SetPosition({-9, 0});
                               },
                               1,
                               {"exit near"}},
                      WakeCase{"Grown",
                               [](GameObject* s, GameObject*, GameObject*) {
                                   // Six units wide, the box reaches x = 3 and so meets the post,
                                   // which begins at 2.5.
                                   s->GetComponent<BoxCollider2D>()->SetSize({6, 1});
                               },
                               1,
                               {"enter post"}},
                      WakeCase{"Shrunk",
                               [](GameObject* s, GameObject*, GameObject*) {
                                   // Half a unit wide, the box ends at x = 0.25, short of "near"
                                   // at 0.4.
                                   s->GetComponent<BoxCollider2D>()->SetSize({0.5f, 1});
                               },
                               1,
                               {"exit near"}},
                      WakeCase{"StaticTriggerGrown",
                               [](GameObject*, GameObject* p, GameObject*) {
                                   // The post now spans x from 0 to 6, and the still box reaches
                                   // to 0.5.
                                   p->GetComponent<BoxCollider2D>()->SetSize({6, 1});
                               },
                               1,
                               {"enter post"}},
                      WakeCase{"StaticTriggerSwitchedOffAndOn",
                               [](GameObject*, GameObject* p, GameObject*) {
                                   p->transform.SetPosition({0, 0});
                                   p->GetComponent<Collider2D>()->SetEnabled(false);
                                   // All three changes happen before a step runs, so the pair is
                                   // first met at the next one, and the body hears a single enter.
                                   p->GetComponent<Collider2D>()->SetEnabled(true);
                               },
                               1,
                               {"enter post"}},
                      WakeCase{"MadeATrigger",
                               [](GameObject* s, GameObject*, GameObject*) {
                                   // The wall has been overlapping all along; the pair begins to
                                   // count only now that one side is a trigger.
                                   s->GetComponent<Collider2D>()->isTrigger = true;
                               },
                               1,
                               {"enter wall"}},
                      // 75 units a second: 1.5 units a step, two steps to the post.
                      WakeCase{"GivenAVelocity",
                               [](GameObject* s, GameObject*, GameObject*) {
                                   s->GetComponent<Rigidbody2D>()->SetVelocity({75, 0});
                               },
                               2,
                               {"enter post", "exit near"}},
                      WakeCase{"Pushed",
                               [](GameObject* s, GameObject*, GameObject*) {
                                   // With a mass of 1 the impulse gives the same 75 units a second
                                   // as setting the velocity.
                                   s->GetComponent<Rigidbody2D>()->AddForce({75, 0}, ForceMode2D::Impulse);
                               },
                               2,
                               {"enter post", "exit near"}},
                      WakeCase{"PushedByAForce",
                               [](GameObject* s, GameObject*, GameObject*) {
                                   // Divided by the step length, so that force * dt comes to a
                                   // speed of 75 after one step.
                                   s->GetComponent<Rigidbody2D>()->AddForce({75 / Time::fixedDeltaTime, 0});
                               },
                               2,
                               {"enter post", "exit near"}},
                      WakeCase{"LetFall",
                               [](GameObject* s, GameObject*, GameObject*) {
                                   // Each step adds 9.81 to the falling speed, so with 0.02 steps
                                   // the drops are about 0.2, 0.4 and 0.6. Only after the third
                                   // has the box fallen more than its height of 1 and left "near".
                                   s->GetComponent<Rigidbody2D>()->SetGravityScale(50);
                               },
                               3,
                               {"exit near"}},
                      WakeCase{"MadeStaticAndMovedOntoAStaticTrigger",
                               [](GameObject* s, GameObject* p, GameObject*) {
                                   s->GetComponent<Rigidbody2D>()->SetBodyType(RigidbodyType2D::Static);
                                   // No step runs while the body is static, so its overlap with
                                   // "near" is not broken, and the list holds only the new enter.
                                   s->GetComponent<Rigidbody2D>()->SetBodyType(RigidbodyType2D::Kinematic);
                                   p->transform.SetPosition({0, 0});
                               },
                               1,
                               {"enter post"}}),
    [](const auto& info) { return std::string(info.param.name); });

}  // namespace

namespace {

// An object on its way out keeps no body: moved before it goes, its collider stands static, so a
// static trigger it overlapped hears it leave at that step.
TEST_F(PhysicsTest, AMovedObjectOnItsWayOutLeavesStaticTriggersAtOnce) {
    GameObject* post = Actor("post", {0, 0}, true, Body::None);
    GameObject* leaver = Actor("leaver", {0.5f, 0}, false);
    Step(3);
    ASSERT_EQ(Log(post), (Calls{"enter leaver", "stay leaver", "stay leaver"}));
    engine.scene().Destroy(leaver);
    // The boxes still overlap at 0.6, so the exit isn't a matter of distance: two static colliders
    // make no pair.
    leaver->transform.SetPosition({0.6f, 0});
    Step();
    EXPECT_EQ(Log(post), Calls{"exit leaver"});
}

}  // namespace

namespace {

// A body moved by code more than once between steps: whatever comes next must find it at the last
// place it was set to.
struct MoveThenCase {
    const char* name;
    void (*then)(Scene& scene, GameObject* mover);
    bool atNewPlace;  // queries find the mover's collider at x = 10
    Calls nearHears;  // the static trigger it left, at the next step
};

class MoveThen : public PhysicsTest, public ::testing::WithParamInterface<MoveThenCase> {};

TEST_P(MoveThen, WhatComesNextFindsTheLastPlace) {
    GameObject* mover = Actor("mover", {0, 0}, false);
    GameObject* near = Actor("near", {0.9f, 0}, true, Body::None);
    Step(3);
    // Throws away the enter and stays so far; only the call after the move is compared.
    Log(near);
    // A stop on the way that no step and no query has seen; the mover must not be found here
    // later.
    mover->transform.SetPosition({5, 0});
    mover->transform.SetPosition({10, 0});
    GetParam().then(engine.scene(), mover);
    auto moverAt = [](Vector2 p) {
        // The query returns null where it finds nothing, and the name check keeps another box from
        // passing for the mover.
        Collider2D* c = Physics2D::OverlapCircle(p, 0.1f);
        return c && c->gameObject->name == "mover";
    };
    // Runs from x = 8 to 13, with the mover's box at 9.5 to 10.5.
    const RaycastHit2D hit = Physics2D::Raycast({8, 0}, {1, 0}, 5);
    EXPECT_EQ(hit && hit.gameObject->name == "mover", GetParam().atNewPlace);
    EXPECT_EQ(moverAt({10, 0}), GetParam().atNewPlace);
    EXPECT_FALSE(moverAt({5, 0}));
    EXPECT_FALSE(moverAt({0, 0}));
    Step();
    // In every row "near" hears a single exit, even where the mover has been switched off or
    // destroyed.
    EXPECT_EQ(Log(near), GetParam().nearHears);
}

INSTANTIATE_TEST_SUITE_P(
    Physics, MoveThen,
    ::testing::Values(
        MoveThenCase{"Nothing", [](Scene&, GameObject*) {}, true, {"exit mover"}},
        MoveThenCase{"BodySwitchedOff",
                     [](Scene&, GameObject* m) { m->GetComponent<Rigidbody2D>()->SetEnabled(false); },
                     true,
                     {"exit mover"}},
        MoveThenCase{"MadeStatic",
                     [](Scene&, GameObject* m) {
                         // Turned static with a move not yet stepped, so the new place has to be
                         // taken over in the change of type.
                         m->GetComponent<Rigidbody2D>()->SetBodyType(RigidbodyType2D::Static);
                     },
                     true,
                     {"exit mover"}},
        MoveThenCase{
            "ObjectSwitchedOff", [](Scene&, GameObject* m) { m->SetActive(false); }, false, {"exit mover"}},
        MoveThenCase{"DestroyedAtOnce",
                     [](Scene& s, GameObject* m) { s.DestroyImmediate(m); },
                     false,
                     {"exit mover"}}),
    [](const auto& info) { return std::string(info.param.name); });

// Moved away and back between two steps, a body has not moved at all.
TEST_F(PhysicsTest, AMoveAndAMoveBackLeaveTheOverlapAsItWas) {
    GameObject* mover = Actor("mover", {0, 0}, false);
    GameObject* near = Actor("near", {0.9f, 0}, true, Body::None);
    Step(3);
    Log(near);
    mover->transform.SetPosition({10, 0});
    mover->transform.SetPosition({0, 0});
    // Queried before a step, so the second move must already have replaced the first.
    EXPECT_EQ(Physics2D::OverlapCircle({0, 0}, 0.1f), mover->GetComponent<Collider2D>());
    EXPECT_FALSE(Physics2D::OverlapCircle({10, 0}, 0.1f));
    Step();
    // A stay and not an exit with an enter: the step compares only where the body is, not how it
    // got there.
    EXPECT_EQ(Log(near), Calls{"stay mover"});
    // Away between two steps and back after: the step saw it away.
    mover->transform.SetPosition({10, 0});
    // This step sees the mover at 10 and ends the overlap, so the move back begins a new one.
    Step();
    mover->transform.SetPosition({0, 0});
    Step();
    EXPECT_EQ(Log(near), (Calls{"exit mover", "enter mover"}));
}

}  // namespace
