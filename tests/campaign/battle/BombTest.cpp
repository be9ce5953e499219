/*
 * Tests a bomb's layer, its explosion and its sound. Each bomb comes out of the item manager's
 * random spawn, with the bomb template as the sole candidate, so it is set up the way a drop in
 * the battle is. Breaking it should leave an object named "explosion" at its place, play the bang
 * and set isBreak. The blast carries a trigger box, so the damage test needs frames to pass before
 * the hero's hits are read.
 */
#include <gtest/gtest.h>

#include <string>

#include "campaign/battle/Bomb.h"
#include "campaign/battle/Explosion.h"
#include "tests/campaign/battle/PickupsTestSupport.h"

namespace {

class BombTest : public PickupsTest {
protected:
    void SetUp() override {
        PickupsTest::SetUp();
        Battle();
        CaptureLog([&] { Frames(1); });
    }
    // The blast template is copied into the bomb's recipe, while the sound is a pointer to the
    // fixture's clip, so a bomb must not outlive the fixture.
    Template BombTemplate(bool withExplosion = true) {
        AudioClip* boom = &clip;
        const Template blast{"Prefabs/explosion", [](Scene& s) {
                                 GameObject* go = s.CreateObject("explosion");
                                 go->AddComponent<SpriteRenderer>();
                                 auto* box = go->AddComponent<BoxCollider2D>();
                                 box->isTrigger = true;
                                 box->SetSize({2, 2});
                                 go->AddComponent<Explosion>();
                                 return go;
                             }};
        return {"Prefabs/bomb", [=](Scene& s) {
                    GameObject* go = s.CreateObject("bomb");
                    go->AddComponent<SpriteRenderer>();
                    auto* bomb = go->AddComponent<Bomb>();
                    if (withExplosion) bomb->explosion = blast;
                    bomb->sound_bomb = boom;
                    return go;
                }};
    }
    // A spawn may yield nothing, so it is tried up to 64 times. With the items emptied, whatever
    // does appear is a bomb. Null means no try succeeded, so callers assert before using the
    // result.
    Bomb* Drop(Vector2 at, bool withExplosion = true) {
        itemManager->bombs = {BombTemplate(withExplosion)};
        itemManager->items.clear();
        for (int tries = 0; tries < 64; ++tries)
            if (GameObject* go = itemManager->SpawnRandomItem(at, true)) return go->GetComponent<Bomb>();
        return nullptr;
    }
    static GameObject* Blast() { return GameObject::Find("explosion"); }
};

struct LayerCase {
    const char* name;
    float y;
    const char* layer;
};
class BombLayer : public BombTest, public ::testing::WithParamInterface<LayerCase> {};

// No frame runs between the spawn and the check, so the layer has to be set while the bomb is
// being made.
TEST_P(BombLayer, ChosenByItsHeightWhenItAppears) {
    Bomb* bomb = Drop({2, GetParam().y});
    ASSERT_NE(bomb, nullptr);
    EXPECT_EQ(bomb->_spriteRenderer->sortingLayerName(), GetParam().layer);
}

// The line lies at -0.9 and belongs to the near side: -0.9 gives ForeGround, while -0.89 already
// gives BackGround.
INSTANTIATE_TEST_SUITE_P(Bomb, BombLayer,
                         ::testing::Values(LayerCase{"Far", -0.5f, "BackGround"},
                                           LayerCase{"JustAboveTheLine", -0.89f, "BackGround"},
                                           LayerCase{"OnTheLine", -0.9f, "ForeGround"},
                                           LayerCase{"Near", -1.8f, "ForeGround"}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(BombTest, GoingOffMakesAnExplosionWhereItStandsOnTheBombsLayer) {
    Bomb* bomb = Drop({2, -0.5f});
    ASSERT_NE(bomb, nullptr);
    bomb->_spriteRenderer->SetSortingLayerName("ForeGround");  // drawn near although it stands far
    bomb->gameObject->SendMessage("Breake");
    GameObject* blast = Blast();
    ASSERT_NE(blast, nullptr);
    EXPECT_EQ(blast->transform.position(), (Vector2{2, -0.5f}));
    EXPECT_FLOAT_EQ(blast->transform.rotation(), 0);
    EXPECT_EQ(blast->GetComponent<SpriteRenderer>()->sortingLayerName(), "ForeGround");
    EXPECT_TRUE(bomb->isBreak);
    EXPECT_TRUE(sounds->isPlaying()) << "the bang plays through the battle's sound source";
}

TEST_F(BombTest, ItsExplosionHurtsTheHeroStandingBeside) {
    GameObject* hero = Hero({2.5f, -1.2f});
    Bomb* bomb = Drop({2, -1.2f});
    ASSERT_NE(bomb, nullptr);
    Frames(2);
    bomb->Breake();
    Frames(3);
    // Comparing the whole list catches a miss as well as a blast that hits again on a later frame.
    // The hero stands 0.5 to the side, within the box's reach of 1.
    EXPECT_EQ(Hits(hero), std::vector<int>{20});
}

TEST_F(BombTest, WithoutAnExplosionTemplateItStillBangsAndSaysSo) {
    Bomb* bomb = Drop({2, -1});
    ASSERT_NE(bomb, nullptr);
    // Cleared on the placed bomb, since Drop has already made it from a complete template.
    bomb->explosion = {};
    const std::string log = CaptureLog([&] { bomb->Breake(); });
    EXPECT_EQ(LineCount(log), 1) << log;
    EXPECT_EQ(Blast(), nullptr);
    EXPECT_TRUE(sounds->isPlaying());
    EXPECT_TRUE(bomb->isBreak);
}

}  // namespace
