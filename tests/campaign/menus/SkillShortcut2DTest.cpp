/*
 * Checks the skill buttons: what they take from a skill record, when a press is granted, how the
 * mask shrinks, and how the skill manager keeps its records. Button builds a fresh button and runs
 * one frame, so it has loaded before a test presses it. OnClick returns whether the press was
 * granted. The mask's fill runs from 1 to 0 during a cool-down but also stands at 1 when mana is
 * short, so isOn is what tells the two apart.
 */
#include <gtest/gtest.h>

#include "engine/render/Sprite.h"
#include "engine/resources/FileUtil.h"
#include "tests/campaign/menus/SkillShortcutTestSupport.h"

namespace {

TEST_F(SkillShortcutTest, LoadTakesTheRecordsCostCoolDownAndIcon) {
    SkillShortcut2D* loaded = Button(2002);
    EXPECT_FALSE(loaded->isEmpty);
    EXPECT_FLOAT_EQ(loaded->CdRate, 5);
    EXPECT_FLOAT_EQ(loaded->costMp, 30);
    EXPECT_EQ(loaded->skillIcon->sprite->texture, "button/2002");
    EXPECT_FLOAT_EQ(Mask(loaded), 0);

    // Record 2003 exists with a cool-down of 10, so the 0 below shows that the empty flag kept it
    // from being taken.
    SkillShortcut2D* empty = Button(2003, true);
    EXPECT_TRUE(empty->isEmpty);
    EXPECT_FLOAT_EQ(empty->CdRate, 0);
    EXPECT_EQ(empty->skillIcon->sprite->texture, "button/null");
}

TEST_F(SkillShortcutTest, APressIsRefusedWhenEmptyCoolingDownWithoutManaOrWithoutControl) {
    struct Case {
        const char* what;
        bool empty, coolingDown, canControll;
        float mp;
        bool granted;
        float mask;  // after the press
        bool isOn;
    } cases[] = {
        {"ready", false, false, true, 30, true, 1, true},
        {"no skill loaded", true, false, true, 100, false, 0, false},
        {"cooling down", false, true, true, 100, false, 1, true},
        {"20 MP for a skill of 30: full mask, no cool-down", false, false, true, 20, false, 1, false},
        {"knocked down", false, false, false, 100, false, 0, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        SkillShortcut2D* button = Button(2002, c.empty);
        // The first press needs control and enough mana, so it comes before the row's own values
        // are set and relies on the end of the previous round restoring both.
        if (c.coolingDown) {
            ASSERT_TRUE(button->OnClick());
        }
        date->_mp = c.mp;
        move->canControll = c.canControll;
        EXPECT_EQ(button->OnClick(), c.granted);
        // No frame runs after the press, so a cool-down that has started still shows the full 1.
        EXPECT_FLOAT_EQ(Mask(button), c.mask);
        EXPECT_EQ(button->isOn, c.isOn);
        move->canControll = true;
        date->_mp = 100;
    }
}

TEST_F(SkillShortcutTest, TheCoolDownMaskShrinksOverTheCoolDownThenTheButtonIsReady) {
    SkillShortcut2D* button = Button(2002);  // 5 s
    ASSERT_TRUE(button->OnClick());
    EXPECT_FLOAT_EQ(Mask(button), 1);
    Seconds(2.5f);
    // Half of 5 s is left; the tolerance of 0.02 amounts to 0.1 s, or six frames.
    EXPECT_NEAR(Mask(button), 0.5f, 0.02f);
    EXPECT_FALSE(button->OnClick()) << "still cooling down";
    // 2.5 + 2.6 = 5.1 s, just past the end of the cool-down.
    Seconds(2.6f);
    EXPECT_FALSE(button->isOn);
    EXPECT_FLOAT_EQ(Mask(button), 0) << "enough mana: uncovered";
    EXPECT_TRUE(button->OnClick());
}

TEST_F(SkillShortcutTest, AtTheEndOfTheCoolDownAHeroShortOfManaKeepsTheFullMask) {
    SkillShortcut2D* button = Button(2001);  // 3 s, 20 MP
    ASSERT_TRUE(button->OnClick());
    // Lowered after the press, so the press itself is granted and the shortage is met when the
    // cool-down ends.
    date->_mp = 10;
    Seconds(3.1f);
    EXPECT_FALSE(button->isOn);
    EXPECT_FLOAT_EQ(Mask(button), 1);
    date->_mp = 20;
    // The mana field was written directly; Refresh makes the button compare it with the cost
    // again.
    button->Refresh();
    EXPECT_FLOAT_EQ(Mask(button), 0) << "exactly the cost is enough";
}

TEST_F(SkillShortcutTest, UnloadingEmptiesTheButtonAndRefusesEveryPress) {
    SkillShortcut2D* button = Button(2001);
    button->UnLoad();
    EXPECT_EQ(button->skillIcon->sprite->texture, "button/null");
    EXPECT_FALSE(button->OnClick());
}

// The fixture's list ends at 2003. The button is asked to load 2004, logs one line and sets itself
// back to empty.
TEST_F(SkillShortcutTest, ASkillWithoutARecordStaysEmpty) {
    SkillShortcut2D* button = nullptr;
    const std::string log = CaptureLog([&] { button = Button(2004); });
    EXPECT_EQ(LineCount(log), 1) << log;
    EXPECT_TRUE(button->isEmpty);
    EXPECT_FALSE(button->OnClick());
}

TEST_F(SkillShortcutTest, TheHotKeyStartsTheCoolDown) {
    SkillShortcut2D* button = Button(2001);
    button->hotKey = KeyCode::U;
    Input::QueueKey(KeyCode::U, true);
    // The queued key takes effect at the start of this frame, so the button sees it in the same
    // one.
    Frames(1);
    EXPECT_TRUE(button->isOn);
}

TEST_F(SkillShortcutTest, RecordsReadOnceAndStatesWrittenToTheFileOnly) {
    SkillManager2D* skills = SkillManager2D::share.Get();
    ASSERT_NE(skills->GetSkillInfoById(2003), nullptr);
    EXPECT_EQ(skills->GetSkillInfoById(2003)->CMV, 45);
    EXPECT_EQ(skills->GetSkillInfoById(9999), nullptr);

    skills->SetSkillBuyState(2003, true);
    skills->SetSKillLockState(2003, true);
    // The setters change the file but not the dictionary in memory, which follows when
    // InitSKillDict reads the file again.
    EXPECT_EQ(skills->GetSkillInfoById(2003)->BS, 0) << "the records stay as read";
    const std::string saved = FileUtil::Read(SaveFile("SkillInfo")).value_or("");
    EXPECT_NE(saved.find(R"(id="2003" BS="1" LS="1")"), std::string::npos) << saved;
    skills->InitSKillDict();
    EXPECT_EQ(skills->GetSkillInfoById(2003)->BS, 1);
    EXPECT_EQ(skills->GetSkillInfoById(2003)->LS, 1);
}

}  // namespace
