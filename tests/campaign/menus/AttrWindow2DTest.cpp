/*
 * Plays the upgrade menus of a battle: buying attribute points, buying skills and loading them
 * onto the skill buttons. A test saves its profile first and then calls
 * ProgressionScene::Battle(), since the scene takes its numbers from the save. It then calls the
 * click handlers directly and compares up to three places: the live objects, the texts on screen
 * and the saved files. Coins leave the manager's balance at each click on a plus button, but
 * attributes reach the hero and the file only through OkClick().
 */
#include <gtest/gtest.h>

#include <string>

#include "campaign/battle/Dialogue.h"
#include "campaign/battle/GameManager2D.h"
#include "campaign/hero/HeroControl2D.h"
#include "campaign/hero/HeroDate.h"
#include "campaign/menus/AttrWindow2D.h"
#include "campaign/menus/ShopItem2D.h"
#include "campaign/menus/SkillItem2D.h"
#include "campaign/menus/SkillShortcut2D.h"
#include "engine/render/Sprite.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "foundation/SaveMoment.h"
#include "tests/campaign/menus/ProgressionSceneSupport.h"

namespace {

// Prefixes of scene paths: the skill's id is appended, as in rows/skill2002.
const std::string kShop = "Canvas/Knapsack/panel/ShopWindow/rows/skill";
const std::string kSkills = "Canvas/Knapsack/panel/SkillWindow/rows/skill";

class UpgradeTest : public ProgressionScene {
protected:
    // A profile with `def` defence and `money` coins; every point costs 100.
    void Profile(const std::string& def, int money) {
        // The other attributes are fixed, so later sums can count on a full hp of 240.
        Save("HeroInfo", "<Info hp=\"240\" mp=\"100\" atk=\"16\" def=\"" + def +
                             "\" CHM=\"100\" CMM=\"100\" CAM=\"100\" CDM=\"100\" money=\"" +
                             std::to_string(money) + "\" />");
    }
    AttrWindow2D* Window() const { return AttrWindow2D::share.Get(); }
    // Hides the base class's Battle(int), which is why the tests write ProgressionScene::Battle(1)
    // in full.
    GameManager2D* Battle() const { return GameManager2D::share.Get(); }
    // Gives an empty text while there is no dialogue or label, so a comparison fails instead of
    // reading through null.
    std::string Message() const {
        const Dialogue* box = Dialogue::share.Get();
        return box && box->tips ? box->tips->text : "";
    }
};

TEST_F(UpgradeTest, DefenceStopsAt50WithItsMessageAndCostsNothingThen) {
    Profile("49", 500);
    ProgressionScene::Battle(1);
    Window()->AddDefClick();
    // Ends the press that AddDefClick() began; while it lasts, further points are bought as frames
    // pass.
    Window()->ExitBtn();
    EXPECT_EQ(Window()->defPoint, 1);
    // Defence is now 49 + 1 = 50, so this press is refused and the balance stays at 500 - 100 =
    // 400.
    Window()->AddDefClick();
    EXPECT_EQ(Message(), "DEF Points Max");
    EXPECT_EQ(Window()->defPoint, 1);
    EXPECT_EQ(Battle()->myMoney, 400);
}

TEST_F(UpgradeTest, CancelGivesThePendingCoinsBack) {
    Profile("8", 500);
    ProgressionScene::Battle(1);
    // No frame runs between the clicks, so each buys exactly one point: 500 - 3 * 100 = 200.
    for (int i = 0; i < 3; ++i) Window()->AddHPClick();
    Window()->ExitBtn();
    EXPECT_EQ(Battle()->myMoney, 200);
    EXPECT_EQ(Window()->addHp->text, "+3");
    Window()->CancelClick();
    EXPECT_EQ(Battle()->myMoney, 500);
    EXPECT_EQ(Window()->addHp->text, "0");
    EXPECT_EQ(Window()->hpPoint, 0);
}

TEST_F(UpgradeTest, HoldingPlusBuysAPointEvery20FramesUntilTheCoinsRunOut) {
    Profile("8", 300);
    ProgressionScene::Battle(1);
    // The press buys one point at once and the next two repeats one each, which uses up 3 * 100
    // coins. The repeat after that finds no coins and brings the message.
    Window()->AddMPClick();
    Frames(2 * AttrWindow2D::kRepeatFrames);
    EXPECT_EQ(Window()->mpPoint, 3);
    EXPECT_EQ(Battle()->myMoney, 0);
    Frames(AttrWindow2D::kRepeatFrames);
    EXPECT_EQ(Window()->mpPoint, 3);
    EXPECT_EQ(Message(), "Coins Shortage!");
    Window()->ExitBtn();
}

TEST_F(UpgradeTest, OkRaisesTheFullValuesAtOnceAndSavesThemWithTheCoinsTheyCost) {
    Profile("8", 200);
    ProgressionScene::Battle(1);
    HeroDate* hero = GameManager2D::currentHeroDate.Get();
    // Below the full 240, so that raising the full value can be told apart from healing.
    hero->_hp = 100;
    Window()->AddHPClick();
    Window()->AddHPClick();
    Window()->ExitBtn();
    EXPECT_EQ(Battle()->myMoney, 0) << "a balance equal to the price buys";
    // Two pending points at one hp each turn 240 into 242.
    Window()->OkClick();
    EXPECT_EQ(hero->startHp, 242);
    EXPECT_EQ(hero->_hp, 100) << "the current value stays";
    const std::string saved = Saved("HeroInfo");
    EXPECT_NE(saved.find("hp=\"242\""), std::string::npos) << saved;
    EXPECT_NE(saved.find("money=\"0\""), std::string::npos) << saved;
}

TEST_F(UpgradeTest, ANegativeAttributeShowsAndCountsAsZero) {
    Profile("8", 0);
    ProgressionScene::Battle(1);
    // The file's numbers are kept in range when read; a record changed in play is clamped here.
    Window()->info->atk = -5;
    // The clamp is written back into the record as well as shown, so later sums and saves don't
    // see the negative value.
    Window()->SetAttr(Window()->info);
    EXPECT_EQ(Window()->_atk->text, "0");
    EXPECT_EQ(Window()->info->atk, 0);
}

// A skill button holds a skill only once the player owns it and has it loaded; a press of an
// empty button casts nothing. A new player owns the first skill alone.
TEST_F(UpgradeTest, TheSkillButtonsHoldOnlyOwnedLoadedSkills) {
    auto skill = [](int id, int bought, int loaded) {
        return "<skill id=\"" + std::to_string(id) + "\" BS=\"" + std::to_string(bought) + "\" LS=\"" +
               std::to_string(loaded) + "\" name=\"s\" CMV=\"20\" CT=\"3\" BM=\"100\" />";
    };
    // held[i] belongs to button ShortCut(i + 1) and skill 2001 + i.
    struct Case {
        const char* what;
        std::string skills;  // empty: the default file
        bool held[3];
    } cases[] = {
        {"a new player", "", {true, false, false}},
        {"the first unloaded, the second loaded but never bought, the third bought and loaded",
         skill(2001, 1, 0) + skill(2002, 0, 1) + skill(2003, 1, 1),
         {false, false, true}},
    };
    // The new player has to come first: that case relies on no SkillInfo having been saved, and
    // the second case leaves one behind.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        if (!c.skills.empty()) Save("SkillInfo", c.skills);
        ProgressionScene::Battle(1);
        HeroControl2D* hub = HeroControl2D::share.Get();
        ASSERT_NE(hub, nullptr);
        for (int i = 0; i < 3; ++i) {
            SCOPED_TRACE(i);
            const SkillShortcut2D* button =
                Find<SkillShortcut2D>("Canvas/HeroControl/ShortCut" + std::to_string(i + 1));
            ASSERT_NE(button, nullptr);
            EXPECT_EQ(button->isEmpty, !c.held[i]);
            // An empty button shows the null picture, a filled one the picture named after its
            // skill id.
            EXPECT_EQ(button->skillIcon->sprite->texture,
                      c.held[i] ? "button/" + std::to_string(2001 + i) : "button/null");
            EXPECT_EQ(hub->UseSkill(2001 + i), c.held[i]) << "only a held skill may be cast";
        }
    }
}

TEST_F(UpgradeTest, ASkillBoughtWithExactlyItsPriceIsSavedLoadableAndListed) {
    // 150 is the exact price of skill 2002: the purchase leaves 0, and one coin less is refused in
    // the last test.
    Profile("8", 150);
    ProgressionScene::Battle(1);
    ShopItem2D* row = Find<ShopItem2D>(kShop + "2002");
    ASSERT_NE(row, nullptr);
    row->OnBuyClick();
    EXPECT_EQ(Message(), "Puchase Successful!");
    EXPECT_EQ(Battle()->myMoney, 0);
    EXPECT_NE(Saved("SkillInfo").find("id=\"2002\" BS=\"1\""), std::string::npos) << Saved("SkillInfo");
    EXPECT_NE(Saved("HeroInfo").find("money=\"0\""), std::string::npos);
    // The balance is 0 by now, yet the message is about ownership, so that check comes before the
    // one on coins.
    row->OnBuyClick();
    EXPECT_EQ(Message(), "This item have been puchased");

    SkillItem2D* skill = Find<SkillItem2D>(kSkills + "2002");
    ASSERT_NE(skill, nullptr) << "a bought skill gets its row at once";
    SkillShortcut2D* button = Find<SkillShortcut2D>("Canvas/HeroControl/ShortCut2");
    ASSERT_NE(button, nullptr);
    // isLocking is true while the skill is loaded, and OnLockClick() flips it. The condition gives
    // a loaded start whichever state the purchase left.
    if (!skill->isLocking) skill->OnLockClick();
    EXPECT_FALSE(button->isEmpty);
    skill->OnLockClick();
    EXPECT_TRUE(button->isEmpty) << "unloading empties the button";
    // A press on the emptied button reports that nothing was cast.
    EXPECT_FALSE(button->OnClick());
    // Unloading clears only LS; BS stays 1, so the skill is still owned.
    EXPECT_NE(Saved("SkillInfo").find("id=\"2002\" BS=\"1\" LS=\"0\""), std::string::npos);
}

// A purchase is one save moment: inside a moment that never commits, neither the skill nor the
// coins it cost lands.
TEST_F(UpgradeTest, AnInterruptedPurchaseLandsNeitherTheSkillNorTheCoins) {
    Profile("8", 300);
    ProgressionScene::Battle(1);
    // Whole file texts are kept, so that a change to any attribute would show.
    const std::string skills = Saved("SkillInfo"), hero = Saved("HeroInfo");
    {
        // Leaving the block without a commit drops the writes made inside it. The purchase saves
        // within this outer moment, so finishing its own part isn't enough to land them.
        SaveMoment interrupted;
        Find<ShopItem2D>(kShop + "2002")->OnBuyClick();
    }
    EXPECT_EQ(Saved("SkillInfo"), skills);
    EXPECT_EQ(Saved("HeroInfo"), hero);
}

TEST_F(UpgradeTest, TooFewCoinsBuyNoSkill) {
    Profile("8", 149);
    ProgressionScene::Battle(1);
    Find<ShopItem2D>(kShop + "2002")->OnBuyClick();
    EXPECT_EQ(Message(), "Coins Shortage!");
    // A refusal changes nothing: the coins stay and no row appears in the skill window.
    EXPECT_EQ(Battle()->myMoney, 149);
    EXPECT_EQ(Find<SkillItem2D>(kSkills + "2002"), nullptr);
}

}  // namespace
