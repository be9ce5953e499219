/*
 * Tests the health bar that floats over an enemy. The fixture registers a bar template, puts a
 * BarManager under the UI layer and gives an enemy a BarFollow whose target is the enemy itself.
 * After one frame the component holds a copy of the template under the manager. The tests then
 * move the target and step a frame, or change the health, and read the copy's position, visibility
 * and fill.
 */
#include <gtest/gtest.h>

#include "campaign/battle/BarFollow.h"
#include "engine/core/Scene.h"
#include "engine/resources/Resources.h"
#include "engine/ui/Image.h"
#include "tests/campaign/battle/BattleSceneSupport.h"

namespace {

class BarFollowTest : public BattleScene {
protected:
    void SetUp() override {
        BattleScene::SetUp();
        // Has to be registered before the frame below, when the tests expect the copy to exist.
        // The filled Image sits on the child named "enemyBar", and that child is what mBar must
        // end up pointing to.
        Resources::RegisterTemplate("Prefabs/Enemy/enemyBar", [](Scene& s) {
            GameObject* bar = s.CreateObject("bar");
            bar->AddComponent<RectTransform>();
            GameObject* fill = s.CreateObject("enemyBar", &bar->transform);
            fill->AddComponent<RectTransform>();
            fill->AddComponent<Image>()->type = Image::Type::Filled;
            return bar;
        });
        manager = engine.scene().CreateObject("BarManager", &ui->transform);
        manager->AddComponent<RectTransform>();
        enemy = engine.scene().CreateObject("enemy");
        enemy->transform.SetPosition({2, -1});
        bar = enemy->AddComponent<BarFollow>();
        bar->target = enemy;
        Frames(1);
    }
    void TearDown() override {
        // Templates are held statically, so without this the bar would still be registered for the
        // next test.
        Resources::ClearTemplates();
        BattleScene::TearDown();
    }
    GameObject* manager = nullptr;
    GameObject* enemy = nullptr;
    BarFollow* bar = nullptr;
};

TEST_F(BarFollowTest, BarIsMadeUnderTheBarManagerAndFollowsItsTarget) {
    GameObject* copy = bar->mTransform.Get();
    ASSERT_NE(copy, nullptr);
    EXPECT_EQ(copy->transform.parent(), &manager->transform);
    ASSERT_TRUE(bar->mBar);
    EXPECT_EQ(bar->mBar->gameObject->name, "enemyBar");
    const Vector2 expected = mainCamera->WorldToUIPoint2({2, -1});
    EXPECT_FLOAT_EQ(copy->transform.localPosition().x, expected.x);
    EXPECT_FLOAT_EQ(copy->transform.localPosition().y, expected.y);
}

TEST_F(BarFollowTest, HiddenOffScreenAndShownAgainWhenBack) {
    GameObject* copy = bar->mTransform.Get();
    EXPECT_TRUE(copy->activeSelf());
    // The view reaches about 2.4 * 1280 / 720 = 4.27 to each side of a camera at x 0, so 9 is off
    // screen and 3 is on it.
    enemy->transform.SetPosition({9, -1});
    Frames(1);
    EXPECT_FALSE(copy->activeSelf());
    enemy->transform.SetPosition({3, -1});
    Frames(1);
    EXPECT_TRUE(copy->activeSelf());
    const Vector2 expected = mainCamera->WorldToUIPoint2({3, -1});
    EXPECT_FLOAT_EQ(copy->transform.localPosition().x, expected.x);
}

TEST_F(BarFollowTest, FillIsTheShareOfHealthLeft) {
    bar->SetBarValue(30, 120);
    EXPECT_FLOAT_EQ(bar->mBar->fillAmount, 0.25f);
    // A maximum of 0 gives no share to work out, so the bar keeps the 30 / 120 = 0.25 of the call
    // before.
    bar->SetBarValue(30, 0);
    EXPECT_FLOAT_EQ(bar->mBar->fillAmount, 0.25f);
}

TEST_F(BarFollowTest, DestroyThisRemovesTheBar) {
    // Held weakly because the bar is about to be destroyed and a plain pointer could not be asked
    // whether it is gone.
    Weak<GameObject> copy = bar->mTransform;
    bar->DestroyThis();
    Frames(1);
    EXPECT_FALSE(copy);
    EXPECT_FALSE(bar->recTransform);
    EXPECT_FALSE(bar->target);
    enemy->transform.SetPosition({1, -1});
    Frames(1);  // nothing left to follow
}

TEST_F(BarFollowTest, NoBarWithoutTheBarManager) {
    engine.scene().DestroyImmediate(manager);
    GameObject* other = engine.scene().CreateObject("other");
    auto* b = other->AddComponent<BarFollow>();
    b->target = other;
    Frames(1);
    EXPECT_FALSE(b->mTransform);
    // Passes by not crashing: there is no fill image to set.
    b->SetBarValue(1, 2);
}

}  // namespace
