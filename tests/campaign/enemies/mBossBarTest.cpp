#include <gtest/gtest.h>

#include "campaign/enemies/mBossBar.h"
#include "engine/tween/Tweener.h"
#include "engine/ui/Image.h"
#include "tests/campaign/enemies/BossTestSupport.h"

namespace {

struct PortraitCase {
    int enemyId;
    int portrait;
};

TEST_F(BossTest, PortraitsById) {
    const PortraitCase cases[] = {{2001, 0}, {2002, 1}, {2003, 1}, {2004, 1}, {2005, 0}, {3001, 0}};
    for (const PortraitCase c : cases) {
        SCOPED_TRACE(c.enemyId);
        bar->InitInfo(c.enemyId);
        EXPECT_EQ(bar->_icon->sprite, bar->bossSprite[static_cast<size_t>(c.portrait)]);
    }
}

TEST_F(BossTest, ABossRecordShowsItsPortrait) {
    EnemyBoss* boss = MakeBoss();
    boss->SetEnemyInfo(EnemySpawnData{2003, 900, 20, 2, 300, 3, -1});
    EXPECT_EQ(bar->_icon->sprite, bar->bossSprite[1]);
    EXPECT_EQ(boss->mStartHP, 900);
}

TEST_F(BossTest, TheBarComesOnScreenWhenTheBossWakes) {
    const Vector2 waiting = bar->transform->localPosition();
    MakeBoss();
    Frames(60);
    EXPECT_LT(bar->transform->localPosition().y, waiting.y);
    EXPECT_FALSE(bar->tweenBoss->IsPlaying());
}

TEST_F(BossTest, ABarWithoutPortraitsOrFullHealthStaysAsItIs) {
    bar->bossSprite.clear();
    bar->InitInfo(2002);
    EXPECT_EQ(bar->_icon->sprite, nullptr);
    bar->SetValue(1000, 400);
    bar->SetValue(0, 10);
    EXPECT_FLOAT_EQ(bar->hp1->fillAmount, 0.4f);
}

}  // namespace
