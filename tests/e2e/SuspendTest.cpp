#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>

#include "tests/e2e/BrawlProcess.h"
#include "tests/e2e/ProbeText.h"

// Leaving the game (focus lost, minimised, sent to the background) pauses a running battle of
// either mode and saves everything at once; coming back shows the pause menu, never the fight.
namespace {

namespace fs = std::filesystem;
using ProbeText::FileText;
using ProbeText::Value;

bool Has(const std::string& text, const std::string& part) { return text.find(part) != std::string::npos; }

// The manager's block of a probe.
std::string Manager(const std::string& probe) { return ProbeText::Part(probe, "GameManager"); }

// A comment no save of the game writes: a file that still has it was not saved in the run.
constexpr const char* kUnsaved = "<!-- not saved since the test wrote it -->";

// Seeds the data folder with the game's default copy of `name`, marked.
void Seed(const fs::path& data, const std::string& name) {
    const std::string text = FileText(fs::path(BRAWL_RESOURCE_DIR) / "xml" / (name + ".xml"));
    ASSERT_FALSE(text.empty()) << name;
    std::ofstream(data / (name + ".xml")) << text << kUnsaved << "\n";
}

struct Mode {
    const char* name;
    const char* args;
    const char* saved[2];  // files the leave saves (empty: none)
};

const Mode kModes[] = {
    {"campaign", "--mode campaign --level 1", {"Settings", "HeroInfo"}},
    {"championship", "--mode championship --level 0", {"Settings", ""}},
};

TEST(Suspend, EveryWayOfLeavingPausesTheBattleSavesAndComesBackToThePauseMenu) {
    for (const Mode& mode : kModes) {
        for (const char* leave : {"focus-lost", "minimised", "background"}) {
            const std::string what = std::string(mode.name) + ", " + leave;
            const fs::path data = FreshTestFolder("suspend");
            for (const char* file : mode.saved)
                if (*file) Seed(data, file);
            const BrawlRun run = RunBrawlProgram(
                std::string("--headless --seed 1 ") + mode.args + " --data-dir " + data.string(),
                std::string("at 1.5 probe fighting\n") + "at 1.6 window " + leave +
                    "\n"
                    "at 1.8 probe away\n"
                    "at 2.0 window restored\n"
                    "at 3.0 probe back\n"
                    "at 3.1 quit\n");
            ASSERT_EQ(run.exitCode, 0) << what << run.log;
            ASSERT_EQ(run.probes.size(), 3u) << what << run.log;
            const std::string fighting = Manager(run.probes[0]), away = Manager(run.probes[1]),
                              back = Manager(run.probes[2]);
            EXPECT_EQ(Value(fighting, "isPause"), "false") << what << fighting;
            EXPECT_EQ(Value(fighting, "timeScale"), "1") << what << fighting;
            for (const std::string& after : {away, back}) {
                EXPECT_EQ(Value(after, "isPause"), "true") << what << after;
                EXPECT_EQ(Value(after, "timeScale"), "0") << what << after;
            }
            // The fight stood still from the leave to the end.
            const char* clock = std::string(mode.name) == "campaign" ? "timerTime" : "gameTime_current";
            EXPECT_EQ(Value(away, clock), Value(back, clock)) << what;
            EXPECT_TRUE(Has(run.log, "host stand-in: pause(1)")) << what << run.log;
            EXPECT_TRUE(Has(run.log, std::string("Application paused: ") + leave)) << what << run.log;
            for (const char* file : mode.saved) {
                if (!*file) continue;
                const std::string text = FileText(data / (std::string(file) + ".xml"));
                EXPECT_FALSE(text.empty()) << what << file;
                EXPECT_FALSE(Has(text, kUnsaved)) << what << ": " << file << " was not saved";
            }
        }
    }
}

TEST(Suspend, ALeaveFindsAPausedBattleAsItIsAndABattleNobodyLeftSavesNothing) {
    // The same files survive a battle that nobody left: the saves above came from the leave.
    const fs::path data = FreshTestFolder("suspend-none");
    Seed(data, "Settings");
    Seed(data, "HeroInfo");
    const BrawlRun run =
        RunBrawlProgram("--headless --seed 1 --mode campaign --level 1 --data-dir " + data.string(),
                        "at 1 click Canvas/btn_pause\n"
                        "at 1.2 window focus-lost\n"
                        "at 1.4 window restored\n"
                        "at 1.6 probe\n"
                        "at 1.7 quit\n");
    ASSERT_EQ(run.exitCode, 0) << run.log;
    ASSERT_EQ(run.probes.size(), 1u) << run.log;
    EXPECT_EQ(Value(Manager(run.probes[0]), "isPause"), "true") << run.probes[0];
    // One pause for the host, from the button; the leave found the battle paused already.
    const size_t first = run.log.find("host stand-in: pause(1)");
    ASSERT_NE(first, std::string::npos) << run.log;
    EXPECT_EQ(run.log.find("host stand-in: pause(1)", first + 1), std::string::npos) << run.log;
    EXPECT_FALSE(Has(FileText(data / "Settings.xml"), kUnsaved)) << "saved on the leave";

    const fs::path untouched = FreshTestFolder("suspend-untouched");
    Seed(untouched, "Settings");
    Seed(untouched, "HeroInfo");
    const BrawlRun still = RunBrawlProgram(
        "--headless --seed 1 --mode campaign --level 1 --data-dir " + untouched.string(), "at 1.5 quit\n");
    ASSERT_EQ(still.exitCode, 0) << still.log;
    EXPECT_TRUE(Has(FileText(untouched / "Settings.xml"), kUnsaved));
    EXPECT_TRUE(Has(FileText(untouched / "HeroInfo.xml"), kUnsaved));
}

TEST(Suspend, OutsideABattleTheSettingsAreSavedAndTheHostHearsNoPause) {
    const fs::path data = FreshTestFolder("suspend-menu");
    Seed(data, "Settings");
    const BrawlRun run =
        RunBrawlProgram("--headless --seed 1 --mode campaign --scene 0 --data-dir " + data.string(),
                        "at 0.5 window background\n"
                        "at 0.7 window restored\n"
                        "at 0.8 quit\n");
    ASSERT_EQ(run.exitCode, 0) << run.log;
    EXPECT_TRUE(Has(run.log, "Application paused: background")) << run.log;
    EXPECT_FALSE(Has(FileText(data / "Settings.xml"), kUnsaved));
    EXPECT_FALSE(Has(run.log, "host stand-in: pause")) << run.log;
}

}  // namespace
