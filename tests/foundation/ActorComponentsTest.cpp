/*
 * Tests small components put on game objects: shadows, frame animations, timed destruction and a
 * trigger callback that filters by tag, along with the clamp and distance helpers. The component
 * tests share a fixture that joins an engine to a physics system and advances it in frames one
 * fixed step long. Waiting times are therefore counted in steps: at 0.02 s each, half a second is
 * 25 steps.
 */
#include <gtest/gtest.h>

#include <vector>

#include "engine/core/Engine.h"
#include "engine/core/Scene.h"
#include "engine/core/Time.h"
#include "engine/physics/BoxCollider2D.h"
#include "engine/physics/PhysicsSystem.h"
#include "engine/physics/Rigidbody2D.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/ui/Image.h"
#include "foundation/AutoDestroy.h"
#include "foundation/ColliderCallBack.h"
#include "foundation/MyShadow.h"
#include "foundation/Orlin.h"
#include "foundation/OrlinAnimation.h"
#include "foundation/ShadowFollow.h"
#include "foundation/UIOrlinAnimation.h"
#include "tests/engine/FrameSteps.h"

namespace {

TEST(OrlinTest, ClampsTakeTheLimitAtEquality) {
    const struct {
        // The last three columns are results: clamp uses both limits, clampMin only lo and
        // clampMax only hi. So -3 within 0 to 10 gives 0, 0 and -3.
        float value, lo, hi, clamp, clampMin, clampMax;
    } cases[] = {
        {5, 0, 10, 5, 5, 5},   {0, 0, 10, 0, 0, 0},     {10, 0, 10, 10, 10, 10},
        {-3, 0, 10, 0, 0, -3}, {12, 0, 10, 10, 12, 10}, {5, 8, 2, 2, 8, 2},  // crossed limits: max wins
    };
    for (const auto& c : cases) {
        EXPECT_FLOAT_EQ(Orlin::Clamp(c.value, c.lo, c.hi), c.clamp) << c.value;
        EXPECT_FLOAT_EQ(Orlin::ClampMin(c.value, c.lo), c.clampMin) << c.value;
        EXPECT_FLOAT_EQ(Orlin::ClampMax(c.value, c.hi), c.clampMax) << c.value;
        // The same table serves the integer overloads; its values are all whole, so the cast loses
        // nothing.
        const auto i = [](float v) { return static_cast<int32_t>(v); };
        EXPECT_EQ(Orlin::Clamp(i(c.value), i(c.lo), i(c.hi)), i(c.clamp)) << c.value;
        EXPECT_EQ(Orlin::ClampMin(i(c.value), i(c.lo)), i(c.clampMin)) << c.value;
        EXPECT_EQ(Orlin::ClampMax(i(c.value), i(c.hi)), i(c.clampMax)) << c.value;
    }
    // Distances come out positive whichever point is larger: 1 to 4 gives 3, and 5 to -2 gives 7.
    EXPECT_FLOAT_EQ(Orlin::GetDisX({1, 5}, {4, -2}), 3);
    EXPECT_FLOAT_EQ(Orlin::GetDisY({1, 5}, {4, -2}), 7);
}

class ActorComponentsTest : public testing::Test {
protected:
    ActorComponentsTest() { engine.AddSystem(&physics); }
    void Step(int n = 1) { RunFrames(engine, n, Time::fixedDeltaTime); }
    PhysicsSystem physics;
    Engine engine;
};

TEST_F(ActorComponentsTest, ShadowStaysOnTheGroundDuringAHop) {
    GameObject* actor = engine.scene().CreateObject("actor");
    actor->transform.SetPosition({2, -1});
    GameObject* child = engine.scene().CreateObject("shadow", &actor->transform);
    child->transform.SetLocalPosition({0, -0.1f});
    auto* shadow = child->AddComponent<MyShadow>();
    // Gives the component a frame to start up before the shadow's resting place is read.
    Step();
    // The resting height in the world is -1 - 0.1 = -1.1. As a child the shadow would rise with
    // the actor, so SetPos has to bring it back to this height after each move.
    const Vector2 floor = child->transform.position();
    for (float y : {-0.5f, 0.5f, 1.2f}) {
        actor->transform.SetPosition({2.5f, y});
        shadow->SetPos(actor->transform.position().x, floor.y);
        EXPECT_FLOAT_EQ(child->transform.position().y, floor.y);
        EXPECT_FLOAT_EQ(child->transform.position().x, 2.5f);
    }
    actor->transform.SetPosition({2.5f, -1});
    // Restores the local offset the shadow began with, so it moves with the actor again.
    shadow->ResetPos();
    EXPECT_FLOAT_EQ(child->transform.localPosition().x, 0);
    EXPECT_FLOAT_EQ(child->transform.localPosition().y, -0.1f);
}

TEST_F(ActorComponentsTest, ShadowFollowSitsBesideItsTarget) {
    GameObject* target = engine.scene().CreateObject("target");
    target->transform.SetLocalPosition({2, 3});
    auto* follow = engine.scene().CreateObject("shadow")->AddComponent<ShadowFollow>();
    follow->target = target;
    Step();
    // The shadow stands 0.1 to the right of the target, 2 + 0.1, and at the same height.
    EXPECT_FLOAT_EQ(follow->transform->localPosition().x, 2.1f);
    EXPECT_FLOAT_EQ(follow->transform->localPosition().y, 3);
    engine.scene().Destroy(target);
    Step(2);  // a lost target leaves the shadow where it is
    EXPECT_FLOAT_EQ(follow->transform->localPosition().x, 2.1f);
}

// Numbered paths, fx/0, fx/1 and so on, give each frame a sprite of its own, so a test can tell
// which one is showing.
std::vector<SpriteRef> Frames(int n) {
    std::vector<SpriteRef> out;
    for (int i = 0; i < n; ++i) out.push_back(Sprite::Create("fx/" + std::to_string(i)));
    return out;
}

TEST_F(ActorComponentsTest, SequenceGoesOnTheFirstStepShowingItsLastFrame) {
    GameObject* fx = engine.scene().CreateObject("fx");
    auto* sr = fx->AddComponent<SpriteRenderer>();
    auto* anim = fx->AddComponent<OrlinAnimation>();
    const std::vector<SpriteRef> frames = Frames(3);
    anim->sprites = frames;
    anim->speed = 20;  // a frame every 0.05 s: two and a half physics steps
    // The sprite is noted at the moment of the event, because the renderer goes away with its
    // object.
    std::vector<SpriteRef> shownAtEvent;
    anim->OnComepele = [&] { shownAtEvent.push_back(sr->sprite); };
    Weak<GameObject> alive = fx;
    int steps = 0;
    // The weak handle turns false once the object is destroyed, which ends the loop; the limit of
    // 50 stops a sequence that never finishes from hanging the test.
    while (alive && steps < 50) {
        Step();
        ++steps;
    }
    // Six steps means that the time left over at a frame change is dropped. Frame 1 comes at 0.06
    // s, and carrying the spare 0.01 s forward would bring frame 2 at 0.10 s, about step 5,
    // instead of 0.12 s.
    EXPECT_EQ(steps, 6);  // frame 1 after 3 steps, frame 2 after 6
    ASSERT_EQ(shownAtEvent.size(), 1u);
    EXPECT_EQ(shownAtEvent[0], frames.back());
}

TEST_F(ActorComponentsTest, LoopCountsTheStepsOnTheLastFrame) {
    GameObject* parent = engine.scene().CreateObject("parent");
    GameObject* fx = engine.scene().CreateObject("fx", &parent->transform);
    fx->AddComponent<SpriteRenderer>();
    auto* anim = fx->AddComponent<OrlinAnimation>();
    // A lone frame is also the last one, so each step uses up one loop: 3 is down to 1 after two
    // steps, and the third step ends the sequence.
    anim->sprites = Frames(1);
    anim->loop = 3;
    Weak<GameObject> alive = fx;
    Step(2);
    EXPECT_TRUE(alive);
    EXPECT_EQ(anim->loop, 1);
    Step();
    EXPECT_FALSE(alive);

    GameObject* p2 = engine.scene().CreateObject("parent2");
    GameObject* fx2 = engine.scene().CreateObject("fx2", &p2->transform);
    auto* keep = fx2->AddComponent<OrlinAnimation>();
    keep->sprites = Frames(1);
    // With this pair of flags the end of the sequence destroys the parent. One frame and no added
    // loops make a single step enough.
    keep->useDestroy = false;
    keep->useDeatroyParent = true;
    Weak<GameObject> parentAlive = p2;
    Step();
    EXPECT_FALSE(parentAlive);
}

TEST_F(ActorComponentsTest, StoppedSequenceHoldsItsFrame) {
    GameObject* fx = engine.scene().CreateObject("fx");
    auto* anim = fx->AddComponent<OrlinAnimation>();
    anim->sprites = Frames(4);
    anim->useDestroy = false;
    // Stopped before its first step, the sequence must stay at frame 0 for all 20 steps. OnStart
    // sets it going again, and ToPlay rewinds at once, without waiting for a step.
    anim->Stop();
    Step(20);
    EXPECT_EQ(anim->index, 0);
    anim->OnStart();
    Step(6);
    EXPECT_GT(anim->index, 0);
    anim->ToPlay();
    EXPECT_EQ(anim->index, 0);
    // The message destroys the object even though useDestroy is off. The object lasts until the
    // next step, so a weak handle can still be taken after the call.
    fx->SendMessage("DestroyThis");
    Weak<GameObject> alive = fx;
    Step();
    EXPECT_FALSE(alive);
}

TEST_F(ActorComponentsTest, UiSequenceWithFixedStepPlaysDuringAPause) {
    for (bool fixed : {true, false}) {
        GameObject* go = engine.scene().CreateObject("ui_fx");
        auto* image = go->AddComponent<Image>();
        auto* anim = go->AddComponent<UIOrlinAnimation>();
        anim->sprites = Frames(3);
        anim->isUpdate = fixed;
        anim->setNativeSize = false;
        // The time scale is global, so it goes back to 1 right after the paused frames, before the
        // next pass or test.
        Time::timeScale = 0;
        for (int i = 0; i < 10; ++i) engine.Frame(1.0f / 60);
        Time::timeScale = 1;
        // The index moves during the pause only when isUpdate is set. In both cases the image must
        // show the sprite that the index points to.
        EXPECT_EQ(anim->index > 0, fixed);
        EXPECT_EQ(image->sprite, anim->sprites[static_cast<size_t>(anim->index)]);
        engine.scene().Destroy(go);
    }
}

TEST_F(ActorComponentsTest, AutoDestroyAfterItsTime) {
    GameObject* go = engine.scene().CreateObject("temp");
    go->AddComponent<AutoDestroy>()->time = 0.5f;
    Weak<GameObject> alive = go;
    // The time runs out at step 25, so the checks stand one step to either side, at 24 and 26,
    // where rounding in the summed time cannot change the result.
    Step(24);
    EXPECT_TRUE(alive);
    Step(2);
    EXPECT_FALSE(alive);
}

// The type is what the callback is set to accept, the tag is what the visitor carries, and raised
// says whether the two should match.
struct TagCase {
    ColliderObject type;
    const char* tag;
    bool raised;
};

class ColliderCallBackTest : public ActorComponentsTest, public testing::WithParamInterface<TagCase> {};

TEST_P(ColliderCallBackTest, RaisesOnlyForTheChosenTag) {
    const TagCase c = GetParam();
    GameObject* pickup = engine.scene().CreateObject("pickup");
    pickup->AddComponent<BoxCollider2D>()->isTrigger = true;
    auto* callback = pickup->AddComponent<ColliderCallBack>();
    callback->colliderType = c.type;
    int raised = 0;
    callback->OnComepele = [&] { ++raised; };
    GameObject* visitor = engine.scene().CreateObject("visitor");
    visitor->tag = c.tag;
    // Begins well clear of the trigger and stays there for one step, so that the move to the
    // origin counts as an entry. Without gravity it does not fall away meanwhile.
    visitor->transform.SetPosition({5, 0});
    visitor->AddComponent<Rigidbody2D>()->SetGravityScale(0);
    visitor->AddComponent<BoxCollider2D>();
    Step();
    visitor->transform.SetPosition({0, 0});
    Step(3);
    // The overlap lasts several steps but must raise one event, so the count is compared with 1,
    // not merely with zero.
    EXPECT_EQ(raised, c.raised ? 1 : 0);
}

// Covers matching pairs, mismatched tags and a type value made by a cast, which must raise
// nothing.
INSTANTIATE_TEST_SUITE_P(Cases, ColliderCallBackTest,
                         testing::Values(TagCase{ColliderObject::Hreo, "Hero", true},
                                         TagCase{ColliderObject::HeroPick, "HeroPick", true},
                                         TagCase{ColliderObject::Enemy, "Enemy", true},
                                         TagCase{ColliderObject::HeroPick, "Hero", false},
                                         TagCase{ColliderObject::Hreo, "Untagged", false},
                                         TagCase{static_cast<ColliderObject>(7), "Hero", false}));

}  // namespace
