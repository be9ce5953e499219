/*
 * Checks how the skill hub turns a skill id into one of its three buttons, and how loading,
 * unloading and the mana check reach them.
 */
#include <gtest/gtest.h>

#include "campaign/hero/HeroControl2D.h"
#include "tests/campaign/menus/SkillShortcutTestSupport.h"

namespace {

class HeroControl2DTest : public SkillShortcutTest {
protected:
    void SetUp() override {
        SkillShortcutTest::SetUp();
        hub = engine.scene().CreateObject("HeroControl")->AddComponent<HeroControl2D>();
        for (int i = 0; i < 3; ++i) {
            // The second argument makes the third button, id 2003, start without a skill.
            buttons[i] = Button(2001 + i, i == 2);
            hub->skillShortcuts[i] = buttons[i];
        }
    }
    HeroControl2D* hub = nullptr;
    SkillShortcut2D* buttons[3] = {};
};

TEST_F(HeroControl2DTest, UseSkillAsksTheButtonOfTheSkillAndButtonZeroForAnyOtherId) {
    struct Case {
        int id;
        int button;
    } cases[] = {{2001, 0}, {2002, 1}, {2004, 0}, {0, 0}, {1999, 0}};
    // Ids 2001 and 2002 go to their own slots, while 2004, 0 and 1999 fall back to slot 0.
    // Clearing isOn before each case shows which button was asked this time.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.id);
        for (SkillShortcut2D* b : buttons) b->isOn = false;
        EXPECT_TRUE(hub->UseSkill(c.id));
        for (int i = 0; i < 3; ++i) EXPECT_EQ(buttons[i]->isOn, i == c.button) << "button " << i;
    }
    EXPECT_FALSE(hub->UseSkill(2003)) << "button 2 holds no skill";
}

TEST_F(HeroControl2DTest, LoadAndUnloadReachTheButtonsCarryingTheSkill) {
    hub->SetLoadSkillToShortCut(2003);
    EXPECT_FALSE(buttons[2]->isEmpty);
    EXPECT_TRUE(hub->UseSkill(2003));
    // Only the button with this id is emptied.
    hub->SetUnLoadSkillToShortCut(2001);
    EXPECT_TRUE(buttons[0]->isEmpty);
    EXPECT_FALSE(buttons[1]->isEmpty);
}

TEST_F(HeroControl2DTest, RefreshCoversTheButtonsTheHeroCannotPay) {
    date->_mp = 25;  // pays 2001 (20), not 2002 (30)
    hub->RefreshSkillButton();
    EXPECT_FLOAT_EQ(Mask(buttons[0]), 0);
    EXPECT_FLOAT_EQ(Mask(buttons[1]), 1);
}

}  // namespace
