/*
 * Places characters in a battle scene, runs a few frames and reads back the sorting order,
 * position and ground flag that CheckOrder leaves. Character() registers what it builds, and the
 * order of those calls matters because a character sorts against the first suitable neighbour in
 * the registry. The jump flag belongs to a carrier component on the same object and reaches
 * CheckOrder as a pointer, so a test can change it at any time. Enemy cases check the limits of
 * the walking band. Hero cases add an animator, because the hero is held in the view while walking
 * but not while idle.
 */
#include <gtest/gtest.h>

#include <memory>

#include "campaign/battle/CheckOrder.h"
#include "engine/anim/Animator.h"
#include "engine/render/SpriteRenderer.h"
#include "tests/campaign/battle/BattleSceneSupport.h"

namespace {

// Stands in for the hero's movement or the enemy component: owns the jump flag.
class JumpCarrier : public Component {
public:
    // Read through the pointer given to SetCarrier, so a later write takes effect without another
    // call.
    bool isJump = false;
    // CheckOrder is looked up on the same object, so it has to be added before this component. The
    // carrier passes itself along with the flag, which ties the pointer to an object whose
    // lifetime can be checked.
    void Awake() override { gameObject->GetComponent<CheckOrder>()->SetCarrier(this, &isJump); }
};

class CheckOrderTest : public BattleScene {
protected:
    // Builds a sprite with a given order and puts it in the registry. With withCheckOrder false it
    // is a passive neighbour whose own order stays as given, which leaves one moving value to
    // check.
    GameObject* Character(const char* name, Vector2 pos, int order, bool withCheckOrder) {
        GameObject* go = engine.scene().CreateObject(name);
        go->transform.SetPosition(pos);
        go->AddComponent<SpriteRenderer>()->sortingOrder = order;
        if (withCheckOrder) {
            go->AddComponent<CheckOrder>();
            // Overwritten by each call that asks for CheckOrder, so it refers to the carrier of
            // the latest such character.
            carrier = go->AddComponent<JumpCarrier>();
        }
        registry->AddCharacter(go);
        return go;
    }
    static int Order(GameObject* go) { return go->GetComponent<SpriteRenderer>()->sortingOrder; }

    JumpCarrier* carrier = nullptr;
};

// Positions of the character under test and of its neighbour, with the order expected for the
// former. They start at orders 3 and 5.
struct DepthCase {
    Vector2 me, other;
    int expected;
};

class CheckOrderDepth : public CheckOrderTest, public testing::WithParamInterface<DepthCase> {};

// The new order is one step from the neighbour's, not from the character's own: with the neighbour
// at 5, standing behind it gives 5 - 1 = 4 and standing in front gives 5 + 1 = 6. A lower y is
// nearer to the viewer. The result 3 means that no rule applied.
TEST_P(CheckOrderDepth, SortsAgainstTheFirstCloseCharacter) {
    const DepthCase c = GetParam();
    GameObject* other = Character("other", c.other, 5, false);
    GameObject* me = Character("me", c.me, 3, true);
    // After two frames the result is still one step from 5, so it does not add up from frame to
    // frame.
    Frames(2);
    EXPECT_EQ(Order(me), c.expected);
    EXPECT_EQ(Order(other), 5);
}

INSTANTIATE_TEST_SUITE_P(Cases, CheckOrderDepth,
                         testing::Values(DepthCase{{1, -1}, {1.5f, -1.5f}, 4},  // other in front: behind it
                                         DepthCase{{1, -1.5f}, {1.5f, -1}, 6},  // other behind: in front
                                         DepthCase{{1, -1}, {1.5f, -1}, 3},     // equal y: unchanged
                                         DepthCase{{1, -1}, {2, -1.5f}, 3},  // 1 unit away or more: unchanged
                                         DepthCase{{6, -1}, {6.2f, -1.5f}, 3}));  // out of view: unchanged

// Both characters run CheckOrder here. If a tie counted as being in front, each would step over
// the other in turn and the orders would climb every frame; five frames would show that.
TEST_F(CheckOrderTest, EqualDepthKeepsBothOrders) {
    GameObject* a = Character("a", {1, -1}, 2, true);
    GameObject* b = Character("b", {1.3f, -1}, 7, true);
    Frames(5);
    EXPECT_EQ(Order(a), 2);
    EXPECT_EQ(Order(b), 7);
}

// Registration order decides. The bare object is close but has no sprite to compare with, so it is
// passed over. The first sprite stands behind at y -0.8, which gives 10 + 1 = 11. Going on to the
// second, in front at y -1.5, would give 20 - 1 = 19 instead.
TEST_F(CheckOrderTest, StopsAtTheFirstCloseCharacterWithASprite) {
    GameObject* bare = engine.scene().CreateObject("bare");
    bare->transform.SetPosition({1.2f, -1.5f});
    registry->AddCharacter(bare);
    Character("first", {1.2f, -0.8f}, 10, false);
    Character("second", {1.2f, -1.5f}, 20, false);
    GameObject* me = Character("me", {1, -1}, 0, true);
    Frames(2);
    EXPECT_EQ(Order(me), 11);
}

// Where the enemy starts, whether it is in the air, and where one frame must leave it.
struct ClampCase {
    Vector2 start;
    bool jumping;
    Vector2 expected;
};

class CheckOrderEnemyClamp : public CheckOrderTest, public testing::WithParamInterface<ClampCase> {};

// A grounded enemy is kept to x from -4 to 21 and y from -2 to -0.5. In a jump the upper limit of
// y rises to 2, and isGround is the opposite of the carrier's flag.
TEST_P(CheckOrderEnemyClamp, KeepsTheEnemyOnTheBand) {
    const ClampCase c = GetParam();
    GameObject* enemy = Character("enemy", c.start, 0, true);
    carrier->isJump = c.jumping;
    Frames(1);
    const Vector2 p = enemy->transform.position();
    EXPECT_FLOAT_EQ(p.x, c.expected.x);
    EXPECT_FLOAT_EQ(p.y, c.expected.y);
    EXPECT_EQ(enemy->GetComponent<CheckOrder>()->isGround, !c.jumping);
}

// The same start shows the two rules apart: from y 3 a jumping enemy comes down to 2 and a
// grounded one to -0.5. From y -3 the jumping one stays where it is, while the grounded one is
// lifted to -2.
INSTANTIATE_TEST_SUITE_P(
    Cases, CheckOrderEnemyClamp,
    testing::Values(ClampCase{{25, -1}, false, {21, -1}}, ClampCase{{-6, -1}, false, {-4, -1}},
                    ClampCase{{10, 0}, false, {10, -0.5f}}, ClampCase{{10, -3}, false, {10, -2}},
                    ClampCase{{10, 0}, true, {10, 0}}, ClampCase{{10, -3}, true, {10, -3}},
                    ClampCase{{10, 3}, true, {10, 2}}, ClampCase{{10, 3}, false, {10, -0.5f}}));

// The flag was true when its owner went, yet y 0 is pulled to the grounded limit of -0.5.
// CheckOrder must therefore stop reading through the pointer once the carrier is destroyed.
TEST_F(CheckOrderTest, AGoneCarrierCountsAsGrounded) {
    GameObject* enemy = Character("enemy", {3, 0}, 0, true);
    carrier->isJump = true;
    engine.scene().Destroy(carrier);
    Frames(2);
    EXPECT_FLOAT_EQ(enemy->transform.position().y, -0.5f);
}

class CheckOrderHero : public CheckOrderTest {
protected:
    // Gives the scene's hero the same pair of components as an enemy, in the same order, and an
    // animator with an idle and a walk state.
    void SetUp() override {
        CheckOrderTest::SetUp();
        engine.AddSystem(&animation);
        hero->AddComponent<SpriteRenderer>();
        hero->AddComponent<CheckOrder>();
        hero->AddComponent<JumpCarrier>();
        auto controller = std::make_shared<AnimatorController>();
        controller->states = {{"idle", "", -1, 1, true}, {"walk", "", -1, 1, true}};
        controller->parameters = {{"walk", AnimatorParameterType::Bool, 0}};
        // Leads from state 0, idle, to state 1, walk, when parameter 0 is true. There is no way
        // back, so a hero that has started to walk stays in that state for the rest of the test.
        controller->transitions = {{0, 1, {{0, AnimatorConditionMode::If, 0}}}};
        animator = hero->AddComponent<Animator>();
        animator->SetController(controller);
        // Lets the new components start before a test moves the hero.
        Frames(1);
    }
    Animator* animator = nullptr;
};

// At x 10 the hero stays put, so being outside the view is not enough to be pulled back.
TEST_F(CheckOrderHero, IdleHeroIsNotHeldInTheView) {
    hero->transform.SetPosition({10, -1});
    Frames(1);
    EXPECT_FLOAT_EQ(hero->transform.position().x, 10);
}

// The parameter needs a frame to become a state. The assertion confirms the walk before the hero
// is moved; otherwise the position would be judged by the idle rule.
TEST_F(CheckOrderHero, MovingHeroIsHeldInTheView) {
    animator->SetBool("walk", true);
    Frames(1);
    ASSERT_TRUE(animator->GetCurrentAnimatorStateInfo(0).IsName("walk"));
    hero->transform.SetPosition({-9, -1});
    Frames(1);
    EXPECT_FLOAT_EQ(hero->transform.position().x, LeftEdge());
}

}  // namespace
