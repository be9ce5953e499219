/*
 * Checks the floating tips: what they say, where they appear, how they move and when they go.
 * SetUp() builds the arena and runs one frame so that the boss exists; the tests then make tips by
 * changing someone's health or by calling SP_Tips directly. Two clocks matter: movement and fading
 * follow real time, while a tip's removal follows game time, so setting Time::timeScale to 0
 * separates them.
 */
#include <gtest/gtest.h>

#include "championship/SP_MainCamera.h"
#include "championship/SP_PlayerData.h"
#include "championship/SP_Tips.h"
#include "engine/resources/Resources.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "tests/championship/ArenaFixture.h"

namespace {

class SP_TipsTest : public ArenaFixture {
protected:
    void SetUp() override {
        ArenaFixture::SetUp();
        Build();
        Frames(1);
        ui = Find("Canvas/UI");
        fighter = Get<SP_PlayerData>("Player");
        // A fatal failure in SetUp() makes gtest skip the test body, so the tests use these
        // pointers without checking them again.
        ASSERT_TRUE(ui && fighter && boss() && SP_MainCamera::share.Get());
    }
    // The newest tip: the first child of the UI layer.
    GameObject* Newest() { return ui->transform.GetChild(0)->gameObject; }
    const Text* TextOf(GameObject* tip) { return tip->GetComponentInChildren<Text>(); }

    // Owned by the scene: ui dangles once a test destroys the UI layer or the Canvas above it.
    GameObject* ui = nullptr;
    SP_PlayerData* fighter = nullptr;
};

TEST_F(SP_TipsTest, EveryChangeOfHealthFloatsItsNumberOverTheOneItHappensTo) {
    struct Case {
        const char* what;
        std::function<void()> act;
        Transform* over;
        const char* text;
        bool white;
    };
    SP_BossAI* b = boss();
    const Case cases[] = {
        {"a hit on the boss", [b] { b->CostHP(25); }, b->transform, "-25", false},
        {"a supply the boss takes", [b] { b->AddHP(20); }, b->transform, "+20", true},
        {"a hit on the fighter", [this] { fighter->CostHP(30); }, fighter->transform, "-30", false},
        {"a supply the fighter takes", [this] { fighter->AddHP(50); }, fighter->transform, "+50", true},
    };
    for (const Case& c : cases) {
        // No frame runs between the cases, so the count is taken afresh and each change must add
        // exactly one tip.
        const int before = ui->transform.childCount();
        // Where the camera shows the feet as the tip is made (a hit then shakes the camera).
        const Vector2 feet = SP_MainCamera::share->WorldToUIPoint2(c.over->position());
        c.act();
        ASSERT_EQ(ui->transform.childCount(), before + 1) << c.what;
        GameObject* tip = Newest();
        EXPECT_EQ(TextOf(tip)->text, c.text) << c.what;
        EXPECT_EQ(TextOf(tip)->color == Color::White(), c.white) << c.what;
        // Straight over the one it happened to, above its feet.
        EXPECT_NEAR(tip->transform.localPosition().x, feet.x, 1e-3f) << c.what;
        EXPECT_GT(tip->transform.localPosition().y, feet.y) << c.what;
    }
}

TEST_F(SP_TipsTest, TipsPlayOnWhileTheMatchIsPausedAndGoOnceItRunsAgain) {
    Time::timeScale = 0;
    GameObject* tip = SP_Tips::DrawText("9", {4, -1}, TweenType::ToUp);
    ASSERT_NE(tip, nullptr);
    const float start = tip->transform.localPosition().y;
    Weak<GameObject> alive = tip;
    Frames(49);  // 0.8 s of real time: risen, and faded out
    ASSERT_TRUE(alive) << "its life counts the game's time";
    EXPECT_GT(tip->transform.localPosition().y, start + 100);
    EXPECT_FLOAT_EQ(TextOf(tip)->color.a, 0);
    // Game time starts to run only here; the next 49 frames, about 0.8 s, outlast the tip's life.
    Time::timeScale = 1;
    Frames(49);
    EXPECT_FALSE(alive);
}

TEST_F(SP_TipsTest, APictureFliesToItsTargetAndJumpsAndGrowsOnRealTime) {
    Time::timeScale = 0;
    GameObject* bag = engine.scene().CreateObject("target", &ui->transform);
    bag->AddComponent<RectTransform>();
    bag->transform.SetLocalPosition({400, 200});
    GameObject* flying = SP_Tips::DrawImage(nullptr, {4, -1}, TweenType::ToTarget, &bag->transform);
    GameObject* jumping = SP_Tips::DrawText("1", {4, -1}, TweenType::ToJump);
    GameObject* growing = SP_Tips::DrawImage(nullptr, {4, -1}, TweenType::ToScale);
    ASSERT_TRUE(flying && jumping && growing);
    EXPECT_EQ(flying->transform.parent(), &bag->transform);
    // 61 frames are just over one second, enough for all three movements to reach their end values
    // with the game stopped.
    Frames(61);
    // The picture is a child of its target, so arriving means local position zero, wherever the
    // target itself stands.
    EXPECT_NEAR(flying->transform.localPosition().Magnitude(), 0, 1e-3f);
    EXPECT_NEAR(flying->transform.localScale().x, 0.8f, 1e-4f);
    EXPECT_FLOAT_EQ(jumping->transform.localPosition().y, -160);
    EXPECT_NEAR(growing->transform.localScale().x, 1.1f, 1e-4f);
}

TEST_F(SP_TipsTest, ALostUiLayerIsMadeAgainUnderTheCanvas) {
    engine.scene().DestroyImmediate(ui);
    ASSERT_EQ(Find("Canvas/UI"), nullptr);
    const Template* look = Resources::LoadTemplate("Prefabs/tips_hero_costHP");
    ASSERT_NE(look, nullptr);
    GameObject* tip = SP_Tips::DrawTip(*look, "-7", {4, -1}, TweenType::ToUp);
    ASSERT_NE(tip, nullptr);
    // The layer is looked up again by path, since ui still points to the destroyed one.
    EXPECT_EQ(tip->transform.parent()->gameObject, Find("Canvas/UI"));
    EXPECT_EQ(TextOf(tip)->text, "-7");
}

TEST_F(SP_TipsTest, NothingIsMadeWithoutTheCanvasOrTheTemplate) {
    Resources::ClearTemplates();
    EXPECT_EQ(SP_Tips::DrawText("1", {0, 0}, TweenType::ToUp), nullptr);
    // The canvas goes only now: the first null came while it was still there, so the cleared
    // templates alone caused it.
    engine.scene().DestroyImmediate(Find("Canvas"));
    EXPECT_EQ(SP_Tips::DrawTip(Template{"tip", nullptr}, "1", {0, 0}, TweenType::ToUp), nullptr);
}

}  // namespace
