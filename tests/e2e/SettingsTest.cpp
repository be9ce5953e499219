/*
 * Runs the real program headless against a data folder and checks that its settings persist
 * through Settings.xml. The first two tests start the program twice on one folder: a scripted run
 * clicks the switches, and a second run must report the same values in its probe. The last test
 * writes the file itself before a single start, to check how unreadable text and bad values are
 * handled. The folder is the only state that passes between runs.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

#include "tests/e2e/BrawlProcess.h"
#include "tests/e2e/ProbeText.h"

// The player's settings outlive the program: changed in the battle's pause menu, read at the next start.
namespace {

namespace fs = std::filesystem;

BrawlRun Battle(const std::string& script, const fs::path& data) {
    return RunBrawlProgram("--headless --seed 1 --mode campaign --level 1 --data-dir " + data.string(),
                           script);
}

// A file that cannot be opened gives an empty string, so a missing Settings.xml shows up as a
// failed text check in the caller.
std::string Read(const fs::path& file) {
    std::ifstream in(file);
    std::stringstream text;
    text << in.rdbuf();
    return text.str();
}

bool Has(const std::string& text, const std::string& part) { return text.find(part) != std::string::npos; }

TEST(Settings, SwitchesChangedInThePauseMenuHoldAfterARestart) {
    const fs::path data = FreshTestFolder("settings");
    const BrawlRun first = Battle(
        "at 1 click Canvas/btn_pause\n"
        "at 1.2 click Canvas/PauseMenu/panel/soundToggle\n"
        "at 1.3 click Canvas/PauseMenu/panel/musicToggle\n"
        "at 1.5 probe\n"
        "at 1.6 quit\n",
        data);
    ASSERT_EQ(first.exitCode, 0) << first.log;
    ASSERT_EQ(first.probes.size(), 1u) << first.log;
    // Matches one run of text, so it needs the two fields side by side in this order, without
    // spaces.
    EXPECT_TRUE(Has(first.probes[0], "\"isMusic\":false,\"isSound\":false")) << first.probes[0];
    EXPECT_TRUE(Has(first.log, "Settings saved: music off, sound off, joystick fixed, battle feel on"))
        << first.log;
    const std::string file = Read(data / "Settings.xml");
    EXPECT_TRUE(Has(file, "sound=\"false\"") && Has(file, "music=\"false\"")) << file;

    const BrawlRun second = Battle("at 0.5 probe\nat 0.6 quit\n", data);
    ASSERT_EQ(second.exitCode, 0) << second.log;
    ASSERT_EQ(second.probes.size(), 1u) << second.log;
    EXPECT_TRUE(Has(second.probes[0], "\"isMusic\":false,\"isSound\":false")) << second.probes[0];
    EXPECT_FALSE(Has(second.log, "Settings saved")) << "reading the settings writes nothing: " << second.log;
}

TEST(Settings, TheChampionshipsPauseSwitchesHoldAfterARestart) {
    const fs::path data = FreshTestFolder("championship-settings");
    // Both runs share these arguments; a different data folder in the second would hide what the
    // first one saved.
    const std::string arena = "--headless --seed 1 --mode championship --level 1 --data-dir " + data.string();
    const BrawlRun first = RunBrawlProgram(arena,
                                           "at 4 click Canvas/btn_pause\n"
                                           "at 4.4 click Canvas/PauseMenu/Sound&&Music/btn_sound\n"
                                           "at 4.5 quit\n");
    ASSERT_EQ(first.exitCode, 0) << first.log;
    EXPECT_TRUE(Has(Read(data / "Settings.xml"), "championshipSound=\"false\"")) << first.log;

    const BrawlRun second = RunBrawlProgram(arena, "at 0.5 probe\nat 0.6 quit\n");
    ASSERT_EQ(second.probes.size(), 1u) << second.log;
    // Part narrows the probe to the PauseMenu object first, because Value takes the first match in
    // whatever text it gets.
    EXPECT_EQ(ProbeText::Value(ProbeText::Part(second.probes[0], "PauseMenu"), "isSound"), "false")
        << second.probes[0];
}

TEST(Settings, ADamagedFileIsKeptAsideAndABadValueKeepsItsDefault) {
    const struct {
        const char* content;
        const char* logged;
        bool keptAside;
    } cases[] = {
        {"<Settings sound=\"false\"", ".damaged", true},
        {"<Settings music=\"maybe\" sound=\"false\"/>", "music=\"maybe\" is not true or false; kept true",
         false},
        {"<Settings windowWidth=\"12\" sound=\"false\"/>",
         "windowWidth=\"12\" is not a whole number from 320 to 16384; kept 1280", false},
        {"<Settings musicVolume=\"loud\" sound=\"false\"/>",
         "musicVolume=\"loud\" is not a whole number from 0 to 100; kept 100", false},
    };
    for (const auto& c : cases) {
        const fs::path data = FreshTestFolder("damaged-settings");
        // The temporary stream closes when this statement ends, so the text is written out before
        // the program starts.
        std::ofstream(data / "Settings.xml") << c.content;
        const BrawlRun run = Battle("at 0.5 probe\nat 0.6 quit\n", data);
        ASSERT_EQ(run.exitCode, 0) << run.log;
        ASSERT_EQ(run.probes.size(), 1u) << run.log;
        EXPECT_TRUE(Has(run.log, c.logged)) << run.log;
        EXPECT_TRUE(Has(run.probes[0], "\"isMusic\":true")) << run.probes[0];
        EXPECT_EQ(fs::exists(data / "Settings.xml.damaged"), c.keptAside) << c.content;
        // Every case stores sound="false", so this shows whether the rest of the file was used.
        // With music="maybe", music stays true but sound still reads false; the unclosed element
        // is set aside whole, and sound must not read false.
        EXPECT_EQ(Has(run.probes[0], "\"isSound\":false"), !c.keptAside) << run.probes[0];
    }
}

}  // namespace
