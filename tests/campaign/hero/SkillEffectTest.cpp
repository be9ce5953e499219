/*
 * Puts the three skill effects into the pickup tests' scene and checks how a projectile flies and
 * hits, how a veil fades, and how a row of pictures plays. Projectiles and pictures are built
 * through templates, so their fields are set before they wake; the veil is wired by hand before
 * its first frame. Blows land in a recording component on the target's parent object, which keeps
 * light and heavy ones apart. Weak handles show when an effect has removed itself.
 */
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "campaign/battle/Casks.h"
#include "campaign/hero/SkillEffect01.h"
#include "campaign/hero/SkillEffect02.h"
#include "campaign/hero/SkillEffect03.h"
#include "engine/tween/TweenAlpha.h"
#include "tests/campaign/battle/PickupsTestSupport.h"

namespace {

/// Stands in for an enemy's damage reception: writes down every blow by name.
class BlowDouble : public Component {
public:
    BlowDouble() {
        // A blow arrives as a call by name, so these strings have to match the names the
        // projectile uses.
        Register("TakeDamage", &BlowDouble::TakeDamage);
        Register("TakeBigDamage", &BlowDouble::TakeBigDamage);
    }
    void TakeDamage(int v) { small.push_back(v); }
    void TakeBigDamage(int v) { big.push_back(v); }
    // One entry is added per blow, so the length shows repeated hits and the value shows the
    // damage passed on.
    std::vector<int> small;
    std::vector<int> big;
};

class SkillEffectTest : public PickupsTest {
protected:
    /// Skill 1's projectile as its template makes it: a 0.4 × 0.4 trigger with a body, tuned by
    /// `tune` before it wakes.
    GameObject* Projectile(Vector2 at, float rotation, const std::function<void(SkillEffect01&)>& tune = {}) {
        // `tune` is captured by value because the recipe calls it later, inside Instantiate.
        Template recipe{"Prefabs/skill1", [tune](Scene& s) {
                            GameObject* go = s.CreateObject("skill1");
                            go->AddComponent<SpriteRenderer>();
                            go->AddComponent<Rigidbody2D>()->SetGravityScale(0);
                            auto* box = go->AddComponent<BoxCollider2D>();
                            box->isTrigger = true;
                            box->SetSize({0.4f, 0.4f});
                            auto* effect = go->AddComponent<SkillEffect01>();
                            // This is the damage the tests expect to read back; it is set before
                            // `tune`, which may replace it.
                            effect->atkPoint = 30;
                            if (tune) tune(*effect);
                            return go;
                        }};
        return scene().Instantiate(recipe, at, rotation);
    }
    /// An enemy whose 0.5 × 1 hit box, tagged `tag`, is a child of the object that takes blows.
    BlowDouble* Target(Vector2 at, const std::string& tag = "Enemy") {
        GameObject* enemy = scene().CreateObject("enemy");
        enemy->transform.SetPosition(at);
        auto* blows = enemy->AddComponent<BlowDouble>();
        // The tag and the collider sit on the child and the recorder on its parent, so a blow
        // counts only if it travels up from the box that was touched.
        GameObject* box = scene().CreateObject("hitBox", &enemy->transform);
        box->tag = tag;
        box->AddComponent<Rigidbody2D>()->SetGravityScale(0);
        box->AddComponent<BoxCollider2D>()->SetSize({0.5f, 1});
        return blows;
    }
};

struct FlightCase {
    // Becomes part of the test's name, so it must be unique and hold only letters and digits.
    const char* name;
    float rotation;
    bool left;
    bool down;
    // Where a flight from (0, -1) ends after one second at 4 units per second. Sinking adds the
    // same speed downwards, which gives (4, -5).
    Vector2 after1s;
};
class SkillOneFlight : public SkillEffectTest, public ::testing::WithParamInterface<FlightCase> {};

TEST_P(SkillOneFlight, AlongItsOwnAxes) {
    const FlightCase& c = GetParam();
    GameObject* go = Projectile({0, -1}, c.rotation, [&c](SkillEffect01& e) {
        e.isLeftDrict = c.left;
        e.canDown = c.down;
    });
    Seconds(1);
    // Only isLeftDrict mirrors the picture. The case turned by 180 degrees also flies left but
    // keeps a scale of 1, because its rotation already points it that way.
    EXPECT_FLOAT_EQ(go->transform.localScale().x, c.left ? -1 : 1) << "drawn mirrored when it flies left";
    // The tolerance leaves room for about one frame of flight, 0.067 units.
    EXPECT_NEAR(go->transform.position().x, c.after1s.x, 0.1f);
    EXPECT_NEAR(go->transform.position().y, c.after1s.y, 0.1f);
}

INSTANTIATE_TEST_SUITE_P(SkillEffect01, SkillOneFlight,
                         ::testing::Values(FlightCase{"FacingRight", 0, false, false, {4, -1}},
                                           FlightCase{"TurnedByTheLeftFacing", 180, false, false, {-4, -1}},
                                           FlightCase{"LeftDirection", 0, true, false, {-4, -1}},
                                           FlightCase{"Sinking", 0, false, true, {4, -5}}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(SkillEffectTest, ASpinningProjectileTakesAFreshAngleEachFrame) {
    GameObject* go = Projectile({0, -1}, 0, [](SkillEffect01& e) {
        e.canRotate = true;
        e.canMove = false;
    });
    Frames(10);
    // After ten frames the angle is still a single frame's share of 900 degrees per second, so it
    // is set anew each time; adding up would give ten times as much.
    EXPECT_NEAR(go->transform.localRotation(), 900 * kFrame, 1e-3f);
}

TEST_F(SkillEffectTest, HitsEveryEnemyOnItsWayOnceAfterItsFirstFifthOfASecond) {
    BlowDouble* touching = Target({0, -1});
    BlowDouble* ahead = Target({2, -1});
    // Standing still, it overlaps the first target from the start and ends 0.2 to the right, far
    // short of the second target's edge at 1.75.
    Projectile({0, -1}, 0, [](SkillEffect01& e) { e.canMove = false; });
    Seconds(0.15f);
    EXPECT_TRUE(touching->small.empty()) << "its collider is off for 0.2 s";
    Seconds(0.1f);
    EXPECT_EQ(touching->small, std::vector<int>{30});
    Seconds(1);
    EXPECT_EQ(touching->small, std::vector<int>{30}) << "staying inside is not hit again";
    EXPECT_TRUE(ahead->small.empty());

    // Its collider wakes after 0.2 s, when it has flown 0.8 to x = -0.2 and already overlaps the
    // first target. By 1.2 s it has reached 3.8 and passed the second one too.
    GameObject* flying = Projectile({-1, -1}, 0);
    Seconds(1.2f);
    EXPECT_TRUE(flying) << "not consumed by a hit";
    // One blow came from each projectile.
    EXPECT_EQ(touching->small.size(), 2u);
    EXPECT_EQ(ahead->small, std::vector<int>{30});
    EXPECT_TRUE(ahead->big.empty());
}

TEST_F(SkillEffectTest, AKnockingProjectileGivesBigHits) {
    BlowDouble* enemy = Target({1, -1});
    Projectile({0, -1}, 0, [](SkillEffect01& e) { e.isBigTakeDamage = true; });
    Seconds(0.5f);
    // The damage is the same as for a light blow; only the method called differs.
    EXPECT_EQ(enemy->big, std::vector<int>{30});
    EXPECT_TRUE(enemy->small.empty());
}

TEST_F(SkillEffectTest, OnlyEnemiesAreHurtAndCasksBreak) {
    BlowDouble* hero = Target({1, -1}, "Hero");
    GameObject* cask = scene().CreateObject("cask");
    cask->tag = "Casks";
    cask->transform.SetPosition({2, -1});
    cask->AddComponent<Rigidbody2D>()->SetGravityScale(0);
    cask->AddComponent<BoxCollider2D>()->SetSize({0.5f, 0.5f});
    auto* casks = cask->AddComponent<Casks>();
    Projectile({0, -1}, 0);
    // In 0.7 s the projectile covers 2.8 units, so it crosses the hero's box at 1 before it
    // reaches the cask at 2. The broken cask proves that it really passed through.
    Seconds(0.7f);
    EXPECT_TRUE(hero->small.empty());
    EXPECT_TRUE(hero->big.empty());
    EXPECT_TRUE(casks->isBreake);
}

TEST_F(SkillEffectTest, AProjectileGoesWhenItsLifeEnds) {
    // The weak handle turns false once the object is gone; the checks at 0.95 s and 1.05 s close
    // in on the lifetime of 1 s.
    Weak<GameObject> go = Projectile({0, -1}, 0, [](SkillEffect01& e) { e.lifeTime = 1; });
    Seconds(0.95f);
    EXPECT_TRUE(go);
    Seconds(0.1f);
    EXPECT_FALSE(go);
}

// The veil.

class VeilTest : public SkillEffectTest {
protected:
    void SetUp() override {
        SkillEffectTest::SetUp();
        GameObject* go = scene().CreateObject("veil");
        sprite = go->AddComponent<SpriteRenderer>();
        tween = go->AddComponent<TweenAlpha>();
        // With its own start switched off, the tween can only be played by the veil.
        tween->playOnStart = false;
        tween->duration = 0.5f;
        tween->from = 0;
        tween->to = 1;
        veil = go->AddComponent<SkillEffect02>();
        veil->_tweens = {tween};
        veil->srs = {sprite};
        // The raw pointers die with the veil, so after the fade a test may ask only this handle.
        object = go;
    }
    SpriteRenderer* sprite = nullptr;
    TweenAlpha* tween = nullptr;
    SkillEffect02* veil = nullptr;
    Weak<GameObject> object;
};

TEST_F(VeilTest, ComesInAndFadesOutAfterTheSkill) {
    // Longer than the tween's 0.5 s, so it has reached its end.
    Seconds(0.6f);
    EXPECT_FLOAT_EQ(tween->factor(), 1) << "played forward before its first frame";

    veil->SetBack();
    Seconds(0.6f);
    EXPECT_FLOAT_EQ(tween->factor(), 0) << "played backward";
    // The tween is back at its start after 0.5 s, but the sprite's own fade takes 1 s and is still
    // under way.
    EXPECT_GT(sprite->color.a, 0);
    Seconds(0.45f);
    EXPECT_NEAR(sprite->color.a, 0, 1e-3f) << "faded out in 1 s";
    EXPECT_TRUE(object);
    // The waits since SetBack add up to 1.25 s, just past the removal at 1.2 s.
    Seconds(0.2f);
    EXPECT_FALSE(object) << "gone 1.2 s after the call";
}

// The picture sequence.

TEST_F(SkillEffectTest, PicturesShowOneByOneThenTheEffectGoes) {
    Template recipe{"Prefabs/skillEffect03", [](Scene& s) {
                        GameObject* go = s.CreateObject("effect");
                        auto* effect = go->AddComponent<SkillEffect03>();
                        for (const char* name : {"a", "b", "c"}) {
                            GameObject* child = s.CreateObject(name, &go->transform);
                            // Pictures start hidden, and their order in `effects` is the order in
                            // which they are shown.
                            child->SetActive(false);
                            effect->effects.push_back(child);
                        }
                        return go;
                    }};
    Weak<GameObject> go = scene().Instantiate(recipe, {0, 0});
    // Gives one digit per picture, 1 for shown. It reads through the handle, so it may be called
    // only while the effect exists.
    auto shown = [&go] {
        std::string out;
        for (const Weak<GameObject>& e : go->GetComponent<SkillEffect03>()->effects)
            out += e->activeSelf() ? '1' : '0';
        return out;
    };
    Frames(1);
    EXPECT_EQ(shown(), "100");
    // Each picture lasts 0.1 s. The checks fall at about 0.02, 0.12 and 0.22 s, early in each
    // picture's turn, which leaves room for frame rounding.
    Seconds(0.1f);
    EXPECT_EQ(shown(), "010");
    Seconds(0.1f);
    EXPECT_EQ(shown(), "001");
    Seconds(0.08f);
    EXPECT_TRUE(go) << "three pictures last 0.3 s";
    Seconds(0.05f);
    // About 0.35 s have passed, so the effect has removed itself after its last picture.
    EXPECT_FALSE(go);
}

}  // namespace
