/*
 * Checks that registered templates build complete objects in a bare engine, with no systems added,
 * no scene loaded and no frame run. One test drives the hero's Animator through its states by
 * name, and the other instantiates the tips and the enemy bar and inspects their children. Both
 * register their templates before building from them.
 */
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

TEST(HeroTemplateTest, EverySkillStateIsTaggedSkillAndTheHeroStatesExist) {
    RegisterHeroTemplates();
    Engine engine;
    GameObject* hero = PlaceHero(engine.scene(), HeroPaths::kStart, {});
    ASSERT_NE(hero, nullptr);
    auto* animator = hero->GetComponent<Animator>();
    // The state is read back right after Play, with no frame between, so these checks hold only
    // while Play switches layer 0 at once.
    for (const char* state : {"skill1", "skill2", "skill3"}) {
        animator->Play(state);
        EXPECT_EQ(animator->GetCurrentAnimatorStateInfo(0).tag, "skill") << state;
    }
    // These states are matched by name, not by tag, so renaming one in the hero's animator has to
    // be repeated here.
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
        // Looks at direct children only; EXPECT lets the loop go on, so one run reports each piece
        // without a rectangle.
        for (const Transform* child : go->transform.children())
            EXPECT_NE(RectTransform::Of(child->gameObject), nullptr)
                << path << "/" << child->gameObject->name;
    }
}

}  // namespace
