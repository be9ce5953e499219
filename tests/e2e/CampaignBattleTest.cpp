/*
 * Runs the real program as a child process for campaign battles and judges it from outside, by
 * exit code, probe lines, log and the files it leaves. A test picks a fresh data folder, may plant
 * a save in it, and hands a timed script to Battle(). Number() and Count() then read the returned
 * text. Probes come back in script order, so an index into probes follows the order of the probe
 * commands.
 */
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

namespace {

namespace fs = std::filesystem;

// Runs a headless battle of `level` with a script, its data kept in `dataDir`.
BrawlRun Battle(int level, const std::string& script, const fs::path& dataDir,
                const std::string& extra = "") {
    // The pieces become part of one shell command line, so the folder path and extra must be
    // written as the shell is to read them.
    return RunBrawlProgram("--headless --seed 1 --mode campaign --level " + std::to_string(level) +
                               " --data-dir " + dataDir.string() + " " + extra,
                           script);
}

// A number a probe shows under `key` (the first one in the line).
double Number(const std::string& probe, const std::string& key) {
    std::smatch m;
    // Only a bare number right after the colon matches, so a key that is absent or holds true or
    // quoted text gives -1, the same as a real -1.
    if (!std::regex_search(probe, m, std::regex("\"" + key + "\":(-?[0-9.e+-]+)"))) return -1;
    return std::stod(m[1]);
}

int Count(const std::string& text, const std::string& what) {
    int n = 0;
    for (size_t at = text.find(what); at != std::string::npos; at = text.find(what, at + 1)) ++n;
    return n;
}

fs::path FreshData(const std::string& name) {
    const fs::path dir =
        fs::temp_directory_path() / ("brawl-battle-data-" + std::to_string(::getpid()) + name);
    // The folder is removed but not created, so what is in it afterwards comes from the program or
    // from the test itself.
    fs::remove_all(dir);
    return dir;
}

TEST(CampaignBattle, LevelOneIsBuiltFromItsRowsAndPlacesOneEnemyPerFrame) {
    const fs::path data = FreshData("one");
    const BrawlRun r = Battle(1,
                              "at 0.016 probe f1\nat 0.033 probe f2\nat 0.05 probe f3\nat 1.0 probe s1\n"
                              "at 2.0 probe s2\nat 2.0 quit\n",
                              data);
    ASSERT_EQ(r.exitCode, 0) << r.log;
    ASSERT_EQ(r.probes.size(), 5u) << r.log;

    const double queued = Number(r.probes[0], "queue");
    // More than two, so that both steps down, for example 5, 4, 3, are taken from a queue that is
    // not yet empty.
    EXPECT_GT(queued, 2) << r.probes[0];
    EXPECT_EQ(Number(r.probes[1], "queue"), queued - 1) << "one enemy is placed per frame";
    EXPECT_EQ(Number(r.probes[2], "queue"), queued - 2);
    EXPECT_EQ(Number(r.probes[3], "queue"), 0);
    EXPECT_EQ(Count(r.probes[3], "\"name\":\"enemy"), queued) << "every record became a placed enemy";
    EXPECT_EQ(Count(r.probes[3], "\"active\":true"), 0) << "placed enemies wait switched off";

    EXPECT_NE(r.probes[3].find("\"isGame\":true"), std::string::npos);
    const double clock1 = Number(r.probes[3], "timerTime"), clock2 = Number(r.probes[4], "timerTime");
    EXPECT_NEAR(clock1, 1.0, 0.05);
    // The tolerance is tighter than the one above because a late start of the clock cancels out in
    // the difference.
    EXPECT_NEAR(clock2 - clock1, 1.0, 0.02) << "the battle clock runs";
    EXPECT_EQ(Number(r.probes[3], "myMoney"), 200) << "the coin balance comes from the starting profile";

    for (const char* file : {"MapInfo.xml", "EnemyList.xml", "HeroInfo.xml"})
        EXPECT_TRUE(fs::exists(data / file)) << file << " is copied into the data folder when first read";
}

TEST(CampaignBattle, ADamagedSaveIsKeptAsideAndTheBattleGoesOn) {
    const fs::path data = FreshData("damaged");
    fs::create_directories(data);
    std::ofstream(data / "MapInfo.xml") << "<Infos><Info levelId=\"1\" time=";
    const BrawlRun r = Battle(1, "at 1.0 probe\nat 1.0 quit\n", data);
    ASSERT_EQ(r.exitCode, 0) << r.log;
    ASSERT_EQ(r.probes.size(), 1u) << r.log;
    EXPECT_TRUE(fs::exists(data / "MapInfo.xml.damaged"));
    std::ifstream kept(data / "MapInfo.xml.damaged");
    // The text must be exactly what was planted: the damaged save is set aside, not repaired.
    EXPECT_EQ(std::string(std::istreambuf_iterator<char>(kept), {}), "<Infos><Info levelId=\"1\" time=");
    EXPECT_NE(r.log.find("MapInfo"), std::string::npos) << "one line says what happened";
    EXPECT_NE(r.probes[0].find("\"isGame\":true"), std::string::npos)
        << "the default was copied again: " << r.probes[0];
    EXPECT_GT(Number(r.probes[0], "timerTime"), 0.9);
}

TEST(CampaignBattle, AHeadlessScreenshotOfTheBattleIsWritten) {
    const fs::path data = FreshData("shot");
    const fs::path shot = fs::temp_directory_path() / ("brawl-battle-" + std::to_string(::getpid()) + ".png");
    fs::remove(shot);
    const BrawlRun r = Battle(2, "at 0.5 quit\n", data, "--screenshot " + shot.string());
    ASSERT_EQ(r.exitCode, 0) << r.log;
    // file_size() throws when no picture was written, which gtest reports as a failure; the
    // remove() above rules out one left from an earlier run.
    EXPECT_GT(fs::file_size(shot), 10000u) << "a whole battle screen, not an empty picture";
}

}  // namespace

TEST(CampaignBattle, ScriptClicksPressShownButtonsAndHostLinesGoThroughTheAllowlist) {
    const fs::path data = FreshTestFolder("click");
    // The resume click comes while timeScale is 0, so script times must run on through a pause, or
    // it would never arrive.
    const BrawlRun run = Battle(1,
                                "at 1 click Canvas/btn_pause\n"
                                "at 1.2 probe paused\n"
                                "at 1.3 click Canvas/PauseMenu/panel/btn_resume\n"
                                "at 1.5 probe resumed\n"
                                "at 1.6 click Canvas/NoSuchButton\n"
                                "at 1.7 host OpenTheDoors true\n"
                                "at 1.8 host ReliveFromJava true\n"
                                "at 2 probe after\n"
                                "at 2.1 quit\n",
                                data);
    ASSERT_EQ(run.exitCode, 0) << run.log;
    ASSERT_EQ(run.probes.size(), 3u) << run.log;
    EXPECT_EQ(Number(run.probes[0], "timeScale"), 0) << run.probes[0];
    EXPECT_EQ(Number(run.probes[1], "timeScale"), 1) << run.probes[1];
    // A missing button and a refused or undeliverable callback are one line each; the run goes on.
    EXPECT_EQ(Count(run.log, "click: no shown UI object \"Canvas/NoSuchButton\""), 1) << run.log;
    EXPECT_EQ(Count(run.log, "\"OpenTheDoors\" to \"\" refused"), 1) << run.log;
    // ReliveFromJava is let through, unlike OpenTheDoors, but this battle has no object to receive
    // it, so it fails one step later with its own line.
    EXPECT_EQ(Count(run.log, "\"ReliveFromJava\" dropped: no object \"ShowVedioWindow\""), 1) << run.log;
}
