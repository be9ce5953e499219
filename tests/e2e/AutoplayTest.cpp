#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>

#include <array>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <regex>
#include <sstream>
#include <string>
#include <vector>

#include "tests/e2e/BrawlProcess.h"
#include "tests/e2e/ProbeText.h"

// The bot plays whole campaign levels in the real program: the default balance must let a fair
// player win in the level's reference time, and a hero without strength must fall.
namespace {

namespace fs = std::filesystem;

BrawlRun Autoplay(int level, int seed, double seconds, const fs::path& data) {
    std::ostringstream script;
    script << "at " << seconds << " probe\nat " << seconds << " quit\n";
    return RunBrawlProgram("--headless --autoplay-fights --mode campaign --level " + std::to_string(level) +
                               " --seed " + std::to_string(seed) + " --data-dir " + data.string(),
                           script.str());
}

using ProbeText::Attribute;

double Number(const std::string& probe, const std::string& key) {
    std::smatch m;
    if (!std::regex_search(probe, m, std::regex("\"" + key + "\":(-?[0-9.e+-]+)"))) return -1;
    return std::stod(m[1]);
}

fs::path FreshData(const std::string& name) {
    const fs::path dir =
        fs::temp_directory_path() / ("brawl-autoplay-data-" + std::to_string(::getpid()) + name);
    fs::remove_all(dir);
    return dir;
}

// Long enough for any level: the longest reference time is three minutes. Whether the bot made
// its level's own reference time is read from the saved results.
constexpr double kRunSeconds = 180;
// The campaign's last level: nothing follows it to unlock.
constexpr int kLastLevel = 11;

struct WinCase {
    int level;
    int seed;
};

class AutoplayWins : public ::testing::TestWithParam<WinCase> {};

TEST_P(AutoplayWins, TheBotWinsInTheReferenceTimeAndTheNextLevelOpens) {
    const auto [level, seed] = GetParam();
    const fs::path data = FreshData("win" + std::to_string(level) + "-" + std::to_string(seed));
    const BrawlRun r = Autoplay(level, seed, kRunSeconds, data);
    ASSERT_EQ(r.exitCode, 0) << r.log;
    ASSERT_EQ(r.probes.size(), 1u) << r.log;
    EXPECT_EQ(Number(r.probes[0], "gameState"), 1) << "the win panel: " << r.probes[0];

    const std::string maps = ProbeText::FileText(data / "MapInfo.xml");
    const double reference = Attribute(maps, "levelId", level, "time");
    ASSERT_GT(reference, 0) << maps;
    const double passTime = Attribute(maps, "levelId", level, "passTime");
    EXPECT_GT(passTime, 0) << maps;
    EXPECT_LE(passTime, reference);
    EXPECT_GT(Attribute(maps, "levelId", level, "combo"), 0) << maps;
    if (level < kLastLevel) {
        EXPECT_EQ(Attribute(ProbeText::FileText(data / "levelLock.xml"), "id", level + 1, "lock"), 1)
            << "the next level is unlocked";
    }
}

// Every level on seed 1, a few on more seeds, and the hardest three (8, 9 and 11, the last with the
// toughest boss) on all eight seeds.
std::vector<WinCase> WinCases() {
    std::vector<WinCase> cases;
    for (int level = 1; level <= kLastLevel; ++level) cases.push_back({level, 1});
    for (const int level : {1, 2, 5})
        for (const int seed : {2, 3}) cases.push_back({level, seed});
    for (const int level : {8, 9, 11})
        for (int seed = 2; seed <= 8; ++seed) cases.push_back({level, seed});
    return cases;
}

INSTANTIATE_TEST_SUITE_P(Levels, AutoplayWins, ::testing::ValuesIn(WinCases()), [](const auto& info) {
    return "Level" + std::to_string(info.param.level) + "Seed" + std::to_string(info.param.seed);
});

TEST(Autoplay, TheBotPlaysTheTutorialThroughAndWinsLevelZero) {
    const fs::path data = FreshData("tutorial");
    const BrawlRun r = Autoplay(0, 1, kRunSeconds, data);
    ASSERT_EQ(r.exitCode, 0) << r.log;
    ASSERT_EQ(r.probes.size(), 1u) << r.log;
    EXPECT_EQ(Number(r.probes[0], "gameState"), 1) << r.probes[0];
    const std::string maps = ProbeText::FileText(data / "MapInfo.xml");
    EXPECT_EQ(maps.find("course=\"1\""), std::string::npos) << "the tutorial was finished: " << maps;
    EXPECT_EQ(Attribute(ProbeText::FileText(data / "levelLock.xml"), "id", 1, "lock"), 1) << "level 1 opens";
}

TEST(Autoplay, TheBotDrinksPotionsWhenHealthOrManaRunLow) {
    const BrawlRun r = Autoplay(11, 1, kRunSeconds, FreshData("drink"));
    ASSERT_EQ(r.exitCode, 0) << r.log;
    ASSERT_EQ(r.probes.size(), 1u) << r.log;
    EXPECT_GT(Number(r.probes[0], "drunk"), 0) << r.probes[0];
}

TEST(Autoplay, AHeroWithoutStrengthFallsAndIsOfferedTheRevive) {
    const fs::path data = FreshData("weak");
    fs::create_directories(data);
    // Without the coins for a skill either: a bought skill would carry even this hero through.
    std::ofstream(data / "HeroInfo.xml")
        << "<?xml version=\"1.0\" encoding=\"utf-8\"?>\n<Infos>\n"
           "  <Info hp=\"100\" mp=\"100\" atk=\"1\" def=\"0\" CHM=\"50\" CMM=\"50\" "
           "CAM=\"80\" CDM=\"100\" money=\"0\" />\n</Infos>\n";
    PutEmptyBag(data);
    const BrawlRun r = Autoplay(2, 1, kRunSeconds, data);
    ASSERT_EQ(r.exitCode, 0) << r.log;
    ASSERT_EQ(r.probes.size(), 1u) << r.log;
    EXPECT_NE(r.probes[0].find("\"showVedioWindow\":true"), std::string::npos) << r.probes[0];
    EXPECT_EQ(Number(r.probes[0], "gameState"), 0) << "the battle waits on the offer";
    EXPECT_NE(Attribute(ProbeText::FileText(data / "levelLock.xml"), "id", 3, "lock"), 1)
        << "nothing was unlocked";
}

// Each boss level's boss comes onto the bar with its own portrait and name.
TEST(Autoplay, EveryBossShowsItsOwnFaceOnTheBossBar) {
    struct BossCase {
        int level;
        int boss;
        const char* name;
    };
    for (const BossCase c : {BossCase{2, 2001, "Korvan"}, BossCase{5, 2002, "Mestra"},
                             BossCase{8, 2003, "Tarvik"}, BossCase{11, 2004, "Vessik"}}) {
        SCOPED_TRACE(c.level);
        const BrawlRun r = Autoplay(c.level, 1, kRunSeconds, FreshData("boss" + std::to_string(c.level)));
        ASSERT_EQ(r.exitCode, 0) << r.log;
        ASSERT_EQ(r.probes.size(), 1u) << r.log;
        const std::string bar = ProbeText::Part(r.probes[0], "BossBar");
        EXPECT_EQ(ProbeText::Value(bar, "boss"), std::to_string(c.boss)) << bar;
        EXPECT_EQ(ProbeText::Value(bar, "name"), c.name) << bar;
    }
}

}  // namespace
