/*
 * Checks the boss health bar: which portrait and name an id brings, that a spawn record reaches
 * the bar through the boss, that the bar moves in when the boss wakes, and which input it ignores.
 */
#include <gtest/gtest.h>

#include <set>
#include <string>

#include "campaign/enemies/mBossBar.h"
#include "engine/tween/Tweener.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "tests/campaign/enemies/BossTestSupport.h"

namespace {

// Every campaign boss shows its own portrait and its own name; no two share either.
TEST_F(BossTest, EveryBossShowsItsOwnPortraitAndName) {
    std::set<std::string> portraits;
    std::set<std::string> names;
    for (const int32_t id : {2001, 2002, 2003, 2004}) {
        SCOPED_TRACE(id);
        bar->InitInfo(id);
        ASSERT_NE(bar->_icon->sprite, nullptr);
        EXPECT_FALSE(bar->_name->text.empty());
        portraits.insert(bar->_icon->sprite->texture);
        names.insert(bar->_name->text);
    }
    EXPECT_EQ(portraits.size(), 4u);
    EXPECT_EQ(names.size(), 4u);
}

TEST_F(BossTest, ABossRecordShowsItsPortraitAndName) {
    EnemyBoss* boss = MakeBoss();
    boss->SetEnemyInfo(EnemySpawnData{2003, 900, 20, 2, 300, 3, -1});
    EXPECT_EQ(bar->_icon->sprite->texture, "UI/boss/boss_2003");
    EXPECT_EQ(bar->_name->text, "Tarvik");
    EXPECT_EQ(boss->mStartHP, 900);
}

TEST_F(BossTest, TheBarComesOnScreenWhenTheBossWakes) {
    const Vector2 waiting = bar->transform->localPosition();
    MakeBoss();
    // One second is enough for the slide to finish, so the tween must have stopped as well.
    Frames(60);
    EXPECT_LT(bar->transform->localPosition().y, waiting.y);
    EXPECT_FALSE(bar->tweenBoss->IsPlaying());
}

TEST_F(BossTest, AnUnknownBossOrNoFullHealthLeavesTheBarAsItIs) {
    bar->InitInfo(2002);
    // 2005 has no entry, so the name set for 2002 stays. With the portraits emptied, even the
    // known id 2001 changes nothing.
    bar->InitInfo(2005);
    EXPECT_EQ(bar->_name->text, "Mestra");
    bar->bossFaces.clear();
    bar->InitInfo(2001);
    EXPECT_EQ(bar->_name->text, "Mestra");
    bar->SetValue(1000, 400);
    // A full health of 0 gives no usable ratio, so the call is ignored and the fill stays at 400 /
    // 1000 = 0.4.
    bar->SetValue(0, 10);
    EXPECT_FLOAT_EQ(bar->hp1->fillAmount, 0.4f);
}

}  // namespace
