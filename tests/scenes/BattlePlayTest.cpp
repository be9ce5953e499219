#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <vector>

#include "campaign/battle/BarFollow.h"
#include "campaign/battle/Bomb.h"
#include "campaign/battle/Casks.h"
#include "campaign/battle/Drug.h"
#include "campaign/battle/ItemManager.h"
#include "campaign/battle/Map.h"
#include "campaign/enemies/Enemy.h"
#include "campaign/hero/HeroAttack.h"
#include "campaign/hero/HeroMove.h"
#include "engine/physics/Rigidbody2D.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/ui/Image.h"
#include "tests/scenes/RealBattle.h"

// The battle scene as the player gets it, played by calling what the player's blows call.
namespace {

template <class T>
std::vector<T*> All(Scene& scene) {
    std::vector<T*> out;
    // The pool keeps switched-off copies in reserve; only what is out in the battle counts.
    for (Component* c : scene.components())
        if (auto* t = dynamic_cast<T*>(c); t && t->gameObject->activeInHierarchy()) out.push_back(t);
    return out;
}

TEST_F(RealBattle, EveryCaskBreaksOnItsOwnLaneAndDropsThere) {
    Load(1);
    const std::vector<Casks*> casks = All<Casks>(scene());
    ASSERT_EQ(casks.size(), 2u);
    std::vector<Vector2> places;
    for (Casks* cask : casks) {
        places.push_back(cask->transform->position());
        cask->Breake();
    }
    Seconds(0.2f);
    for (size_t i = 0; i < casks.size(); ++i)
        EXPECT_FLOAT_EQ(casks[i]->transform->position().y, places[i].y) << "cask " << i << " breaking";
    Seconds(0.5f);
    EXPECT_TRUE(All<Casks>(scene()).empty());
    std::vector<float> drops;
    for (const Drug* potion : All<Drug>(scene())) drops.push_back(potion->transform->position().y);
    for (const Bomb* bomb : All<Bomb>(scene())) drops.push_back(bomb->transform->position().y);
    ASSERT_EQ(drops.size(), 2u);
    for (float y : drops) EXPECT_TRUE(y == places[0].y || y == places[1].y) << "a drop at y " << y;
}

TEST_F(RealBattle, TheHeroStartsFacingRightAsDrawnAndItsFirstLungeGoesAhead) {
    Load(1);
    const HeroMove* move = GameManager2D::currentHeroMove.Get();
    ASSERT_NE(move, nullptr);
    EXPECT_TRUE(move->isRight);
    EXPECT_GT(move->transform->localScale().x, 0) << "drawn facing right";
    HeroAttack* attack = GameManager2D::currentHeroAttack.Get();
    ASSERT_NE(attack, nullptr);
    attack->Event_Atk1_0();
    EXPECT_GT(move->_rigidbody2D->velocity().x, 0);
}

TEST_F(RealBattle, EveryEnemyBossesIncludedCarriesAHealthBarThatFollowsItsHitPoints) {
    Load(2);
    Seconds(0.5f);  // every enemy of the level is placed by now
    GameObject* placed = Find("Enemys");
    ASSERT_NE(placed, nullptr);
    std::vector<Enemy*> enemies;
    for (Transform* child : placed->transform.children())
        if (auto* e = child->gameObject->GetComponent<Enemy>()) enemies.push_back(e);
    ASSERT_EQ(enemies.size(), 7u);
    for (Enemy* enemy : enemies) {
        SCOPED_TRACE(enemy->enemyId);
        enemy->gameObject->SetActive(true);
        Frames(1);
        ASSERT_TRUE(enemy->myBar);
        ASSERT_TRUE(enemy->myBar->mBar) << "its bar is made";
        enemy->CostHP(enemy->mStartHP / 2);
        EXPECT_NEAR(enemy->myBar->mBar->fillAmount, 0.5f, 0.01f);
    }
}

// A coin lies behind a whole cask on the hero's lane: the bot breaks the cask (or walks round it)
// and fetches the coin, at every frame rate.
TEST_F(RealBattle, TheBotFetchesACoinBehindACaskInItsWay) {
    for (const float dt : {1.0f / 30, 1.0f / 60, 1.0f / 120}) {
        SCOPED_TRACE(1 / dt);
        GameSetting::autoPlay = true;
        // No coins: the bot has nothing to buy in the shop, and the coin it fetches is all it gets.
        std::filesystem::create_directories(data);
        std::ofstream(data / "HeroInfo.xml")
            << "<?xml version=\"1.0\" encoding=\"utf-8\"?>\n<Infos>\n"
               "  <Info hp=\"240\" mp=\"100\" atk=\"16\" def=\"8\" CHM=\"50\" "
               "CMM=\"50\" CAM=\"80\" CDM=\"100\" money=\"0\" />\n</Infos>\n";
        Load(1);
        Seconds(0.2f, dt);  // every enemy is placed; they wait far off, out of the way
        for (Transform* enemy : Find("Enemys")->transform.children()) enemy->SetPosition({20, -1});
        Casks* cask = nullptr;
        for (Casks* c : All<Casks>(scene()))
            if (!cask || c->transform->position().x < cask->transform->position().x) cask = c;
        ASSERT_NE(cask, nullptr);
        const Vector2 lane = cask->transform->position();
        GameObject* hero = Find("Hero");
        ASSERT_NE(hero, nullptr);
        hero->transform.SetPosition({lane.x - 1.5f, lane.y});
        ItemManager::share->SpawnCoin({lane.x + 1, lane.y}, 7);
        GameManager2D* battle = GameManager2D::share.Get();
        const int32_t money = battle->myMoney;
        Seconds(6, dt);
        EXPECT_EQ(battle->myMoney, money + 7) << "the coin is fetched";
        engine.scene().Clear();
    }
}

}  // namespace

namespace {

// A night level's moon is in its sky, hung once on the camera behind the tiles and tinted with
// them; a day level's tiles carry their own sky.
TEST_F(RealBattle, ANightLevelHasOneSkyOnTheCameraBehindItsTiles) {
    for (const int level : {1, 8}) {
        SCOPED_TRACE(level);
        Load(level);
        GameObject* camera = Find("Main Camera");
        ASSERT_NE(camera, nullptr);
        std::vector<SpriteRenderer*> skies;
        for (Transform* child : camera->transform.children())
            if (child->gameObject->name == "Sky")
                skies.push_back(child->gameObject->GetComponent<SpriteRenderer>());
        if (level == 1) {
            EXPECT_TRUE(skies.empty());
            continue;
        }
        ASSERT_EQ(skies.size(), 1u);
        ASSERT_NE(skies[0], nullptr);
        for (Transform* tile : Find("Map")->transform.children()) {
            const auto* renderer = tile->gameObject->GetComponent<SpriteRenderer>();
            ASSERT_NE(renderer, nullptr);
            EXPECT_EQ(renderer->sortingLayerName(), skies[0]->sortingLayerName());
            EXPECT_LT(skies[0]->sortingOrder, renderer->sortingOrder);
        }
        Map::share()->SetBgColor(Color::Black(), 1);
        EXPECT_EQ(skies[0]->color, Color::Black());
        Seconds(1.1f);
        EXPECT_EQ(skies[0]->color, Color::White());
    }
}

}  // namespace
