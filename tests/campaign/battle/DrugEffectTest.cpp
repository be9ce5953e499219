/*
 * Lets the potion effect run for its one second of life and samples it on the way. It rises by 2
 * units while its opacity falls from 1 to 0.2, and then it removes itself.
 */
#include <gtest/gtest.h>

#include "campaign/battle/DrugEffect.h"
#include "tests/campaign/battle/PickupsTestSupport.h"

namespace {

class DrugEffectTest : public PickupsTest {
protected:
    GameObject* Effect(Vector2 at) {
        const Template recipe{"Prefabs/drugEffect", [](Scene& s) {
                                  GameObject* go = s.CreateObject("drugEffect");
                                  go->AddComponent<SpriteRenderer>();
                                  go->AddComponent<DrugEffect>();
                                  return go;
                              }};
        return scene().Instantiate(recipe, at);
    }
};

// The half-way checks accept a range, so they do not depend on the easing curve. The effect must
// still exist at 0.95 s and be gone at 1.05 s.
TEST_F(DrugEffectTest, RisesTwoAndFadesToAFifthInASecondThenGoes) {
    GameObject* go = Effect({1, -1});
    Weak<GameObject> effect = go;
    auto* renderer = go->GetComponent<SpriteRenderer>();
    Seconds(0.5f);
    EXPECT_GT(go->transform.position().y, -1);
    EXPECT_LT(go->transform.position().y, 1);
    EXPECT_LT(renderer->color.a, 1);
    EXPECT_GT(renderer->color.a, 0.2f);

    Seconds(0.45f);
    ASSERT_TRUE(effect);
    Seconds(0.1f);
    EXPECT_FALSE(effect) << "gone after 1 s";
}

// From y -1 the rise of 2 ends at y 1. The tolerance of 0.01 covers the last bit of movement still
// missing in this frame.
TEST_F(DrugEffectTest, EndsTwoAboveWhereItAppearedAtAFifthOpacity) {
    GameObject* go = Effect({1, -1});
    auto* renderer = go->GetComponent<SpriteRenderer>();
    Frames(59);  // just before the destruction, the tweens are at their ends or nearly
    EXPECT_NEAR(go->transform.position().x, 1, 1e-4f);
    EXPECT_NEAR(go->transform.position().y, 1, 0.01f);
    EXPECT_NEAR(renderer->color.a, 0.2f, 0.01f);
    EXPECT_EQ(renderer->color.r, 1) << "only the opacity changes";
}

}  // namespace
