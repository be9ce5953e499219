/*
 * Loads whole battle scenes from bag, drug and skill files written beforehand, and checks the bag
 * and its quick slots: picking up, drinking, dragging, saving and reading damaged records. Save
 * comes first in the tests, because Battle reads the files while the scene loads; after that,
 * cells are looked up by path. One range of ids covers both grids, so a helper needs just the id
 * to reach a bag cell or a quick slot. The bag goes back to its file when the scene is cleared, so
 * a test that reads the saved file has to clear the scene first.
 */
#include <gtest/gtest.h>

#include <array>
#include <string>
#include <vector>

#include "campaign/battle/GameManager2D.h"
#include "campaign/battle/ItemManager.h"
#include "campaign/hero/HeroDate.h"
#include "campaign/menus/Knapsack.h"
#include "campaign/menus/PackGrid.h"
#include "campaign/menus/PackItem.h"
#include "campaign/menus/PackWindow.h"
#include "campaign/menus/SkillManager2D.h"
#include "engine/joystick/VirtualJoystick.h"
#include "engine/ui/Text.h"
#include "tests/campaign/menus/ProgressionSceneSupport.h"

namespace {

// Prefixes that a cell's id completes: id 1 gives Canvas/Knapsack/panel/PackWindow/grid1.
const std::string kBagCells = "Canvas/Knapsack/panel/PackWindow/grid";
const std::string kSlots = "Canvas/ShortCut/grid";

// A bag file: cells 0 to 11, each given as {childId, count}; unlisted cells are empty.
std::string Cells(const std::vector<std::array<int, 3>>& cells) {
    std::string xml;
    for (int id = 0; id < 12; ++id) {
        int childId = 0, count = 0;
        // The scan goes on after a match, so the later of two entries with one id wins, and ids
        // above 11 are never written. Repeated or foreign cells therefore need XML written by
        // hand.
        for (const auto& c : cells)
            if (c[0] == id) childId = c[1], count = c[2];
        xml += "<grid id=\"" + std::to_string(id) + "\" childId=\"" + std::to_string(childId) +
               "\" count=\"" + std::to_string(count) + "\" />";
    }
    return xml;
}

class PackWindowTest : public ProgressionScene {
protected:
    PackGrid* Cell(int id) {
        // The inner parentheses matter: the id has to be appended to whichever prefix was chosen,
        // not just to the second one.
        return Find<PackGrid>((id < PackGrid::kFirstShortCutId ? kBagCells : kSlots) + std::to_string(id));
    }
    PackItem* Item(int id) {
        PackGrid* cell = Cell(id);
        // Null means a missing cell as well as a cell whose stack is gone.
        return cell ? cell->Item() : nullptr;
    }
    HeroDate* Hero() const { return GameManager2D::currentHeroDate.Get(); }
    // Lifts the stack of cell `from` with a long press and drops it on `target` (nullptr: nothing).
    void DragOnto(int from, GameObject* target) {
        PackItem* item = Item(from);
        // A fatal assertion leaves this helper only; the calling test carries on with its next
        // line.
        ASSERT_NE(item, nullptr);
        item->OnPointerDown(pointer);
        // One frame more than the tap test holds its press, which ends after exactly kLiftFrames
        // and still counts as a drink.
        Frames(PackItem::kLiftFrames + 1);
        item->OnBeginDrag(pointer);
        // The target has to be in the event data before the release, since the two calls that
        // follow receive it from there.
        pointer.pointerCurrentRaycast.gameObject = target;
        item->OnPointerUp(pointer);
        item->OnEndDrag(pointer);
        Frames(40);
    }
};

// Cells are tried in order of id, and an empty one is as good as a matching one: 3002 goes into
// empty cell 1 although cell 3 already holds that potion.
TEST_F(PackWindowTest, APickUpFillsTheFirstEmptyOrMatchingBagCellUpTo99) {
    Save("KnapsackInfo", Cells({{0, 3001, 97}, {3, 3002, 1}}));
    Battle(1);
    PackWindow* bag = PackWindow::share.Get();
    ASSERT_NE(bag, nullptr);
    bag->PickItem(3002, 1);
    EXPECT_EQ(Cell(1)->childId, 3002) << "an empty cell before the matching one takes a new stack";
    EXPECT_EQ(Cell(1)->itemCount, 1);
    EXPECT_EQ(Cell(3)->itemCount, 1);
    bag->PickItem(3001, 5);
    EXPECT_EQ(Cell(0)->itemCount, 99) << "97 and 5 stop at 99";
    ASSERT_NE(Item(1), nullptr);
    EXPECT_EQ(Item(1)->type, "mp");
}

// The item appears at the hero's own position, so he need not walk to it; the second of frames
// leaves time for the pick-up. Item 2 arrives in the bag as potion 3003.
TEST_F(PackWindowTest, APotionPickedUpInBattleLandsInTheBag) {
    Save("KnapsackInfo", Cells({}));
    Battle(1);
    GameObject* hero = engine.scene().FindWithTag("Hero");
    ASSERT_NE(hero, nullptr);
    ItemManager::share->SpwanItem(hero->transform.position(), 2);
    Frames(60);
    EXPECT_EQ(Cell(0)->childId, 3003) << Saved("KnapsackInfo");
    EXPECT_EQ(Cell(0)->itemCount, 1);
}

TEST_F(PackWindowTest, ATapDrinksOneAndTheLastTakesItsPictureAndNumber) {
    Save("KnapsackInfo", Cells({{8, 3001, 1}}));
    Battle(1);
    HeroDate* hero = Hero();
    // Low enough for the whole effect to show: 100 + 50 = 150.
    hero->_hp = 100;
    PackItem* item = Item(8);
    ASSERT_NE(item, nullptr);
    // A press held for the lift's frames and let go without moving still drinks.
    item->OnPointerDown(pointer);
    Frames(PackItem::kLiftFrames);
    // Unlike DragOnto, no begin or end of a drag is sent, which is what makes this a tap despite
    // the long hold.
    item->OnPointerUp(pointer);
    Frames(1);
    EXPECT_EQ(hero->_hp, 150) << "potion 3001 restores 50";
    EXPECT_TRUE(Cell(8)->isNull);
    EXPECT_EQ(Item(8), nullptr);
    EXPECT_FALSE(Cell(8)->text_number->gameObject->activeSelf()) << "the number is hidden";
    EXPECT_EQ(Time::timeScale, 1) << "a quick slot is drunk from in battle";
}

// The three drags build on one another, so their order counts. The first leaves 4 + 3 = 7 in cell
// 9 and empties cell 0, the second puts 3002 into cell 1, and the third picks up that very stack.
TEST_F(PackWindowTest, DragsMergeSwapOrGoBackAndTheStickWorksAgain) {
    Save("KnapsackInfo",
         Cells({{0, 3001, 3}, {1, 3003, 2}, {8, 3002, 1}, {9, 3001, 4}, {10, 3004, 1}, {11, 3006, 1}}));
    Battle(1);
    // Switched off by hand, so that finding it enabled later proves that the end of a drag
    // switches it on.
    GameManager2D::share->myJoystick->SetEnabled(false);
    // Same potion on a quick slot: the counts merge and the dragged picture goes.
    DragOnto(0, Item(9)->gameObject);
    EXPECT_EQ(Cell(9)->itemCount, 7);
    EXPECT_TRUE(Cell(0)->isNull);
    EXPECT_TRUE(GameManager2D::share->myJoystick->enabled());
    // Another potion: the two cells trade stacks.
    DragOnto(1, Item(8)->gameObject);
    EXPECT_EQ(Cell(8)->childId, 3003);
    EXPECT_EQ(Cell(8)->itemCount, 2);
    EXPECT_EQ(Cell(1)->childId, 3002);
    EXPECT_EQ(Cell(1)->itemCount, 1);
    // Empty ground with every slot holding other potions: back to its cell.
    DragOnto(1, nullptr);
    // Slots 8 to 11 now hold 3003, 3001, 3004 and 3006, so 3002 finds neither an empty slot nor
    // one of its own kind.
    EXPECT_EQ(Cell(1)->childId, 3002);
    EXPECT_EQ(Cell(1)->itemCount, 1);
    ASSERT_NE(Item(1), nullptr);
    EXPECT_EQ(Knapsack::share->isShow, false) << "a drag closes the bag";
}

TEST_F(PackWindowTest, TheBagIsSavedWhenTheBattleEndsButNotAfterTheTutorial) {
    Save("KnapsackInfo", Cells({{0, 3001, 3}}));
    Battle(1);
    PackWindow::share->PickItem(3005, 2);
    // Clearing destroys the scene's components, and the bag is written in the course of it.
    engine.scene().Clear();
    std::string bag = Saved("KnapsackInfo");
    EXPECT_NE(bag.find("<grid id=\"1\" childId=\"3005\" count=\"2\""), std::string::npos) << bag;

    Save(
        "MapInfo",
        "<Info levelId=\"0\" time=\"60\" mapId=\"0\" music=\"0\" course=\"1\" combo=\"0\" passTime=\"0\" />");
    Battle(0);
    // Guards the premise: outside the tutorial the next clearing would save the nine potions, and
    // the comparison below would mean nothing.
    ASSERT_TRUE(GameManager2D::share->isCourse);
    PackWindow::share->PickItem(3006, 9);
    engine.scene().Clear();
    // The whole text is compared, so even a rewritten count would show.
    EXPECT_EQ(Saved("KnapsackInfo"), bag) << "the tutorial's potions are for practice";
}

TEST_F(PackWindowTest, ADamagedBagDropsOnlyItsBadEntriesWithOneLineEach) {
    // Cells in their usual order, as a hand-edited file keeps them.
    Save("KnapsackInfo",
         "<grid id=\"0\" childId=\"3001\" count=\"3\" />"
         "<grid id=\"1\" childId=\"4711\" count=\"2\" />"  // no such potion
         "<grid id=\"2\" childId=\"0\" count=\"0\" />"
         "<grid id=\"3\" childId=\"0\" count=\"0\" />"
         "<grid id=\"4\" childId=\"0\" count=\"0\" />"
         "<grid id=\"5\" childId=\"3002\" count=\"-4\" />"      // below zero
         "<grid id=\"6\" childId=\"3002\" count=\"100000\" />"  // absurdly large
         "<grid id=\"7\" childId=\"3004\" count=\"lots\" />"    // not a number
         "<grid id=\"8\" childId=\"3002\" count=\"2\" />"
         "<grid id=\"40\" childId=\"3002\" count=\"1\" />"   // no such cell
         "<grid id=\"0\" childId=\"3004\" count=\"5\" />");  // a cell twice
    // Bad records are reported while the battle loads, so the capture has to enclose the loading
    // itself.
    const std::string log = CaptureLog([&] { Battle(1); });
    EXPECT_EQ(Cell(0)->childId, 3001);
    EXPECT_EQ(Cell(0)->itemCount, 3) << "the first record of a cell counts";
    EXPECT_EQ(Cell(8)->itemCount, 2);
    // A bad number takes the default file's value, which leaves these cells empty.
    for (int id : {1, 5, 6, 7}) EXPECT_TRUE(Cell(id)->isNull) << "cell " << id;
    // Three records are looked for by what is wrong with them: an unknown potion, an unknown cell,
    // and cell 0 listed again.
    for (const char* why : {"4711", "40", "a second time"})
        EXPECT_NE(log.find(why), std::string::npos) << why << " in:\n" << log;
}

// Both lists follow one rule: the first record of an id stays and a later one is dropped. The
// sound skill 2002 after the repeated 2001 must still be read, so a bad entry does not end the
// reading.
TEST_F(PackWindowTest, ADamagedCatalogueOrSkillListDropsOnlyItsBadEntries) {
    Save("DrugInfo",
         "<drug id=\"3001\" name=\"a\" LS=\"0\" spriteName=\"3001\" type=\"hp\" value=\"50\" BM=\"20\" />"
         "<drug id=\"3001\" name=\"b\" LS=\"0\" spriteName=\"3001\" type=\"mp\" value=\"9\" BM=\"20\" />"
         "<drug id=\"3002\" name=\"c\" LS=\"0\" spriteName=\"3002\" type=\"xp\" value=\"30\" BM=\"20\" />");
    Save("SkillInfo",
         "<skill id=\"2001\" BS=\"1\" LS=\"1\" name=\"one\" CMV=\"20\" CT=\"3\" BM=\"0\" />"
         "<skill id=\"2001\" BS=\"0\" LS=\"0\" name=\"again\" CMV=\"90\" CT=\"9\" BM=\"9\" />"
         "<skill id=\"2002\" BS=\"0\" LS=\"0\" name=\"two\" CMV=\"30\" CT=\"6\" BM=\"150\" />");
    const std::string log = CaptureLog([&] { Battle(1); });
    const PackWindow* bag = PackWindow::share.Get();
    ASSERT_NE(bag->GetDrugInfoById(3001), nullptr);
    EXPECT_EQ(bag->GetDrugInfoById(3001)->type, "hp");
    // A drug of unknown type is dropped whole, and no default entry takes its place, whereas a bad
    // count in the bag falls back to the default file's value.
    EXPECT_EQ(bag->GetDrugInfoById(3002), nullptr) << "an unknown type";
    const SkillInfo2D* skill = SkillManager2D::share->GetSkillInfoById(2001);
    ASSERT_NE(skill, nullptr);
    EXPECT_EQ(skill->name, "one");
    EXPECT_NE(SkillManager2D::share->GetSkillInfoById(2002), nullptr);
    EXPECT_NE(log.find("repeats its id"), std::string::npos) << log;
}

}  // namespace
