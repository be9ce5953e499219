/*
 * Starts the game program headless with timed script lines, then judges it by its exit code, the
 * probes it printed and the XML files it left behind. Each test builds a data folder through
 * TutorialWon, so that level 1 can be entered at once, and hands it over with --data-dir. The
 * click tests pick probes by label and step down into their nested parts, while the seeded bot
 * tests read the saved files after the run. Three revive tests share Fall, which brings the hero
 * to the offer by 10 s, so their own script lines begin at 10.5 s.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <regex>
#include <sstream>
#include <string>
#include <vector>

#include "tests/e2e/BrawlProcess.h"
#include "tests/e2e/ProbeText.h"

// The campaign's road in the real program: start screen, level select, loading, battle, result
// panel and back, played by script clicks and by the bot, and every answer of the revive's host.
namespace {

namespace fs = std::filesystem;
using ProbeText::Attribute;
using ProbeText::FileText;
using ProbeText::Items;
using ProbeText::Part;
using ProbeText::Value;

// Level ids run from 0 to 11. Loops that start at 1 cover the eleven levels after the tutorial.
constexpr int kLevels = 12;

// A data folder in which the tutorial of level 0 has been won and nothing else: levels 0 and 1
// open, level 0 finished in 15 s of its 60 (an S), no level offers the tutorial any more.
fs::path TutorialWon(const std::string& name) {
    const fs::path data = FreshTestFolder(name);
    // The stream stays open until the function returns; its destructor then flushes it, so the
    // file is complete before a caller starts the program.
    std::ofstream lock(data / "levelLock.xml");
    lock << "<?xml version=\"1.0\" encoding=\"utf-8\"?>\n<Infos>\n";
    // lock="1" means open: ids 0 and 1 get it, ids 2 to 11 get 0.
    for (int i = 0; i < kLevels; ++i)
        lock << "  <Info id=\"" << i << "\" name=\"Level " << i << "\" lock=\"" << (i <= 1 ? 1 : 0)
             << "\" />\n";
    lock << "</Infos>\n";
    // The program's own MapInfo.xml is the starting text, so the records of the other levels keep
    // their default values.
    std::ifstream defaults(fs::path(BRAWL_RESOURCE_DIR) / "xml/MapInfo.xml");
    std::string maps((std::istreambuf_iterator<char>(defaults)), {});
    std::string won = maps;
    // Has to match the default file's attribute order and spacing to the letter. If it doesn't
    // occur, find gives npos and replace throws std::out_of_range, which fails the test before the
    // program starts. Just the first occurrence is changed.
    const std::string first = "course=\"1\" combo=\"0\" passTime=\"0\"";
    won.replace(won.find(first), first.size(), "course=\"0\" combo=\"12\" passTime=\"15\"");
    // The temporary stream is closed at the end of this statement.
    std::ofstream(data / "MapInfo.xml") << won;
    return data;
}

// The probe with `label`; empty when the run printed none.
std::string Labelled(const BrawlRun& run, const std::string& label) {
    // The first match is returned, so labels within one script must differ.
    for (const std::string& p : run.probes)
        if (Value(p, "label") == label) return p;
    return {};
}

// One string for each level button. Callers index the result by level id and therefore check its
// size first.
std::vector<std::string> Levels(const std::string& probe) {
    return Items(Part(Part(probe, "Levels"), "levels"));
}

// The clicks drive the menus and --autoplay-fights leaves the battle to the bot. Loading begins
// after the click at 2 s and the result is probed at 50 s, so loading, fight and the counting up
// of the bonus must fit into 48 s. The four seconds between btn_continue and the last probe leave
// room for the way back.
TEST(CampaignRoad, ATutorialWonFolderWalksTheWholeRoadByClicks) {
    const fs::path data = TutorialWon("road");
    const BrawlRun run = RunBrawlProgram("--headless --autoplay-fights --seed 1 --data-dir " + data.string(),
                                         "at 0.5 probe start\n"
                                         "at 1 click Canvas/btn_start\n"
                                         "at 1.5 probe select\n"
                                         "at 2 click Canvas/Levels/Strip/Level1\n"
                                         "at 2.5 probe loading\n"
                                         "at 3 probe loading2\n"
                                         "at 50 probe result\n"
                                         "at 51 click Canvas/GameResult/btn_continue\n"
                                         "at 55 probe back\n"
                                         "at 55 quit\n");
    // Without a normal exit the probes prove nothing, so the test stops here and shows the log.
    ASSERT_EQ(run.exitCode, 0) << run.log;
    EXPECT_EQ(Value(Labelled(run, "start"), "scene"), "0");

    const std::string select = Labelled(run, "select");
    EXPECT_EQ(Value(select, "scene"), "1");
    const std::vector<std::string> before = Levels(select);
    ASSERT_EQ(before.size(), 12u) << select;
    EXPECT_EQ(Value(before[0], "open"), "true");
    // Grade 0 is the S and -1 marks a level not finished yet. Of the two open levels it is the
    // unfinished one that pulses.
    EXPECT_EQ(Value(before[0], "grade"), "0") << "the tutorial's S";
    EXPECT_EQ(Value(before[1], "open"), "true");
    EXPECT_EQ(Value(before[1], "grade"), "-1");
    EXPECT_EQ(Value(before[1], "pulse"), "true");
    for (int i = 2; i < kLevels; ++i) EXPECT_EQ(Value(before[static_cast<size_t>(i)], "open"), "false") << i;

    // Two probes half a second apart on the same loading screen; the progress must have grown
    // between them, which a single probe couldn't show.
    const std::string loading = Labelled(run, "loading"), loading2 = Labelled(run, "loading2");
    EXPECT_EQ(Value(loading, "scene"), "2");
    EXPECT_EQ(Value(Part(loading, "Loading"), "loads"), "3");
    EXPECT_EQ(Value(Part(loading, "settings"), "curLevelId"), "1");
    EXPECT_EQ(Value(Part(loading, "settings"), "NextSceneId"), "3");
    EXPECT_LT(std::stoi(Value(loading, "nowprocess")), std::stoi(Value(loading2, "nowprocess")));

    const std::string result = Labelled(run, "result");
    const std::string battle = Part(result, "GameManager"), panel = Part(result, "GameResult");
    // Goes with a won battle, as the checks below that level 2 has opened rely on it.
    ASSERT_EQ(Value(battle, "gameState"), "1") << result;
    EXPECT_EQ(Value(battle, "curLevelId"), "1");
    EXPECT_EQ(Value(Part(battle, "panels"), "GameResult"), "true");
    // The grade depends on how the fight went, so it isn't fixed here. It has to be a real one,
    // and it is kept to be compared with level 1's button after the return.
    const std::string grade = Value(panel, "grade");
    ASSERT_NE(grade, "-1") << panel;
    EXPECT_NE(Value(panel, "plusCoin"), "");
    EXPECT_EQ(Value(panel, "curCount"), Value(panel, "allCount")) << "the bonus has been counted up";
    EXPECT_GT(std::stoi(Value(panel, "allCount")), 0);

    const std::string back = Labelled(run, "back");
    EXPECT_EQ(Value(back, "scene"), "1") << back;
    const std::vector<std::string> after = Levels(back);
    ASSERT_EQ(after.size(), 12u);
    EXPECT_EQ(Value(after[1], "grade"), grade) << "the result's grade on the level's button";
    // One win opens one level: the pulse moves on from 1 to 2 and level 3 stays shut.
    EXPECT_EQ(Value(after[2], "open"), "true");
    EXPECT_EQ(Value(after[2], "pulse"), "true");
    EXPECT_EQ(Value(after[3], "open"), "false");
    EXPECT_EQ(Value(Part(back, "Levels"), "pageIndex"), "0") << "the page of the level just finished";
}

// The coins a hero file holds; -1 when it has none.
int Money(const fs::path& heroFile) {
    // Takes the first money attribute in the file. The pattern accepts digits alone, so a stored
    // amount can't be confused with the -1 for none.
    std::smatch money;
    const std::string hero = FileText(heroFile);
    return std::regex_search(hero, money, std::regex("money=\"([0-9]+)\"")) ? std::stoi(money[1]) : -1;
}

// The parameter is the seed. It is also part of the data folder's name, so the instances don't
// share save files.
class BotRoad : public ::testing::TestWithParam<int> {};

// The bot does everything, menus included (--autoplay), and the proof is in the files it leaves.
// 1500 s for eleven levels gives about 136 s each, with loading and menus in that time.
TEST_P(BotRoad, TheBotPlaysLevelsOneToElevenInARowFromTheStartScreen) {
    const fs::path data = TutorialWon("bot" + std::to_string(GetParam()));
    // TutorialWon writes no HeroInfo.xml, so the amount to beat is the one in the program's own
    // file.
    const int moneyBefore = Money(fs::path(BRAWL_RESOURCE_DIR) / "xml/HeroInfo.xml");
    const BrawlRun run = RunBrawlProgram(
        "--headless --autoplay --seed " + std::to_string(GetParam()) + " --data-dir " + data.string(),
        "at 1500 probe end\nat 1500 quit\n");
    ASSERT_EQ(run.exitCode, 0) << run.log;
    const std::string maps = FileText(data / "MapInfo.xml"), locks = FileText(data / "levelLock.xml");
    // Level 0 is left out because TutorialWon has already filled in its combo and time; it would
    // pass without being played.
    for (int level = 1; level < kLevels; ++level) {
        SCOPED_TRACE(level);
        EXPECT_GT(Attribute(maps, "levelId", level, "passTime"), 0) << maps;
        EXPECT_GT(Attribute(maps, "levelId", level, "combo"), 0);
        EXPECT_EQ(Attribute(locks, "id", level, "lock"), 1);
    }
    EXPECT_GT(Money(data / "HeroInfo.xml"), moneyBefore) << "coins and bonuses were saved";
}

// Names the instances Seed1 to Seed3, so a failure tells which seed to run again.
INSTANTIATE_TEST_SUITE_P(Seeds, BotRoad, ::testing::Values(1, 2, 3),
                         [](const auto& info) { return "Seed" + std::to_string(info.param); });

// The second level of a run ends as it does when the program starts on it, from the same files:
// the road's bot wins level 1 and walks on to level 2 in one process, while in another run the
// level 1 win is played on its own first and the program then starts on level 2.
TEST(CampaignRoad, TheSecondLevelOfARunEndsAsItDoesAlone) {
    constexpr int kSecond = 2;
    const fs::path road = TutorialWon("second-road");
    // 400 s may take the bot beyond level 2. That does no harm here, since just the record of
    // level 2 is compared.
    const BrawlRun inRow =
        RunBrawlProgram("--headless --autoplay --seed 4 --data-dir " + road.string(), "at 400 quit\n");
    ASSERT_EQ(inRow.exitCode, 0) << inRow.log;

    const fs::path alone = TutorialWon("second-alone");
    // Two processes over one folder, first --level 1 and then --level 2. The order matters: the
    // second has to start from the files that the level 1 win left, as the road's bot does in its
    // single process.
    for (int level : {kSecond - 1, kSecond}) {
        const BrawlRun run = RunBrawlProgram("--headless --autoplay-fights --seed 4 --level " +
                                                 std::to_string(level) + " --data-dir " + alone.string(),
                                             "at 200 quit\n");
        ASSERT_EQ(run.exitCode, 0) << run.log;
    }
    const std::string roadMaps = FileText(road / "MapInfo.xml"), aloneMaps = FileText(alone / "MapInfo.xml");
    for (const char* figure : {"passTime", "combo"}) {
        SCOPED_TRACE(figure);
        // Without this check two runs that both missed level 2 would agree on 0 and the comparison
        // below would pass.
        EXPECT_GT(Attribute(aloneMaps, "levelId", kSecond, figure), 0) << aloneMaps;
        EXPECT_EQ(Attribute(roadMaps, "levelId", kSecond, figure),
                  Attribute(aloneMaps, "levelId", kSecond, figure))
            << roadMaps;
    }
}

// A hero with one hit point who runs into the first enemies falls within a few seconds; the
// revive offer is then answered by host lines (nothing else answers: --host none).
BrawlRun Fall(const std::string& name, const std::string& answers) {
    // TutorialWon comes first because it sets up the folder into which the hero file and the bag
    // are then put.
    const fs::path data = TutorialWon(name);
    std::ofstream(data / "HeroInfo.xml") << "<?xml version=\"1.0\" encoding=\"utf-8\"?>\n<Infos>\n"
                                            "  <Info hp=\"1\" mp=\"100\" atk=\"1\" def=\"0\" CHM=\"50\" "
                                            "CMM=\"50\" CAM=\"80\" CDM=\"100\" money=\"200\" />\n"
                                            "</Infos>\n";
    // Too weak to win and with nothing to drink, the hero falls and the offer comes.
    PutEmptyBag(data);
    // No autoplay flag is given, so input comes from the script alone: the axis is held from 0.5 s
    // to 9 s. The "fallen" probe at 10 s must already show the offer, and `answers` is appended
    // after it, so its times have to be later than 10 s.
    return RunBrawlProgram(
        "--headless --host none --seed 1 --level 1 --data-dir " + data.string(),
        "at 0.5 axis Horizontal 1\nat 9 axis Horizontal 0\nat 10 probe fallen\n" + answers);
}

// The window's fields are nested under "values", unlike those of GameManager, which the tests take
// from the top of the probe.
std::string Window(const std::string& probe) { return Part(Part(probe, "values"), "ShowVedioWindow"); }

// The revive takes two steps. The host's answers at 11 s and 13 s lead to the confirm button, and
// the click on btn_relive at 14 s comes before the probe that must show the battle running again.
TEST(CampaignRoad, AWatchedVideoRevivesTheHero) {
    const BrawlRun run = Fall("watched",
                              "at 10.5 click Canvas/ShowVedioWindow/btn_watch\n"
                              "at 11 host LoadVedioSeccessFromJava true\n"
                              "at 13 host ReliveFromJava true\n"
                              "at 13.5 probe watched\n"
                              "at 14 click Canvas/ShowVedioWindow/btn_relive\n"
                              "at 14.5 probe revived\n"
                              "at 14.5 quit\n");
    ASSERT_EQ(run.exitCode, 0) << run.log;
    EXPECT_EQ(Value(Part(Labelled(run, "fallen"), "GameManager"), "showVedioWindow"), "true");
    const std::string watched = Window(Labelled(run, "watched"));
    // The whole title is compared, so a change to the program's wording has to be made here as
    // well.
    EXPECT_EQ(Value(watched, "title"), "Video Ad completed.You Can Revive Now!");
    EXPECT_EQ(Value(Part(watched, "buttons"), "confirm"), "true");
    const std::string revived = Part(Labelled(run, "revived"), "GameManager");
    EXPECT_EQ(Value(revived, "isVedio"), "true");
    EXPECT_EQ(Value(revived, "isGame"), "true");
    EXPECT_EQ(Value(revived, "showVedioWindow"), "false");
}

// Sends "True" at 12 s and "false" at 12.5 s with a probe between them, so the effect of each word
// is seen apart. The second round, from btn_again on, must then lead to the same revive as a first
// video.
TEST(CampaignRoad, ADismissedVideoMayBeWatchedAgainAndOnlyExactWordsCount) {
    const BrawlRun run = Fall("dismissed",
                              "at 10.5 click Canvas/ShowVedioWindow/btn_watch\n"
                              "at 11 host LoadVedioSeccessFromJava true\n"
                              "at 12 host ReliveFromJava True\n"
                              "at 12.2 probe capital\n"
                              "at 12.5 host ReliveFromJava false\n"
                              "at 13 probe dismissed\n"
                              "at 13.5 click Canvas/ShowVedioWindow/btn_again\n"
                              "at 14 host LoadVedioSeccessFromJava true\n"
                              "at 15 host ReliveFromJava true\n"
                              "at 15.5 click Canvas/ShowVedioWindow/btn_relive\n"
                              "at 16 probe revived\n"
                              "at 16 quit\n");
    ASSERT_EQ(run.exitCode, 0) << run.log;
    EXPECT_EQ(Value(Window(Labelled(run, "capital")), "title"), "Loading Video……")
        << "\"True\" changes nothing";
    const std::string dismissed = Window(Labelled(run, "dismissed"));
    EXPECT_EQ(Value(dismissed, "title"), "Video Ads Dismissed, You Can't Revive,Try Again?");
    EXPECT_EQ(Value(Part(dismissed, "buttons"), "watchAgain"), "true");
    EXPECT_EQ(Value(Part(dismissed, "buttons"), "declineAgain"), "true");
    // The window has to be ready for another choice; the click on btn_again follows half a second
    // later.
    EXPECT_EQ(Value(dismissed, "isClick"), "false");
    EXPECT_EQ(Value(Part(Labelled(run, "revived"), "GameManager"), "isVedio"), "true");
}

TEST(CampaignRoad, AVideoThatDoesNotLoadSendsThePlayerToTheMenu) {
    const BrawlRun run = Fall("failed",
                              "at 10.5 click Canvas/ShowVedioWindow/btn_watch\n"
                              "at 12 probe loading\n"
                              "at 14 probe failed\n"
                              "at 14.5 click Canvas/ShowVedioWindow/btn_menu\n"
                              "at 15 probe menu\n"
                              "at 15 quit\n");
    ASSERT_EQ(run.exitCode, 0) << run.log;
    EXPECT_EQ(Value(Window(Labelled(run, "loading")), "count"), "3");
    const std::string failed = Window(Labelled(run, "failed"));
    EXPECT_EQ(Value(failed, "title"), "Sorry , Video Ads Loading Failed . Go to Menu!");
    EXPECT_EQ(Value(Part(failed, "buttons"), "backToMenu"), "true");
    EXPECT_EQ(Value(Labelled(run, "menu"), "scene"), "0");
}

// Fall can't be used here: it switches the host off and leaves the bot out, and this test needs
// both. The same weak hero is set up by hand.
TEST(CampaignRoad, OnTheDesktopTheStandInHostPlaysTheVideoAndTheBotTakesTheRevive) {
    const fs::path data = TutorialWon("standin-bot");
    std::ofstream(data / "HeroInfo.xml") << "<?xml version=\"1.0\" encoding=\"utf-8\"?>\n<Infos>\n"
                                            "  <Info hp=\"1\" mp=\"100\" atk=\"1\" def=\"0\" CHM=\"50\" "
                                            "CMM=\"50\" CAM=\"80\" CDM=\"100\" money=\"200\" />\n"
                                            "</Infos>\n";
    // Too weak to win and with nothing to drink, the hero falls and the offer comes.
    PutEmptyBag(data);
    // When the hero falls is not fixed in advance, so the run is probed once a second for 120 s.
    std::ostringstream script;
    for (int t = 1; t <= 120; ++t) script << "at " << t << " probe\n";
    script << "at 120 quit\n";
    const BrawlRun bot =
        RunBrawlProgram("--headless --autoplay --seed 1 --level 1 --data-dir " + data.string(), script.str());
    ASSERT_EQ(bot.exitCode, 0) << bot.log;
    bool sawVideo = false, revived = false;
    for (const std::string& p : bot.probes) {
        // Each flag stays true once a probe has shown it; the two may come from different probes.
        sawVideo |= Value(p, "isLoadVedioSeccess") == "true";
        revived |= Value(Part(p, "GameManager"), "isVedio") == "true";
    }
    EXPECT_TRUE(sawVideo);
    EXPECT_TRUE(revived) << "the bot watched the stand-in's video and confirmed the revive";
}

}  // namespace
