/*
 * Drives the real program through timed scripts and judges it by what it leaves behind. Each case
 * picks an empty data folder, may put a hero stats file in it, and builds a script whose probe
 * lines print the game's state as text. When the run has ended, the probes come back in script
 * order, and small text helpers cut out an object and then a number. The saved level list in the
 * same folder shows which levels a win has opened. Probes are read by index, so the exit code and,
 * where indices are used, the probe count are asserted first.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <regex>
#include <set>
#include <sstream>
#include <string>

#include "tests/e2e/BrawlProcess.h"

// The classic mode in the real program: its level menu on the level list, a level played to a win
// or a loss, the win opening the next level, the bot on the first levels, the bosses' moves and the
// foes' sprite-set viewer.
namespace {

namespace fs = std::filesystem;

// A file that cannot be opened gives an empty string instead of an error, so a level list that was
// never saved reads as "no such level" in Unlock.
std::string Text(const fs::path& file) {
    std::ifstream in(file);
    return std::string(std::istreambuf_iterator<char>(in), {});
}

// The "unlock" of level `id` in the saved level list: 1, 0, or -1 when there is no such level.
int Unlock(const fs::path& data, int id) {
    // The match holds iterators into the searched text, so the list has to be a named string that
    // lives until m[1] is read.
    std::smatch m;
    const std::string list = Text(data / "level_01.xml");
    // The quote after the id keeps level 1 from matching level 10, and [^>]* keeps the search
    // inside one tag, so a level cannot borrow the unlock value of the next one.
    if (!std::regex_search(list, m,
                           std::regex("<level id=\"" + std::to_string(id) + "\"[^>]*unlock=\"([01])\"")))
        return -1;
    return std::stoi(m[1]);
}

// Takes the first number under `key`, so text with several objects should be narrowed with Group
// first. A missing key, or one holding true, false or a string, gives -1e9, which fails the
// comparisons here instead of throwing. The key goes into the pattern as it is and must hold no
// regex characters.
double Number(const std::string& text, const std::string& key) {
    std::smatch m;
    if (!std::regex_search(text, m, std::regex("\"" + key + "\":(-?[0-9.e+-]+)"))) return -1e9;
    return std::stod(m[1]);
}

// The probe's group of values of the object `name`.
std::string Group(const std::string& probe, const std::string& name) {
    // The group ends at the first closing brace, so values after a nested object would be cut off.
    // From "Hero":{"x":2},"y":1 the result is "Hero":{"x":2}. An unknown name gives an empty
    // string, which Number turns into -1e9.
    const size_t at = probe.find("\"" + name + "\":{");
    if (at == std::string::npos) return "";
    return probe.substr(at, probe.find('}', at) - at + 1);
}

// Only names the data folder and does not create it: a test that puts a file there before the run
// must call create_directories. The parent folder stays free for other output such as the menu's
// screenshot.
fs::path Data(const std::string& name) {
    const fs::path dir = FreshTestFolder("classic-" + name);
    return dir / "data";
}

BrawlRun Classic(const std::string& args, const fs::path& data, const std::string& script) {
    return RunBrawlProgram("--headless --mode classic --data-dir " + data.string() + " " + args, script);
}

// One run goes from the menu into a battle and back. The click on the locked level has to leave
// scene 0 in place, the click on level 0 leads to scene 3, and the bot has until second 40 to win
// before the continue button is pressed.
TEST(ClassicMode, TheLevelMenuShowsTheListsLocksAndAWinOpensTheNextLevel) {
    const fs::path data = Data("menu");
    const BrawlRun r = Classic("--seed 1 --autoplay-fights", data,
                               "at 0.5 probe menu\n"
                               "at 0.6 screenshot " +
                                   (data.parent_path() / "menu.png").string() +
                                   "\n"
                                   "at 1 click Canvas/Level1\n"  // locked: nothing happens
                                   "at 1.5 probe still\n"
                                   "at 2 click Canvas/Level0\n"
                                   "at 40 probe battle\n"
                                   "at 41 click Canvas/GameResult/btn_continue\n"
                                   "at 43 probe back\n"
                                   "at 43.1 quit\n");
    // ASSERT ends the test here, so a run that broke off early cannot lead to reading probes that
    // do not exist.
    ASSERT_EQ(r.exitCode, 0) << r.log;
    ASSERT_EQ(r.probes.size(), 4u) << r.log;
    const std::string& menu = r.probes[0];
    EXPECT_NE(menu.find("{\"id\":\"0\",\"unlock\":true,\"interactable\":true}"), std::string::npos) << menu;
    EXPECT_NE(menu.find("{\"id\":\"1\",\"unlock\":false,\"interactable\":false}"), std::string::npos) << menu;
    EXPECT_NE(menu.find("\"pulsing\":\"Level0\""), std::string::npos) << menu;
    EXPECT_EQ(Number(r.probes[1], "scene"), 0) << "a locked level does not start";

    EXPECT_EQ(Number(r.probes[2], "scene"), 3);
    EXPECT_EQ(Number(Group(r.probes[2], "GameManager"), "gameState"), 1) << r.probes[2];
    EXPECT_EQ(Unlock(data, 1), 1) << Text(data / "level_01.xml");
    // Expecting 0 and not merely "not 1" also proves that level 2 is in the list, since a missing
    // level would give -1. One win opens one level.
    EXPECT_EQ(Unlock(data, 2), 0);

    // Back on the menu, the unlocked level can be clicked and the pulsing mark has moved on from
    // Level0 to Level1.
    const std::string& again = r.probes[3];
    EXPECT_NE(again.find("{\"id\":\"1\",\"unlock\":true,\"interactable\":true}"), std::string::npos) << again;
    EXPECT_NE(again.find("\"pulsing\":\"Level1\""), std::string::npos) << again;
}

TEST(ClassicMode, AFallenHeroIsOfferedTheReviveAndTheSecondFallLoses) {
    const fs::path data = Data("lose");
    // Without defence the test key's hit, as large as the hero's health, is a fall.
    fs::create_directories(data);
    // The stream is a temporary, so the file is written and closed at the end of this statement,
    // before the program starts. The hp of 240 is also the health expected after the revive.
    std::ofstream(data / "HeroInfo.xml") << "<?xml version=\"1.0\" encoding=\"utf-8\"?>\n<Infos>\n"
                                            "  <Info hp=\"240\" mp=\"100\" atk=\"16\" def=\"0\" CHM=\"50\" "
                                            "CMM=\"50\" CAM=\"80\" CDM=\"100\" money=\"200\" />\n</Infos>\n";
    // The revive's video is answered by host lines, as the phone would answer it.
    const BrawlRun r = Classic("--level 0 --seed 1 --host none", data,
                               "at 1 probe start\n"
                               "at 1.1 key press R\n"  // a hit as large as the hero's health
                               "at 4 probe fallen\n"
                               "at 4.5 click Canvas/ShowVedioWindow/btn_watch\n"
                               "at 5 host LoadVedioSeccessFromJava true\n"
                               "at 6 host ReliveFromJava true\n"
                               "at 6.5 click Canvas/ShowVedioWindow/btn_relive\n"
                               "at 7 probe revived\n"
                               "at 7.5 key press R\n"
                               "at 14 probe lost\n"
                               "at 14.1 quit\n");
    ASSERT_EQ(r.exitCode, 0) << r.log;
    ASSERT_EQ(r.probes.size(), 4u) << r.log;
    EXPECT_EQ(Number(Group(r.probes[0], "Hero"), "heroState"), 0) << "idle";
    const std::string fallen = Group(r.probes[1], "Hero");
    EXPECT_EQ(Number(fallen, "heroState"), 11) << "DIE: " << fallen;
    EXPECT_NE(fallen.find("\"spear\":true"), std::string::npos) << "it lies beside its spear";
    EXPECT_NE(r.probes[1].find("\"showVedioWindow\":true"), std::string::npos);
    const std::string revived = Group(r.probes[2], "Hero");
    EXPECT_EQ(Number(revived, "heroState"), 0) << revived;
    EXPECT_EQ(Number(revived, "hp"), 240);
    EXPECT_NE(revived.find("\"spear\":false"), std::string::npos);
    EXPECT_EQ(Number(Group(r.probes[3], "GameManager"), "gameState"), 2) << r.probes[3];
    // Both 0 and -1 pass, so the check also holds when the run has saved no level list.
    EXPECT_NE(Unlock(data, 1), 1) << "a loss opens nothing";
}

TEST(ClassicMode, TheStickAndTheAttackButtonDriveTheHero) {
    const fs::path data = Data("touch");
    // The knob rests at (170, 170) of the canvas from its lower left: window pixels (170, 550).
    const BrawlRun r = Classic("--level 0 --seed 1", data,
                               "at 1 pointer down 170 550\n"
                               "at 1.05 pointer move 200 550\n"
                               "at 1.1 pointer move 260 550\n"
                               "at 2 probe dragged\n"
                               "at 2.1 pointer up 260 550\n"
                               "at 2.5 click Canvas/HeroControl/btn_attack\n"
                               "at 2.6 probe attack\n"
                               "at 2.7 quit\n");
    ASSERT_EQ(r.exitCode, 0) << r.log;
    ASSERT_EQ(r.probes.size(), 2u) << r.log;
    // The pointer went from 170 to 260, which is 90 to the right, but the knob stays at 80.
    EXPECT_EQ(Number(Group(r.probes[0], "center"), "knobX"), 80) << "the knob stops at its radius";
    const std::string walking = Group(r.probes[0], "Hero");
    EXPECT_EQ(Number(walking, "heroState"), 1) << "WALK: " << walking;
    EXPECT_GT(Number(walking, "x"), 2);
    // This probe comes 0.1 seconds after the click, so it has to catch the attack while it is
    // still running.
    EXPECT_EQ(Number(Group(r.probes[1], "Hero"), "heroState"), 2) << "Atk";
}

// One bot run: the level counted from 0, as --level takes it, and the random seed.
struct BotCase {
    int level;
    int seed;
};

// Has no state of its own; it only gives the parameterized test its parameter type.
class ClassicBot : public testing::TestWithParam<BotCase> {};

TEST_P(ClassicBot, TheBotWinsTheLevelWithThePlayersKeysAndTheNextLevelOpens) {
    const auto [level, seed] = GetParam();
    // Level and seed both go into the folder name, so no case finds a level list in which another
    // case has already opened the next level.
    const fs::path data = Data("bot" + std::to_string(level) + "-" + std::to_string(seed));
    // The bot gets 150 seconds to win. Probe and quit share that time, so their order in the
    // script matters: the probe must come first. --level enters levels 1 and 2 directly, although
    // a new list has them locked.
    const BrawlRun r =
        Classic("--autoplay-fights --level " + std::to_string(level) + " --seed " + std::to_string(seed),
                data, "at 150 probe\nat 150 quit\n");
    ASSERT_EQ(r.exitCode, 0) << r.log;
    ASSERT_EQ(r.probes.size(), 1u) << r.log;
    EXPECT_EQ(Number(Group(r.probes[0], "GameManager"), "gameState"), 1) << r.probes[0];
    EXPECT_EQ(Unlock(data, level + 1), 1);
}

INSTANTIATE_TEST_SUITE_P(FirstLevels, ClassicBot,
                         testing::Values(BotCase{0, 1}, BotCase{0, 2}, BotCase{0, 3}, BotCase{1, 1},
                                         BotCase{1, 2}, BotCase{1, 3}, BotCase{2, 1}, BotCase{2, 2},
                                         BotCase{2, 3}),
                         [](const auto& info) {
                             // Test names must be unique and made of plain letters and digits, so
                             // {1, 2} becomes Level1Seed2.
                             return "Level" + std::to_string(info.param.level) + "Seed" +
                                    std::to_string(info.param.seed);
                         });

// With a hero strong enough to last, the bot meets each boss, which shows its blow (state 2) and
// its skill (state 4) in the probes.
TEST(ClassicMode, EachBossShowsItsBlowAndItsSkillInProbes) {
    // The trace adds the level to a failure's message. A failed ASSERT leaves the whole test, so
    // the bosses after it are then not tried.
    for (int level : {2, 5, 8, 11}) {
        SCOPED_TRACE(level);
        const fs::path data = Data("boss" + std::to_string(level));
        fs::create_directories(data);
        std::ofstream(data / "HeroInfo.xml")
            << "<?xml version=\"1.0\" encoding=\"utf-8\"?>\n<Infos>\n"
               "  <Info hp=\"20000\" mp=\"100\" atk=\"4\" def=\"8\" CHM=\"50\" CMM=\"50\" CAM=\"80\" "
               "CDM=\"100\" money=\"200\" />\n</Infos>\n";
        std::ostringstream script;
        // Probes every 0.1 seconds from 0.1 to 120, because the moment of a boss's move is not
        // known beforehand. A state that lasts less than 0.1 seconds could fall between two
        // probes.
        for (int i = 1; i <= 1200; ++i) script << "at " << i * 0.1 << " probe\n";
        script << "at 120.1 quit\n";
        const BrawlRun r =
            Classic("--autoplay-fights --seed 1 --level " + std::to_string(level), data, script.str());
        ASSERT_EQ(r.exitCode, 0) << r.log;
        std::set<int> states;
        for (const std::string& probe : r.probes) {
            // Only the boss's object holds bossHP. Going back to the nearest opening brace and on
            // to the next closing one keeps the search in that object, so another foe's state is
            // not taken for the boss's. Probes without a boss are skipped.
            const size_t at = probe.find("\"bossHP\"");
            if (at == std::string::npos) continue;
            const size_t group = probe.rfind('{', at);
            states.insert(
                static_cast<int>(Number(probe.substr(group, probe.find('}', at) - group), "state")));
        }
        // One probe with each state is enough; their order and number do not matter.
        EXPECT_TRUE(states.count(2)) << "its blow";
        EXPECT_TRUE(states.count(4)) << "its skill";
    }
}

TEST(ClassicMode, TheViewerPlaysEachFoesSetsUnderTheKeys) {
    const fs::path data = Data("viewer");
    // The keys are pressed two seconds apart and each is probed 0.1 seconds later, while its set
    // plays. The axis is still held when the walk is probed.
    const BrawlRun r = Classic("--scene 4", data,
                               "at 0.5 probe idle\n"
                               "at 1 key press J\n"
                               "at 1.1 probe attack\n"
                               "at 3 key press K\n"
                               "at 3.1 probe skill\n"
                               "at 5 axis Horizontal -1\n"
                               "at 5.3 probe walk\n"
                               "at 5.4 quit\n");
    ASSERT_EQ(r.exitCode, 0) << r.log;
    ASSERT_EQ(r.probes.size(), 4u) << r.log;
    // In probe order: idle 0, attack 2, skill 3, walk 1. These are the viewer's numbers; a boss in
    // battle shows its skill as state 4.
    const int expected[] = {0, 2, 3, 1};
    for (int i = 0; i < 4; ++i) {
        for (const char* foe : {"Foe1001", "Foe1004", "Foe2001", "Foe2002", "Foe2003", "Foe2004"}) {
            const std::string group = Group(r.probes[i], foe);
            EXPECT_EQ(Number(group, "state"), expected[i]) << foe << " " << group;
        }
    }
}

}  // namespace
