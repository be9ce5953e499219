/*
 * Runs headless level 1 battles whose scripts click through the settings screen, press keys and
 * plug or pull a scripted pad. Probes, the log and the saved Settings.xml then tell what the
 * controls did. The data folder carries the bindings from run to run: two runs on one folder stand
 * for a restart, and a Settings.xml written before the run stands for a hand edit.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <filesystem>
#include <fstream>
#include <string>

#include "tests/e2e/BrawlProcess.h"
#include "tests/e2e/ProbeText.h"

// The player's controls outlive the program: a key bound on the settings screen moves the hero
// after a restart, and a pad pulled out mid-fight pauses it, in both modes.
namespace {

namespace fs = std::filesystem;

BrawlRun Battle(const std::string& script, const fs::path& data, const std::string& mode = "campaign") {
    return RunBrawlProgram("--headless --seed 1 --mode " + mode + " --level 1 --data-dir " + data.string(),
                           script);
}

// Without a hero in the probe the result is NAN, which fails both EXPECT_NEAR and EXPECT_GT, so a
// missing hero cannot pass for one that stood still.
double HeroX(const std::string& probe) {
    const std::string x = ProbeText::Value(ProbeText::Part(probe, "Hero"), "x");
    return x.empty() ? NAN : std::stod(x);
}

bool Has(const std::string& text, const std::string& part) { return text.find(part) != std::string::npos; }

TEST(Controls, AKeyBoundOnTheSettingsScreenHoldsAfterARestartAndMovesTheHero) {
    const fs::path data = FreshTestFolder("bind");
    // The click on the MoveRight key field comes first, and the next key pressed becomes the
    // binding. The probe is taken while the settings screen is still open, before btn_back.
    const BrawlRun first = Battle(
        "at 1 click Canvas/btn_pause\n"
        "at 1.2 click Canvas/PauseMenu/panel/btn_settings\n"
        "at 1.4 click Canvas/SettingsScreen/panel/MoveRight/key\n"
        "at 1.5 key press L\n"
        "at 1.7 probe\n"
        "at 1.8 click Canvas/SettingsScreen/panel/btn_back\n"
        "at 2.0 quit\n",
        data);
    ASSERT_EQ(first.exitCode, 0) << first.log;
    ASSERT_EQ(first.probes.size(), 1u) << first.log;
    // A binding reads as the key followed by the pad button. Only the key has changed; DPadRight
    // stays.
    EXPECT_TRUE(Has(first.probes[0], "\"MoveRight\":\"L DPadRight\"")) << first.probes[0];
    EXPECT_TRUE(Has(first.log, "Settings saved")) << first.log;
    EXPECT_TRUE(Has(ProbeText::FileText(data / "Settings.xml"), "keyMoveRight=\"L\""));

    // The old key moves nothing now; the new one walks the hero right.
    const BrawlRun second = Battle(
        "at 0.6 probe\n"
        "at 0.7 key down RightArrow\n"
        "at 1.2 key up RightArrow\n"
        "at 1.3 probe\n"
        "at 1.4 key down L\n"
        "at 1.9 key up L\n"
        "at 2.0 probe\n"
        "at 2.1 quit\n",
        data);
    ASSERT_EQ(second.exitCode, 0) << second.log;
    ASSERT_EQ(second.probes.size(), 3u) << second.log;
    const double start = HeroX(second.probes[0]), afterOld = HeroX(second.probes[1]),
                 afterNew = HeroX(second.probes[2]);
    // Both keys are held for half a second and probed 0.1 seconds after release, so the two
    // distances can be compared directly.
    EXPECT_NEAR(afterOld, start, 1e-3) << "RightArrow is no longer bound";
    EXPECT_GT(afterNew - afterOld, 1.5) << "L walks the hero right";
}

TEST(Controls, APulledPadPausesTheFightInBothModes) {
    // The modes show a pause differently: the campaign sets a flag, the championship stops its
    // time scale.
    const struct {
        const char* mode;
        const char* paused;
    } cases[] = {{"campaign", "\"isPause\":true"}, {"championship", "\"timeScale\":0"}};
    for (const auto& c : cases) {
        // The first probe comes with the pad plugged in and must show a running fight; the second
        // comes 0.2 seconds after the pull. Without the first, a fight that was paused all along
        // would pass.
        const BrawlRun run = Battle(
            "at 0.5 pad plug 3\n"
            "at 2.5 pad press 3 A\n"
            "at 3 probe\n"
            "at 3.1 pad pull 3\n"
            "at 3.3 probe\n"
            "at 3.4 quit\n",
            FreshTestFolder(std::string("pad-") + c.mode), c.mode);
        ASSERT_EQ(run.exitCode, 0) << run.log;
        ASSERT_EQ(run.probes.size(), 2u) << run.log;
        EXPECT_TRUE(Has(run.log, "Gamepad connected: scripted pad 3")) << run.log;
        EXPECT_FALSE(Has(run.probes[0], c.paused)) << c.mode << ": the fight runs with the pad in";
        EXPECT_TRUE(Has(run.probes[1], c.paused))
            << c.mode << ": pulled out, the fight pauses: " << run.probes[1];
    }
}

TEST(Controls, HandEditedBindingsAreDroppedWithOneLineEachAndTheDefaultsKeptWhereFree) {
    const fs::path data = FreshTestFolder("edited");
    // Skill1 claims J, the default of Attack, and Pause claims the pad's A, also a default of
    // Attack. Banana and F11 cannot be bound at all. The file goes straight into the folder, so
    // the folder must exist by now.
    std::ofstream(data / "Settings.xml")
        << "<Settings keyAttack=\"Banana\" keySkill1=\"J\" keySkill2=\"F11\" padPause=\"A\"/>";
    const BrawlRun run = Battle(
        "at 0.5 click Canvas/btn_pause\n"
        "at 0.7 click Canvas/PauseMenu/panel/btn_settings\n"
        "at 0.9 probe\n"
        "at 1 quit\n",
        data);
    ASSERT_EQ(run.exitCode, 0) << run.log;
    ASSERT_EQ(run.probes.size(), 1u) << run.log;
    for (const char* line :
         {"keyAttack=\"Banana\" cannot be bound; left unbound, its default J is bound to Skill1",
          "keySkill2=\"F11\" cannot be bound; kept the default I",
          "padAttack not given; left unbound, its default A is bound to Pause"})
        EXPECT_TRUE(Has(run.log, line)) << line << "\n" << run.log;
    // Narrowed to the bindings object, so a match elsewhere in the probe does not count. X, Y and
    // Escape are not in the file and come from the defaults.
    const std::string bindings = ProbeText::Part(run.probes[0], "bindings");
    for (const char* binding :
         {"\"Attack\":\"None None\"", "\"Skill1\":\"J X\"", "\"Skill2\":\"I Y\"", "\"Pause\":\"Escape A\""})
        EXPECT_TRUE(Has(bindings, binding)) << binding << " in " << bindings;
}

}  // namespace
