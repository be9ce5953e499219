/*
 * Sets off explosions beside heroes and enemies and reads the damage recorded by the doubles on
 * them. An explosion picks its sorting layer when it is made and then strikes on each new contact
 * with a suitable tag. The hit starts at the touched object and climbs its parents until something
 * answers, which is how a hit on the hero's pick-up area reaches the hero.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "campaign/battle/Explosion.h"
#include "tests/campaign/battle/PickupsTestSupport.h"

namespace {

// The box is 2 by 2 around the centre, so it reaches 1 unit to each side and covers victims placed
// 0.5 away. It is a trigger and reports contacts without pushing them.
Template Blast() {
    return {"Prefabs/explosion", [](Scene& s) {
                GameObject* go = s.CreateObject("explosion");
                go->AddComponent<SpriteRenderer>();
                auto* box = go->AddComponent<BoxCollider2D>();
                box->isTrigger = true;
                box->SetSize({2, 2});
                go->AddComponent<Explosion>();
                return go;
            }};
}

class ExplosionTest : public PickupsTest {};

struct LayerCase {
    const char* name;
    float y;
    const char* layer;
};
class ExplosionLayer : public ExplosionTest, public ::testing::WithParamInterface<LayerCase> {};

TEST_P(ExplosionLayer, ChosenByItsHeightWhenMade) {
    // The layer is read before any frame has run, so it must be set during creation.
    GameObject* go = scene().Instantiate(Blast(), {5, GetParam().y});
    EXPECT_EQ(go->GetComponent<SpriteRenderer>()->sortingLayerName(), GetParam().layer);
}

// The line is at y -0.9 and belongs to the foreground; -0.89 is still background.
INSTANTIATE_TEST_SUITE_P(Explosion, ExplosionLayer,
                         ::testing::Values(LayerCase{"Far", -0.5f, "BackGround"},
                                           LayerCase{"JustAboveTheLine", -0.89f, "BackGround"},
                                           LayerCase{"OnTheLine", -0.9f, "ForeGround"},
                                           LayerCase{"Near", -2, "ForeGround"}),
                         [](const auto& info) { return std::string(info.param.name); });

// The first contact deals the default 20 to both. The enemy then leaves and returns, which makes a
// second entry, while the hero stays inside and must not be hit again however many frames pass.
TEST_F(ExplosionTest, HurtsTheHeroAndAnEnemyItTouchesOncePerEntry) {
    GameObject* hero = Hero({0.5f, -1});
    GameObject* enemy = Enemy({-0.5f, -1});
    GameObject* blast = scene().Instantiate(Blast(), {0, -1});
    Frames(10);
    EXPECT_EQ(Hits(hero), std::vector<int>{20}) << "the hit reaches the damage above the pick-up area";
    EXPECT_EQ(Hits(enemy), std::vector<int>{20});

    // Changed between the two hits: the second one deals 35, so the strength is read at the time
    // of contact and not stored at creation.
    blast->GetComponent<Explosion>()->atkPoint = 35;
    enemy->transform.SetPosition({-10, -1});
    // Frames are needed while the enemy is away, or the physics would not notice that it had left
    // and the return would not count as an entry.
    Frames(3);
    enemy->transform.SetPosition({-0.5f, -1});
    Frames(3);
    EXPECT_EQ(Hits(enemy), (std::vector<int>{20, 35})) << "a new entry is a new hit";
    EXPECT_EQ(Hits(hero), std::vector<int>{20}) << "staying inside is not hit again";
}

struct TagCase {
    const char* name;
    const char* tag;
    bool hurt;
};
class ExplosionTags : public ExplosionTest, public ::testing::WithParamInterface<TagCase> {};

// The tag under test goes to the hero made by the helper, and the hits are read from the hero
// itself. HeroDamagePos is refused although its name suggests damage.
TEST_P(ExplosionTags, HurtsOnlyThePickUpAreaAndEnemies) {
    GameObject* hero = Hero({0, -1}, GetParam().tag);
    scene().Instantiate(Blast(), {0, -1});
    Frames(5);
    EXPECT_EQ(Hits(hero).size(), GetParam().hurt ? 1u : 0u);
}

INSTANTIATE_TEST_SUITE_P(Explosion, ExplosionTags,
                         ::testing::Values(TagCase{"HeroPick", "HeroPick", true},
                                           TagCase{"Enemy", "Enemy", true},
                                           TagCase{"HeroDamagePos", "HeroDamagePos", false},
                                           TagCase{"Hero", "Hero", false},
                                           TagCase{"Untagged", "Untagged", false}),
                         [](const auto& info) { return std::string(info.param.name); });

// A second receiver sits on the touched area itself, below the one on the hero. It takes the 20
// and ends the climb; if the hit went further, one explosion would count twice.
TEST_F(ExplosionTest, TheNearestAnswerTakesTheHitAndNoOtherAbove) {
    GameObject* hero = Hero({0, -1});
    GameObject* pick = hero->transform.GetChild(0)->gameObject;
    auto* onPick = pick->AddComponent<BigHitDouble>();
    scene().Instantiate(Blast(), {0, -1});
    Frames(5);
    EXPECT_EQ(onPick->hits, std::vector<int>{20});
    EXPECT_TRUE(Hits(hero).empty());
}

// The wall has a tag that can be hurt but nothing that receives a hit. This is an ordinary case
// and must not write to the log.
TEST_F(ExplosionTest, AVictimWithoutDamageIsLeftAlone) {
    GameObject* wall = scene().CreateObject("wall");
    wall->tag = "Enemy";
    wall->transform.SetPosition({0, -1});
    // Without gravity the wall stays inside the blast while the frames run.
    wall->AddComponent<Rigidbody2D>()->SetGravityScale(0);
    wall->AddComponent<BoxCollider2D>();
    scene().Instantiate(Blast(), {0, -1});
    const std::string log = CaptureLog([&] { Frames(5); });
    EXPECT_EQ(LineCount(log), 0) << log;
}

}  // namespace
