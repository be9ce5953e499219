#include <gtest/gtest.h>

#include <string>

#include "campaign/battle/CheckOrder.h"
#include "campaign/battle/GameManager2D.h"
#include "campaign/hero/HeroAttack.h"
#include "campaign/hero/HeroDamage.h"
#include "campaign/hero/HeroDate.h"
#include "campaign/hero/HeroMove.h"
#include "engine/anim/Animator.h"
#include "engine/core/Engine.h"
#include "engine/core/Scene.h"
#include "engine/physics/BoxCollider2D.h"
#include "engine/physics/Rigidbody2D.h"
#include "engine/resources/Resources.h"
#include "engine/ui/RectTransform.h"
#include "foundation/MyShadow.h"
#include "foundation/Tags.h"
#include "scenes/Layers.h"
#include "scenes/campaign/BattleTemplates.h"
#include "scenes/campaign/EnemyTemplates.h"
#include "scenes/campaign/HeroTemplate.h"

namespace {

TEST(HeroTemplateTest, TheHeroCarriesItsBodyChildrenAndComponents) {
    DefineGameLayers();
    RegisterHeroTemplates();
    Engine engine;
    GameObject* hero = PlaceHero(engine.scene(), HeroPaths::kStart, {});
    ASSERT_NE(hero, nullptr);
    EXPECT_EQ(hero->tag, Tags::Hero);
    const Rigidbody2D* body = hero->GetComponent<Rigidbody2D>();
    ASSERT_NE(body, nullptr);
    EXPECT_EQ(body->gravityScale(), 0);
    EXPECT_NE(hero->GetComponent<BoxCollider2D>(), nullptr);
    EXPECT_NE(hero->GetComponent<CheckOrder>(), nullptr);
    EXPECT_NE(hero->GetComponent<HeroDate>(), nullptr);
    EXPECT_NE(hero->GetComponent<HeroDamage>(), nullptr);

    const Transform* pick = hero->transform.Find("HeroPick");
    ASSERT_NE(pick, nullptr);
    EXPECT_EQ(pick->gameObject->tag, Tags::HeroPick);
    const BoxCollider2D* reach = pick->gameObject->GetComponent<BoxCollider2D>();
    ASSERT_NE(reach, nullptr);
    EXPECT_TRUE(reach->isTrigger);
    const HeroMove* move = hero->GetComponent<HeroMove>();
    ASSERT_NE(move, nullptr);
    EXPECT_TRUE(move->myshadow) << "the child \"shadow\" carries MyShadow";
    EXPECT_EQ(move->_rigidbody2D.Get(), body);

    const HeroAttack* attack = hero->GetComponent<HeroAttack>();
    ASSERT_NE(attack, nullptr);
    EXPECT_EQ(attack->hitPos, hero->transform.Find("hitPos"));
    EXPECT_EQ(GameManager2D::currentHeroAttack.Get(), attack);

    const Animator* animator = hero->GetComponent<Animator>();
    ASSERT_NE(animator, nullptr);
    ASSERT_NE(animator->controller(), nullptr) << "resources/Anim/hero.xml loads";
    EXPECT_EQ(animator->GetCurrentAnimatorStateInfo(0).name, "idle");
}

TEST(HeroTemplateTest, EverySkillStateIsTaggedSkillAndTheHeroStatesExist) {
    RegisterHeroTemplates();
    Engine engine;
    GameObject* hero = PlaceHero(engine.scene(), HeroPaths::kStart, {});
    ASSERT_NE(hero, nullptr);
    auto* animator = hero->GetComponent<Animator>();
    for (const char* state : {"skill1", "skill2", "skill3"}) {
        animator->Play(state);
        EXPECT_EQ(animator->GetCurrentAnimatorStateInfo(0).tag, "skill") << state;
    }
    for (const char* state :
         {"idle", "Run", "atk0", "atk1", "atk2", "hurt", "bigDamage", "fall", "lie", "getUp", "dead"}) {
        animator->Play(state);
        EXPECT_EQ(animator->GetCurrentAnimatorStateInfo(0).name, state);
    }
}

// Tips and enemy bars are built inside a build, where a UI graphic's rectangle must already be on
// its object: the graphic does not add one itself.
TEST(BattleTemplatesTest, EveryUiPieceOfATipOrABarHasItsRectangle) {
    RegisterBattleTemplates();
    RegisterEnemyTemplates();
    Engine engine;
    for (const char* path :
         {"Prefabs/tips", "Prefabs/tips_hero", "Prefabs/tips_image", "Prefabs/Enemy/enemyBar"}) {
        const Template* recipe = Resources::LoadTemplate(path);
        ASSERT_NE(recipe, nullptr) << path;
        GameObject* go = engine.scene().Instantiate(*recipe);
        ASSERT_NE(go, nullptr) << path;
        for (const Transform* child : go->transform.children())
            EXPECT_NE(RectTransform::Of(child->gameObject), nullptr)
                << path << "/" << child->gameObject->name;
    }
}

}  // namespace
