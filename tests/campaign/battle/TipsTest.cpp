/*
 * Checks the short-lived texts and pictures that Tips puts on the UI layer: their parent, place,
 * colour, motion and lifetime. The fixture registers simple templates under the paths Tips loads
 * from, and each test calls a static Draw method and then steps frames at 60 a second. Several
 * tests slow Time::timeScale down, which separates the motions that run on real time from the
 * fades, flights and lifetimes that follow game time. The Draw methods return null when the
 * template or the UI layer is gone.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "campaign/battle/Tips.h"
#include "engine/core/Scene.h"
#include "engine/resources/Resources.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "tests/campaign/battle/BattleSceneSupport.h"

namespace {

class TipsTest : public BattleScene {
protected:
    void SetUp() override {
        BattleScene::SetUp();
        // Both text templates are yellow, so a yellow tip has kept its template's colour, while a
        // white or red one was coloured by the Draw call.
        for (const char* path : {"Prefabs/tips", "Prefabs/tips_hero"})
            Resources::RegisterTemplate(path, [](Scene& s) {
                GameObject* go = s.CreateObject("tip");
                go->AddComponent<RectTransform>();
                go->AddComponent<Text>()->color = Color::Yellow();
                return go;
            });
        Resources::RegisterTemplate("Prefabs/tips_image", [](Scene& s) {
            GameObject* go = s.CreateObject("tip_image");
            go->AddComponent<RectTransform>();
            go->AddComponent<Image>();
            return go;
        });
        // Something already on the UI layer, so "first child" means something.
        engine.scene().CreateObject("hud", &ui->transform)->AddComponent<RectTransform>();
        Frames(1);
    }
    void TearDown() override {
        // Templates are registered through static calls and would outlive this fixture, so they
        // are cleared before the scene goes.
        Resources::ClearTemplates();
        BattleScene::TearDown();
    }
};

TEST_F(TipsTest, TipIsTheFirstChildOfTheUiLayerOverItsWorldPoint) {
    GameObject* tip = Tips::DrawText("25", {1, 1}, TweenType::ToScale);
    ASSERT_NE(tip, nullptr);
    EXPECT_EQ(tip->transform.parent(), &ui->transform);
    EXPECT_EQ(tip->transform.GetSiblingIndex(), 0);
    // The expected place is asked of the camera and not written as numbers, so the test holds for
    // whatever view the scene sets up.
    const Vector2 expected = mainCamera->WorldToUIPoint2({1, 1});
    EXPECT_FLOAT_EQ(tip->transform.localPosition().x, expected.x);
    EXPECT_FLOAT_EQ(tip->transform.localPosition().y, expected.y);
    const Text* text = tip->GetComponent<Text>();
    EXPECT_EQ(text->text, "25");
    EXPECT_EQ(text->color, Color::Yellow());  // the plain form keeps the template's colour
    EXPECT_FLOAT_EQ(tip->transform.localScale().x, 0);
    Frames(30);
    EXPECT_NEAR(tip->transform.localScale().x, 1.1f, 1e-4f);
}

TEST_F(TipsTest, AHeavyBlowsDamageNumberIsBiggerAndHotter) {
    const Text* plain = Tips::DrawDamage(12, {0, 0}, TweenType::ToUp, false)->GetComponent<Text>();
    const Text* heavy = Tips::DrawDamage(40, {0, 0}, TweenType::ToUp, true)->GetComponent<Text>();
    EXPECT_EQ(plain->text, "-12");
    EXPECT_EQ(heavy->text, "-40");
    EXPECT_EQ(plain->color, Color::Yellow());
    EXPECT_EQ(heavy->color, Tips::heavyBlowColor);
    // Measured against the plain tip, so the template's font size can change without touching this
    // test.
    EXPECT_FLOAT_EQ(heavy->fontSize, plain->fontSize * Tips::heavyBlowScale);
}

TEST_F(TipsTest, HeroTipsAreWhiteUnlessToldOtherwise) {
    GameObject* white = Tips::DrawTextForHero("-3", {0, 0}, TweenType::ToJump);
    GameObject* red = Tips::DrawTextForHero("Miss", {0, 0}, TweenType::ToUp, Color::Red());
    EXPECT_EQ(white->GetComponent<Text>()->color, Color::White());
    EXPECT_EQ(red->GetComponent<Text>()->color, Color::Red());
    EXPECT_EQ(red->GetComponent<Text>()->text, "Miss");
}

TEST_F(TipsTest, EveryTipGoesAfterPointEightSeconds) {
    // Weak handles, because the tips are destroyed while the test still holds them and the checks
    // ask only whether they live. A null picture still gives a tip.
    Weak<GameObject> tips[] = {Tips::DrawText("1", {0, 0}, TweenType::ToUp),
                               Tips::DrawText("1", {0, 0}, TweenType::ToJump),
                               Tips::DrawImage(nullptr, {0, 0}, TweenType::ToScale)};
    // 47 frames are 0.783 s and 49 are 0.817 s, one on each side of the 0.8 s lifetime.
    Frames(47);
    for (const auto& t : tips) EXPECT_TRUE(t);
    Frames(2);
    for (const auto& t : tips) EXPECT_FALSE(t);
}

TEST_F(TipsTest, InSlowMotionTheRiseKeepsFullSpeedAndTheFadeSlows) {
    Time::timeScale = 0.2f;
    GameObject* tip = Tips::DrawText("9", {0, 0}, TweenType::ToUp);
    const Text* text = tip->GetComponent<Text>();
    Frames(121);  // 2 s of real time: the rise is done, 0.4 s of game time: still held
    EXPECT_NEAR(tip->transform.localPosition().y, Screen::height() - 50, 1e-3f);
    EXPECT_FLOAT_EQ(text->color.a, 1);
    // 211 frames so far: 3.52 s of real time, 0.70 s of game time.
    Frames(90);  // 0.7 s of game time: most of the fade has passed
    EXPECT_GT(text->color.a, 0);
    EXPECT_LT(text->color.a, 0.5f);
    // 0.8 s of game time is 4 s of real time at 0.2.
    Weak<GameObject> alive = tip;
    // Frame 236 is 0.787 s of game time, so the tip still lives; ten frames later it is 0.82 s and
    // the tip must be gone.
    Frames(25);
    EXPECT_TRUE(alive);
    Frames(10);
    EXPECT_FALSE(alive);
}

TEST_F(TipsTest, JumpsInWholeUnitsAtFullSpeedInSlowMotion) {
    Time::timeScale = 0.2f;
    GameObject* tip = Tips::DrawText("9", {0, 0}, TweenType::ToJump);
    // The position is checked after each frame, since a fraction in the middle of the jump would
    // be missed by looking only at the end.
    for (int f = 0; f < 30; ++f) {
        Frames(1);
        const Vector2 p = tip->transform.localPosition();
        EXPECT_FLOAT_EQ(p.x, std::round(p.x));
        EXPECT_FLOAT_EQ(p.y, std::round(p.y));
    }
    // 62 frames are 1.03 s of real time but only 0.21 s of game time. Having reached -160 by now
    // shows that the jump ignores the time scale.
    Frames(32);
    EXPECT_FLOAT_EQ(tip->transform.localPosition().y, -160);
}

TEST_F(TipsTest, PictureFliesToItsTargetOnGameTimeWhileShrinkingOnRealTime) {
    GameObject* bag = engine.scene().CreateObject("bag", &ui->transform);
    bag->AddComponent<RectTransform>();
    bag->transform.SetLocalPosition({500, -300});
    Time::timeScale = 0.5f;
    GameObject* tip = Tips::DrawImage(nullptr, {0, 0}, TweenType::ToTarget, &bag->transform);
    // The tip becomes a child of its target, so arriving means a local position of zero, wherever
    // the bag stands.
    EXPECT_EQ(tip->transform.parent(), &bag->transform);
    Frames(31);  // 0.5 s of real time, 0.25 s of game time
    EXPECT_NEAR(tip->transform.localScale().x, 0.8f, 1e-4f);
    EXPECT_GT(tip->transform.localPosition().Magnitude(), 1);
    // By now 1.03 s of real time and 0.52 s of game time have passed. The shrink was already done
    // at half a real second, while the flight was still under way.
    Frames(31);
    EXPECT_NEAR(tip->transform.localPosition().Magnitude(), 0, 1e-3f);
}

TEST_F(TipsTest, TargetedPictureJumpStaysNearItsStart) {
    GameObject* bag = engine.scene().CreateObject("bag", &ui->transform);
    Weak<GameObject> tip = Tips::DrawImage(nullptr, {0, 0}, TweenType::ToJump, &bag->transform);
    Frames(45);
    ASSERT_TRUE(tip);
    // Unlike ToTarget, ToJump leaves the tip on the UI layer even though a target is passed.
    EXPECT_EQ(tip->transform.parent(), &ui->transform);
    // Near the end of its 0.8 s hop toward (0, r), r in [0.8, 1.2], in whole units.
    EXPECT_FLOAT_EQ(tip->transform.localPosition().x, 0);
    // Whole-unit rounding hides the random r: 0.8 and 1.2 both round to 1.
    EXPECT_FLOAT_EQ(tip->transform.localPosition().y, 1);
}

TEST_F(TipsTest, NothingIsMadeWithoutTheTemplate) {
    Resources::ClearTemplates();
    // The tests above that chain GetComponent straight onto a Draw call rely on this null not
    // occurring while SetUp's templates are registered.
    EXPECT_EQ(Tips::DrawText("1", {0, 0}, TweenType::ToUp), nullptr);
}

TEST_F(TipsTest, NothingIsMadeWithoutTheUiLayer) {
    engine.scene().DestroyImmediate(ui);
    EXPECT_EQ(Tips::DrawImage(nullptr, {0, 0}, TweenType::ToUp), nullptr);
    Frames(1);
}

}  // namespace
