#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <regex>
#include <string>
#include <vector>

#include "tests/e2e/BrawlProcess.h"
#include "tests/e2e/ProbeText.h"

// The hero's progression played in the real program: the tutorial of level 0 step by step, the
// potion bag and its quick slots in a battle, and coins spent on attributes and skills, each
// checked in the probes and in the saved files.
namespace {

namespace fs = std::filesystem;

BrawlRun Battle(int level, const std::string& script, const fs::path& data, const std::string& extra = "") {
    return RunBrawlProgram("--headless --seed 1 --mode campaign --level " + std::to_string(level) +
                               " --data-dir " + data.string() + " " + extra,
                           script);
}

fs::path FreshData(const std::string& name) {
    const fs::path dir =
        fs::temp_directory_path() / ("brawl-progress-data-" + std::to_string(::getpid()) + name);
    fs::remove_all(dir);
    return dir;
}

double Number(const std::string& text, const std::string& key) {
    std::smatch m;
    if (!std::regex_search(text, m, std::regex("\"" + key + "\":(-?[0-9.e+-]+)"))) return -1;
    return std::stod(m[1]);
}

// The attribute `name` of the element `tag` whose `key` is `value` in a saved file; "" if none.
std::string Attribute(const std::string& xml, const std::string& tag, const std::string& key, int value,
                      const std::string& name) {
    std::smatch row;
    if (!std::regex_search(
            xml, row, std::regex("<" + tag + "[^>]*\\b" + key + "=\"" + std::to_string(value) + "\"[^>]*>")))
        return "";
    std::smatch m;
    const std::string element = row[0];
    if (!std::regex_search(element, m, std::regex("\\b" + name + "=\"([^\"]*)\""))) return "";
    return m[1];
}

// Window points of the default 1280 x 720 headless screen.
// The stick's resting place, bag cells 0 and 1, quick slots 9 and 10.
constexpr const char* kStick = "200 540";
constexpr const char* kCell0 = "445 342";
constexpr const char* kCell1 = "575 342";
constexpr const char* kSlot9 = "585 658";
constexpr const char* kSlot10 = "695 658";

// Holds the stack at window point `from` until it lifts, then drags it down to `to`; a probe looks
// on while it is carried.
std::string Drag(double at, const std::string& from, const std::string& to) {
    auto t = [at](double dt) { return "at " + std::to_string(at + dt) + " "; };
    return t(0) + "pointer down " + from + "\n" + t(0.3) + "pointer move 560 420\n" + t(0.4) +
           "pointer move 600 520\n" + t(0.5) + "pointer move " + to + "\n" + t(0.6) + "probe\n" + t(0.7) +
           "pointer up " + to + "\n";
}

TEST(Progression, ANewPlayerPlaysTheTutorialStepByStepAndTheFightBegins) {
    const fs::path data = FreshData("tutorial");
    // Each line does what one tip asks; the probe after it shows the next tip.
    const std::string script =
        std::string("at 0.5 probe\n") + "at 1.0 pointer down " + kStick +
        "\nat 1.1 pointer move 240 540\nat 1.2 pointer move 280 540\n"
        "at 1.6 pointer up 280 540\nat 1.8 probe\n"
        "at 2.0 click Canvas/HeroControl/btn_attack\nat 2.8 probe\n"
        "at 3.0 key press U\nat 3.8 probe\n"
        "at 4.0 click Canvas/UI/btn_Shop\nat 4.6 probe\n"
        "at 4.7 click Canvas/Knapsack/panel/tab_shop\n"
        "at 5.0 click Canvas/Knapsack/panel/ShopWindow/rows/skill2002/btn_buy\n"
        "at 5.5 click Canvas/Dialogue/btn_ok\nat 5.9 probe\n"
        "at 6.0 click Canvas/Knapsack/panel/tab_skill\nat 6.4 probe\n"
        "at 6.5 click Canvas/Knapsack/panel/SkillWindow/rows/skill2002/btn_load\nat 6.9 probe\n"
        "at 7.0 click Canvas/Knapsack/panel/tab_attr\nat 7.4 probe\n"
        "at 7.5 click Canvas/Knapsack/panel/AttrWindow/btn_addHP\nat 7.9 probe\n"
        "at 8.0 click Canvas/Knapsack/panel/AttrWindow/btn_ok\nat 8.4 probe\n"
        "at 8.5 click Canvas/Knapsack/panel/tab_pack\nat 8.9 probe\n" +
        Drag(9.0, kCell0, kSlot10) + "at 10.0 probe\n" +
        "at 10.5 click Canvas/ShortCut/grid10\nat 10.9 probe\n"
        "at 11.0 click Canvas/UI/btn_Shop\nat 11.5 click Canvas/Knapsack/panel/btn_close\n"
        "at 12.0 probe\nat 12.1 quit\n";
    const BrawlRun r = Battle(0, script, data);
    ASSERT_EQ(r.exitCode, 0) << r.log;
    ASSERT_EQ(r.probes.size(), 16u) << r.log;
    // Probe i shows tip i: the steps were done in their order, each one moving the tutorial on; the
    // last tip says how the tutorial ends.
    for (int i = 0; i < 15; ++i) {
        EXPECT_EQ(Number(ProbeText::Part(r.probes[i], "CourseWindow"), "step"), i)
            << "after step " << i - 1 << ": " << r.probes[i];
        EXPECT_NE(r.probes[i].find("\"isGame\":false"), std::string::npos) << "no fight during the tutorial";
    }
    EXPECT_EQ(ProbeText::Part(r.probes[15], "CourseWindow"), "") << "closing the bag ends the tutorial";
    EXPECT_NE(ProbeText::Part(r.probes[15], "Mei"), "") << "and the level's challenger comes";
    EXPECT_NE(r.probes[15].find("\"isGame\":false"), std::string::npos)
        << "the fight waits until she has left";
    // The lesson's purchases were real: skill 2002 (150 coins) and one point of HP (50 coins).
    EXPECT_EQ(Number(ProbeText::Part(r.probes[15], "GameManager"), "myMoney"), 0);
    EXPECT_EQ(Number(ProbeText::Part(r.probes[11], "grid10"), "count"), 0)
        << "nothing in the slot before the drag";
    EXPECT_EQ(Number(ProbeText::Part(r.probes[13], "grid10"), "count"), 3) << "the dragged stack of three";
    EXPECT_EQ(Number(ProbeText::Part(r.probes[14], "grid10"), "count"), 2) << "one drunk";

    const std::string maps = ProbeText::FileText(data / "MapInfo.xml");
    EXPECT_EQ(maps.find("course=\"1\""), std::string::npos) << "no level offers the tutorial again: " << maps;
    const std::string skills = ProbeText::FileText(data / "SkillInfo.xml");
    EXPECT_EQ(Attribute(skills, "skill", "id", 2002, "BS"), "1");
    EXPECT_EQ(Attribute(skills, "skill", "id", 2002, "LS"), "1");
    const std::string hero = ProbeText::FileText(data / "HeroInfo.xml");
    EXPECT_EQ(Attribute(hero, "Info", "CHM", 50, "hp"), "241");
    EXPECT_EQ(Attribute(hero, "Info", "CHM", 50, "money"), "0");

    // The fight that follows: the bot wins level 0 and level 1 opens.
    const BrawlRun fight = Battle(0, "at 170 probe\nat 170 quit\n", data, "--autoplay-fights");
    ASSERT_EQ(fight.exitCode, 0) << fight.log;
    ASSERT_EQ(fight.probes.size(), 1u) << fight.log;
    EXPECT_EQ(Number(ProbeText::Part(fight.probes[0], "GameManager"), "gameState"), 1) << fight.probes[0];
    EXPECT_EQ(Attribute(ProbeText::FileText(data / "levelLock.xml"), "Info", "id", 1, "lock"), "1");
    const BrawlRun select = RunBrawlProgram(
        "--headless --mode campaign --scene 1 --data-dir " + data.string(), "at 0.5 probe\nat 0.5 quit\n");
    ASSERT_EQ(select.probes.size(), 1u) << select.log;
    const std::vector<std::string> levels =
        ProbeText::Items(ProbeText::Part(ProbeText::Part(select.probes[0], "Levels"), "levels"));
    ASSERT_GE(levels.size(), 2u) << select.probes[0];
    EXPECT_EQ(ProbeText::Value(levels[1], "open"), "true") << "the level select shows level 1 open";
}

TEST(Progression, APotionDraggedToAQuickSlotIsDrunkInBattleAndTheBagIsKept) {
    const fs::path data = FreshData("bag");
    // Skill U spends 20 mana. The two mana potions of cell 1 join the one in slot 9; one of the
    // three is drunk and gives 30 back.
    const std::string script =
        std::string("at 0.5 key press U\nat 2.0 probe\n") +
        "at 2.1 click Canvas/UI/btn_Shop\nat 2.5 click Canvas/Knapsack/panel/tab_pack\n" +
        Drag(2.8, kCell1, kSlot9) + "at 4.0 probe\n" +
        "at 4.2 click Canvas/ShortCut/grid9\nat 4.6 probe\nat 4.7 quit\n";
    const BrawlRun r = Battle(1, script, data);
    ASSERT_EQ(r.exitCode, 0) << r.log;
    ASSERT_EQ(r.probes.size(), 4u) << r.log;
    const double spent = Number(ProbeText::Part(r.probes[0], "Hero"), "mp");
    ASSERT_LT(spent, 100) << r.probes[0];
    EXPECT_EQ(Number(ProbeText::Part(r.probes[2], "grid9"), "childId"), 3002) << r.probes[2];
    EXPECT_EQ(Number(ProbeText::Part(r.probes[2], "grid9"), "count"), 3) << "the stacks merged";
    EXPECT_EQ(Number(ProbeText::Part(r.probes[2], "grid1"), "count"), 0) << "the stack left its bag cell";
    EXPECT_EQ(Number(ProbeText::Part(r.probes[3], "Hero"), "mp"), std::min(spent + 30, 100.0))
        << "the record's value";
    EXPECT_EQ(Number(ProbeText::Part(r.probes[3], "grid9"), "count"), 2);

    const std::string bag = ProbeText::FileText(data / "KnapsackInfo.xml");
    EXPECT_EQ(Attribute(bag, "grid", "id", 9, "childId"), "3002") << bag;
    EXPECT_EQ(Attribute(bag, "grid", "id", 9, "count"), "2");
    EXPECT_EQ(Attribute(bag, "grid", "id", 1, "count"), "0");
    const BrawlRun again = Battle(1, "at 0.5 probe\nat 0.5 quit\n", data);
    ASSERT_EQ(again.probes.size(), 1u) << again.log;
    EXPECT_EQ(Number(ProbeText::Part(again.probes[0], "grid9"), "count"), 2)
        << "a restart shows the same bag";
    EXPECT_EQ(Number(ProbeText::Part(again.probes[0], "grid0"), "count"), 3);
}

TEST(Progression, CoinsBuyAnAttributePointAndASkillAndTooFewCoinsBuyNothing) {
    const fs::path data = FreshData("shop");
    const std::string script =
        "at 0.5 click Canvas/UI/btn_Shop\nat 0.9 click Canvas/Knapsack/panel/tab_attr\n"
        "at 1.2 click Canvas/Knapsack/panel/AttrWindow/btn_addHP\n"
        "at 1.5 click Canvas/Knapsack/panel/AttrWindow/btn_ok\n"
        "at 1.8 click Canvas/Knapsack/panel/tab_shop\n"
        "at 2.1 click Canvas/Knapsack/panel/ShopWindow/rows/skill2003/btn_buy\nat 2.4 probe\n"
        "at 2.5 click Canvas/Dialogue/btn_ok\n"
        "at 2.8 click Canvas/Knapsack/panel/ShopWindow/rows/skill2002/btn_buy\nat 3.1 probe\nat 3.2 quit\n";
    const BrawlRun r = Battle(1, script, data);
    ASSERT_EQ(r.exitCode, 0) << r.log;
    ASSERT_EQ(r.probes.size(), 2u) << r.log;
    // 200 coins: a point of HP costs 50; skill 2003 at 600 is out of reach, 2002 at 150 just fits.
    EXPECT_NE(ProbeText::Part(r.probes[0], "Dialogue").find("Coins Shortage!"), std::string::npos)
        << r.probes[0];
    EXPECT_EQ(Number(ProbeText::Part(r.probes[0], "GameManager"), "myMoney"), 150)
        << "the refused skill cost nothing";
    EXPECT_EQ(Number(ProbeText::Part(r.probes[0], "Hero"), "fullHp"), 241);
    EXPECT_NE(ProbeText::Part(r.probes[1], "Dialogue").find("Puchase Successful!"), std::string::npos)
        << r.probes[1];
    EXPECT_EQ(Number(ProbeText::Part(r.probes[1], "GameManager"), "myMoney"), 0);

    const std::string hero = ProbeText::FileText(data / "HeroInfo.xml");
    EXPECT_EQ(Attribute(hero, "Info", "CHM", 50, "hp"), "241");
    EXPECT_EQ(Attribute(hero, "Info", "CHM", 50, "money"), "0");
    EXPECT_EQ(Attribute(ProbeText::FileText(data / "SkillInfo.xml"), "skill", "id", 2002, "BS"), "1");
    const BrawlRun again =
        Battle(1,
               "at 0.5 click Canvas/UI/btn_Shop\nat 0.9 click Canvas/Knapsack/panel/tab_skill\n"
               "at 1.2 probe\nat 1.2 quit\n",
               data);
    ASSERT_EQ(again.probes.size(), 1u) << again.log;
    EXPECT_NE(ProbeText::Part(again.probes[0], "skill2002").find("\"loaded\""), std::string::npos)
        << "the skill page lists it after a restart: " << again.probes[0];
    EXPECT_EQ(Number(ProbeText::Part(again.probes[0], "GameManager"), "myMoney"), 0);
}

// A new player owns the first skill alone: the keys of the other two cast nothing until the shop
// sells the skill and the skill page loads it onto its button.
TEST(Progression, OnlyABoughtAndLoadedSkillCanBeCast) {
    const fs::path data = FreshData("owned");
    const std::string bag = "Canvas/Knapsack/panel/";
    const std::string script =
        "at 0.5 key press I\nat 0.7 key press O\nat 1.2 probe\n"
        "at 1.3 key press U\nat 1.8 probe\n"
        "at 2.0 click Canvas/UI/btn_Shop\nat 2.4 click " +
        bag +
        "tab_shop\n"
        "at 2.7 click " +
        bag +
        "ShopWindow/rows/skill2002/btn_buy\nat 3.0 click Canvas/Dialogue/btn_ok\n"
        "at 3.3 click " +
        bag + "tab_skill\nat 3.6 click " + bag +
        "SkillWindow/rows/skill2002/btn_load\n"
        "at 3.9 click " +
        bag + "btn_close\nat 4.4 probe\nat 4.5 key press I\nat 5.0 probe\nat 5.1 quit\n";
    const BrawlRun r = Battle(1, script, data);
    ASSERT_EQ(r.exitCode, 0) << r.log;
    ASSERT_EQ(r.probes.size(), 4u) << r.log;
    auto mana = [&r](size_t i) { return Number(ProbeText::Part(r.probes[i], "Hero"), "mp"); };
    EXPECT_EQ(mana(0), 100) << "skills 2002 and 2003 are not bought: " << r.probes[0];
    EXPECT_EQ(ProbeText::Value(ProbeText::Part(r.probes[0], "ShortCut2"), "isEmpty"), "true");
    EXPECT_EQ(ProbeText::Value(ProbeText::Part(r.probes[0], "ShortCut3"), "isEmpty"), "true");
    EXPECT_EQ(mana(1), 80) << "the first skill is owned and costs 20";
    EXPECT_EQ(ProbeText::Value(ProbeText::Part(r.probes[2], "ShortCut2"), "isEmpty"), "false") << r.probes[2];
    EXPECT_EQ(mana(3), mana(2) - 30) << "bought and loaded, the second skill casts: " << r.probes[3];
}

}  // namespace
