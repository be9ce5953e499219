/*
 * Drives a SpawnPool inside a real Engine and checks which objects it builds, wakes, hides,
 * reuses, culls and refuses. The coin template builds a parent and a child that each carry a
 * Probe, which writes every lifecycle call with the object's position into a log owned by the
 * fixture. Tests compare those logs with the expected order of calls, and compare the pool's idle
 * and spawned counts after running a number of frames. Delays are tested by stopping shortly
 * before and shortly after they should run out.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Engine.h"
#include "engine/core/Time.h"
#include "engine/pool/SpawnPool.h"
#include "tests/engine/FrameSteps.h"

namespace {

// Casting to int cuts the fraction off, so (5.9, 6) would read "(5,6)". The tests place objects at
// whole numbers to keep the text exact.
std::string At(const Transform& t) {
    const Vector2 p = t.position();
    return "(" + std::to_string(static_cast<int>(p.x)) + "," + std::to_string(static_cast<int>(p.y)) + ")";
}

/// Writes each lifecycle call, with where its object stood at that moment.
class Probe : public Component {
public:
    // These two hooks are not overrides like the three below, so they are registered under their
    // names.
    Probe() {
        Register("OnSpawned", &Probe::OnSpawned);
        Register("OnDespawned", &Probe::OnDespawned);
    }
    void Awake() override { Note("Awake"); }
    void OnEnable() override { Note("OnEnable"); }
    void OnDisable() override { Note("OnDisable"); }
    void OnSpawned() { Note("OnSpawned"); }
    void OnDespawned() { Note("OnDespawned"); }

    // Null until the build function sets it after AddComponent returns, so a call made during
    // AddComponent is not recorded.
    std::vector<std::string>* log = nullptr;

private:
    void Note(const std::string& what) {
        if (log) log->push_back(what + At(*transform));
    }
};

class PoolTest : public ::testing::Test {
protected:
    PoolTest() {
        pool = engine.scene().CreateObject("Pool")->AddComponent<SpawnPool>();
        // The root stands at (1, 2), the place expected when Spawn is given none. The child has no
        // offset of its own, so it reports the same position as its parent.
        coin = {"Prefabs/coin", [this](Scene& s) {
                    GameObject* g = s.CreateObject("coin");
                    g->transform.SetLocalPosition({1, 2});
                    g->AddComponent<Probe>()->log = &log;
                    // A child hears the calls too.
                    s.CreateObject("shine", &g->transform)->AddComponent<Probe>()->log = &childLog;
                    return g;
                }};
    }
    void Run(int frames) { RunFrames(engine, frames); }
    int Spawned() const { return pool->SpawnedCount("Prefabs/coin"); }
    int Idle() const { return pool->DespawnedCount("Prefabs/coin"); }

    std::vector<std::string> log, childLog;  // first, so it outlives the objects writing to it
    Engine engine;
    SpawnPool* pool;
    Template coin;
};

TEST_F(PoolTest, PreloadsInactiveUnderThePool) {
    pool->CreatePool(coin, {.preloadAmount = 3});
    EXPECT_EQ(Idle(), 3);
    EXPECT_EQ(Spawned(), 0);
    // Only the coins are direct children of the pool; each "shine" hangs one level lower and is
    // not counted.
    ASSERT_EQ(pool->transform->childCount(), 3);
    for (Transform* child : pool->transform->children()) EXPECT_FALSE(child->gameObject->activeSelf());
    EXPECT_TRUE(log.empty());  // nothing wakes before its first spawn
}

TEST_F(PoolTest, SpawnedInstanceIsPlacedBeforeItWakes) {
    pool->CreatePool(coin, {.preloadAmount = 1});
    GameObject* parent = engine.scene().CreateObject("enemies");
    GameObject* a = pool->Spawn(coin, {5, 6}, 0, &parent->transform);
    ASSERT_NE(a, nullptr);
    EXPECT_TRUE(a->activeInHierarchy());
    EXPECT_EQ(a->transform.parent(), &parent->transform);
    EXPECT_TRUE(pool->IsSpawned(a));
    // Awake already reports (5,6) and not the template's (1,2), so the place must be set before
    // the object is activated.
    EXPECT_EQ(log, (std::vector<std::string>{"Awake(5,6)", "OnEnable(5,6)", "OnSpawned(5,6)"}));
    EXPECT_EQ(childLog.back(), "OnSpawned(5,6)");

    log.clear();
    a->transform.SetLocalScale({3, 3});  // a tween left it bigger
    pool->Despawn(a);
    // The hook runs before the object is disabled, and both calls still see the last place.
    EXPECT_EQ(log, (std::vector<std::string>{"OnDespawned(5,6)", "OnDisable(5,6)"}));
    EXPECT_FALSE(a->activeSelf());
    EXPECT_EQ(a->transform.parent(), pool->transform);
    EXPECT_FALSE(pool->IsSpawned(a));

    log.clear();
    GameObject* b = pool->Spawn(coin, {7, 8});
    EXPECT_EQ(b, a);  // reused, and like new: placed first, no second Awake
    EXPECT_EQ(log, (std::vector<std::string>{"OnEnable(7,8)", "OnSpawned(7,8)"}));
    EXPECT_EQ(b->transform.parent(), nullptr);
    EXPECT_EQ(b->transform.localScale(), Vector2(1, 1));
}

TEST_F(PoolTest, SpawnWithoutPlaceUsesTheTemplatesOwn) {
    GameObject* a = pool->Spawn(coin);  // no pool yet: made with defaults
    ASSERT_NE(a, nullptr);
    EXPECT_EQ(a->transform.position(), Vector2(1, 2));
    pool->Despawn(a);
    EXPECT_EQ(pool->Spawn(coin)->transform.position(), Vector2(1, 2));
}

TEST_F(PoolTest, LimitRefusesOrRecyclesTheOldest) {
    // Each pass makes its own pool, but both write to the same log, hence the clear just before
    // the third spawn. The x coordinate tells the instances apart: 1 is the oldest.
    for (bool fifo : {false, true}) {
        SCOPED_TRACE(fifo);
        SpawnPool* p = engine.scene().CreateObject("p")->AddComponent<SpawnPool>();
        p->CreatePool(coin,
                      {.preloadAmount = 5, .limitInstances = true, .limitAmount = 2, .limitFIFO = fifo});
        EXPECT_EQ(p->DespawnedCount(coin.path), 2);  // preload stops at the limit
        GameObject* first = p->Spawn(coin, {1, 0});
        GameObject* second = p->Spawn(coin, {2, 0});
        log.clear();
        GameObject* third = p->Spawn(coin, {3, 0});
        EXPECT_EQ(p->SpawnedCount(coin.path), 2);
        if (fifo) {
            EXPECT_EQ(third, first);
            // At the limit of 2 the oldest goes through a full despawn at (1,0) and returns as the
            // third at (3,0). There is no Awake because it is the same object.
            EXPECT_EQ(log, (std::vector<std::string>{"OnDespawned(1,0)", "OnDisable(1,0)", "OnEnable(3,0)",
                                                     "OnSpawned(3,0)"}));
            EXPECT_TRUE(p->IsSpawned(second));
        } else {
            EXPECT_EQ(third, nullptr);
            EXPECT_TRUE(log.empty());
        }
    }
}

TEST_F(PoolTest, CullsIdleAboveTheCountAfterTheDelayAFewAtATime) {
    pool->CreatePool(coin, {.cullDespawned = true, .cullAbove = 2, .cullDelay = 1, .cullMaxPerPass = 2});
    std::vector<GameObject*> out;
    for (int i = 0; i < 7; ++i) out.push_back(pool->Spawn(coin, {0, 0}));
    for (GameObject* g : out) pool->Despawn(g);
    // Counted once all seven coins exist, so that only culling can change the number.
    const size_t objects = engine.scene().objectCount();
    // Running totals are 55, 65, 125, 185 and 305 frames, which fits a delay of 1 s at about 60
    // frames a second. Each pass removes at most 2: 7, 5, 3, then only one more to stop at 2,
    // where it stays.
    struct Step {
        int frames;
        int idle;
    } steps[] = {{55, 7}, {10, 5}, {60, 3}, {60, 2}, {120, 2}};
    for (const Step& s : steps) {
        Run(s.frames);
        EXPECT_EQ(Idle(), s.idle) << "after " << Time::time << " s";
    }
    EXPECT_EQ(engine.scene().objectCount(), objects - 5 * 2);  // each coin had a child

    // Spawned instances are never culled.
    for (int i = 0; i < 5; ++i) out[static_cast<size_t>(i)] = pool->Spawn(coin, {0, 0});
    // Two of these five were idle and three are newly built. Nothing is left idle, so three
    // delays' worth of frames must remove nothing.
    Run(180);
    EXPECT_EQ(Spawned(), 5);

    // Back in the pool long after the last pass, they are culled again, as at first.
    for (int i = 0; i < 5; ++i) pool->Despawn(out[static_cast<size_t>(i)]);
    // The delay has to start anew with these despawns: all five remain at 55 frames, and one pass
    // leaves 3 at 65.
    Run(55);
    EXPECT_EQ(Idle(), 5);
    Run(10);
    EXPECT_EQ(Idle(), 3);
}

TEST_F(PoolTest, DelayedDespawnWaitsAndMissesANewLife) {
    GameObject* a = pool->Spawn(coin, {0, 0});
    pool->Despawn(a, 0.5f);
    // Half a second is about 30 frames, so 29 must be too early and 31 enough.
    Run(29);
    EXPECT_TRUE(pool->IsSpawned(a));
    Run(2);
    EXPECT_FALSE(pool->IsSpawned(a));

    GameObject* b = pool->Spawn(coin, {0, 0});
    ASSERT_EQ(b, a);
    // The delayed request belongs to the life that the next line ends. If it were still honoured,
    // it would take the object away from its next user.
    pool->Despawn(b, 0.5f);
    pool->Despawn(b);
    ASSERT_EQ(pool->Spawn(coin, {0, 0}), a);  // spawned again before the delay ran out
    Run(60);
    EXPECT_TRUE(pool->IsSpawned(a));
}

TEST_F(PoolTest, InstancesDestroyedElsewhereLeaveThePool) {
    pool->CreatePool(coin, {.preloadAmount = 2, .limitInstances = true, .limitAmount = 2});
    GameObject* a = pool->Spawn(coin, {0, 0});
    GameObject* b = pool->Spawn(coin, {0, 0});
    // Leaves a delayed despawn waiting for an object that is destroyed before the delay ends; the
    // 90 frames below run past that moment.
    pool->Despawn(b, 1);
    engine.scene().Destroy(a);
    engine.scene().Destroy(b);
    EXPECT_FALSE(pool->IsSpawned(a));
    Run(90);
    EXPECT_EQ(Spawned(), 0);
    EXPECT_EQ(Idle(), 0);
    // Room under the limit again, so new ones are built.
    EXPECT_NE(pool->Spawn(coin, {0, 0}), nullptr);
    EXPECT_NE(pool->Spawn(coin, {0, 0}), nullptr);
    // The two new instances fill the limit of 2 again, so a third is refused.
    EXPECT_EQ(pool->Spawn(coin, {0, 0}), nullptr);
}

TEST_F(PoolTest, BadRequestsAreRefusedAndLeaveThingsAlone) {
    GameObject* stranger = engine.scene().CreateObject("stranger");
    pool->Despawn(stranger);
    pool->Despawn(nullptr);
    EXPECT_TRUE(stranger->activeSelf());
    EXPECT_EQ(stranger->transform.parent(), nullptr);
    pool->CreatePool({"", coin.build});
    // A template without a build function cannot produce an instance, so the caller must expect
    // null.
    EXPECT_EQ(pool->Spawn(Template{"Prefabs/none", nullptr}, {0, 0}), nullptr);
    GameObject* a = pool->Spawn(coin, {0, 0});
    pool->Despawn(a);
    log.clear();
    // The object is already idle, so its hooks must not run a second time.
    pool->Despawn(a);  // twice
    EXPECT_TRUE(log.empty());
}
}  // namespace
