#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>

#include "tests/e2e/BrawlProcess.h"
#include "tests/e2e/ProbeText.h"

// The player drags and resizes the battle's touch controls on the layout screen of the pause
// menu; the layout is saved and every later battle of the mode places its controls there.
namespace {

namespace fs = std::filesystem;
using ProbeText::Part;
using ProbeText::Value;

bool Has(const std::string& text, const std::string& part) { return text.find(part) != std::string::npos; }

struct Rect {
    std::string x, y, width, height;
    bool operator==(const Rect&) const = default;
};

std::ostream& operator<<(std::ostream& out, const Rect& r) {
    return out << "(" << r.x << ", " << r.y << ") " << r.width << " x " << r.height;
}

// A control's rectangle as the battle shows it: centre and size, design units from the lower left.
Rect RectOf(const std::string& probe, const std::string& control) {
    const std::string c = Part(Part(Part(probe, "TouchLayout"), "controls"), control);
    return {Value(c, "x"), Value(c, "y"), Value(c, "width"), Value(c, "height")};
}

BrawlRun Battle(const std::string& mode, const fs::path& data, const std::string& script) {
    const std::string level = mode == "championship" ? "0" : "1";
    return RunBrawlProgram(
        "--headless --seed 1 --mode " + mode + " --level " + level + " --data-dir " + data.string(), script);
}

// Opens the layout screen from the pause menu; the menu's panel differs by mode.
std::string OpenLayout(const std::string& mode) {
    const std::string panel = mode == "championship" ? "Canvas/PauseMenu" : "Canvas/PauseMenu/panel";
    return "at 1 click Canvas/btn_pause\n"
           "at 1.2 click " +
           panel + "/btn_layout\n";
}

constexpr const char* kBar = "Canvas/TouchLayout/panel/bar/";

// The attack button of each mode where the battle builds it, and the drag that moves it: from
// its centre (window pixels, y down) to (900, 450), which is (900, 270) on the screen.
struct Mode {
    const char* name;
    Rect builtAttack;
    const char* pressAt;
};

const Mode kModes[] = {
    {"campaign", {"1150", "130", "168", "168"}, "1150 590"},
    {"championship", {"1140", "140", "168", "168"}, "1140 580"},
};

TEST(TouchLayout, AMovedAttackButtonHoldsInTheNextBattleAndResetBringsTheDefaultBack) {
    for (const Mode& mode : kModes) {
        const fs::path data = FreshTestFolder("layout");
        const BrawlRun edit =
            Battle(mode.name, data,
                   OpenLayout(mode.name) + "at 1.4 probe editing\n" + "at 1.5 pointer down " + mode.pressAt +
                       "\n"
                       "at 1.6 pointer move 1000 500\n"
                       "at 1.7 pointer move 900 450\n"
                       "at 1.8 pointer up 900 450\n"
                       "at 1.9 click " +
                       kBar +
                       "btn_bigger\n"
                       "at 2.0 click " +
                       kBar +
                       "btn_done\n"
                       "at 2.2 probe done\n"
                       "at 2.3 quit\n");
        ASSERT_EQ(edit.exitCode, 0) << mode.name << edit.log;
        ASSERT_EQ(edit.probes.size(), 2u) << mode.name << edit.log;
        EXPECT_EQ(Value(Part(edit.probes[0], "TouchLayout"), "editing"), "true") << edit.probes[0];
        EXPECT_EQ(RectOf(edit.probes[0], "attack"), mode.builtAttack) << mode.name;
        const Rect moved{"900", "270", "184", "184"};
        EXPECT_EQ(RectOf(edit.probes[1], "attack"), moved) << mode.name;
        // Done brings the pause menu back; the fight is still paused.
        EXPECT_EQ(Value(Part(edit.probes[1], "GameManager"), "isPause"), "true") << edit.probes[1];
        EXPECT_TRUE(Has(edit.log, "Touch layout saved for the " + std::string(mode.name))) << edit.log;

        // After a restart the battle builds the button where the player put it; a reset brings
        // the default back, and that holds too.
        const BrawlRun again =
            Battle(mode.name, data,
                   "at 0.5 probe restarted\n" + OpenLayout(mode.name) + "at 1.4 click " + kBar +
                       "btn_reset\n"
                       "at 1.5 click " +
                       kBar +
                       "btn_done\n"
                       "at 1.7 probe reset\n"
                       "at 1.8 quit\n");
        ASSERT_EQ(again.exitCode, 0) << mode.name << again.log;
        ASSERT_EQ(again.probes.size(), 2u) << mode.name << again.log;
        EXPECT_EQ(RectOf(again.probes[0], "attack"), moved) << mode.name;
        EXPECT_EQ(RectOf(again.probes[1], "attack"), mode.builtAttack) << mode.name;

        const BrawlRun last = Battle(mode.name, data, "at 0.5 probe\nat 0.6 quit\n");
        ASSERT_EQ(last.probes.size(), 1u) << mode.name << last.log;
        EXPECT_EQ(RectOf(last.probes[0], "attack"), mode.builtAttack) << mode.name;
    }
}

TEST(TouchLayout, TheCampaignLayoutPlacesTheButtonThatAPressThereWorksAlsoInTheClassicBattle) {
    const fs::path data = FreshTestFolder("layout-press");
    std::ofstream(data / "Settings.xml")
        << "<Settings>\n"
           "  <TouchLayout mode=\"campaign\">\n"
           "    <Control name=\"attack\" x=\"900\" y=\"270\" size=\"184\"/>\n"
           "  </TouchLayout>\n"
           "</Settings>\n";
    // Window pixels (y down) of the new place, and of the old one, where nothing is now.
    const BrawlRun run =
        Battle("campaign", data,
               "at 0.5 pointer down 1150 590\nat 0.55 pointer up 1150 590\nat 0.6 probe old\n"
               "at 1.0 pointer down 900 450\nat 1.05 pointer up 900 450\nat 1.1 probe new\n"
               "at 1.2 quit\n");
    ASSERT_EQ(run.exitCode, 0) << run.log;
    ASSERT_EQ(run.probes.size(), 2u) << run.log;
    EXPECT_EQ(Value(Part(run.probes[0], "Hero"), "state"), "idle") << run.probes[0];
    EXPECT_EQ(Value(Part(run.probes[1], "Hero"), "state"), "atk0") << run.probes[1];

    const BrawlRun classic =
        RunBrawlProgram("--headless --seed 1 --mode classic --level 0 --data-dir " + data.string(),
                        "at 0.5 probe\nat 0.6 quit\n");
    ASSERT_EQ(classic.probes.size(), 1u) << classic.log;
    EXPECT_EQ(RectOf(classic.probes[0], "attack"), (Rect{"900", "270", "184", "184"}));
    EXPECT_EQ(RectOf(classic.probes[0], "joystick").width, "200") << "the classic battle's own stick";
}

TEST(TouchLayout, ControlsStayOnTheScreenAndNeverShrinkBelowAThumb) {
    const fs::path data = FreshTestFolder("layout-limits");
    const std::string bar = kBar;
    const BrawlRun run = Battle(
        "campaign", data,
        OpenLayout("campaign") +
            // The first skill button, chosen by a press, shrinks twice.
            "at 1.4 pointer down 980 640\n"
            "at 1.45 pointer up 980 640\n"
            "at 1.5 click " +
            bar + "btn_smaller\nat 1.6 click " + bar +
            "btn_smaller\n"
            // The pause button dragged far past the top right corner.
            "at 1.7 pointer down 1216 56\n"
            "at 1.8 pointer move 1400 -200\n"
            "at 1.9 pointer up 1400 -200\n"
            // The stick grown well past the largest size.
            "at 2.0 pointer down 200 540\n"
            "at 2.05 pointer up 200 540\n" +
            [&] {
                std::string grow;
                for (int i = 0; i < 14; ++i)
                    grow += "at " + std::to_string(2.1 + i * 0.05) + " click " + bar + "btn_bigger\n";
                return grow;
            }() +
            "at 3.0 probe\nat 3.1 quit\n");
    ASSERT_EQ(run.exitCode, 0) << run.log;
    ASSERT_EQ(run.probes.size(), 1u) << run.log;
    EXPECT_EQ(RectOf(run.probes[0], "skill1"), (Rect{"980", "80", "88", "88"}));
    EXPECT_EQ(RectOf(run.probes[0], "pause"), (Rect{"1232", "672", "96", "96"}));
    const Rect stick = RectOf(run.probes[0], "joystick");
    EXPECT_EQ(stick.width, "320") << stick;
    EXPECT_EQ(stick.x, "200") << "a grown stick still fits: " << stick;
    EXPECT_EQ(stick.y, "180") << stick;
}

TEST(TouchLayout, BadSavedPlacesAreDroppedWithALineEachAndTheRestHold) {
    const fs::path data = FreshTestFolder("layout-bad");
    std::ofstream(data / "Settings.xml")
        << "<Settings music=\"true\">\n"
           "  <TouchLayout mode=\"campaign\">\n"
           "    <Control name=\"attack\" x=\"lots\" y=\"130\" size=\"168\"/>\n"
           "    <Control name=\"skill1\" x=\"980\" y=\"80\" size=\"20\"/>\n"
           "    <Control name=\"skill2\" x=\"1270\" y=\"225\" size=\"104\"/>\n"
           "    <Control name=\"nose\" x=\"640\" y=\"360\" size=\"100\"/>\n"
           "    <Control name=\"pause\" x=\"640\" y=\"400\" size=\"120\"/>\n"
           "  </TouchLayout>\n"
           "  <TouchLayout mode=\"championship\">\n"
           "    <Control name=\"attack\" x=\"300\" y=\"300\" size=\"100\"/>\n"
           "  </TouchLayout>\n"
           "</Settings>\n";
    const BrawlRun run = Battle("campaign", data, "at 0.5 probe\nat 0.6 quit\n");
    ASSERT_EQ(run.exitCode, 0) << run.log;
    ASSERT_EQ(run.probes.size(), 1u) << run.log;
    const std::string& p = run.probes[0];
    EXPECT_EQ(RectOf(p, "attack"), (Rect{"1150", "130", "168", "168"}))
        << "the other mode's place is not this one's";
    EXPECT_EQ(RectOf(p, "skill1"), (Rect{"980", "80", "104", "104"}));
    EXPECT_EQ(RectOf(p, "skill2"), (Rect{"1010", "225", "104", "104"}));
    EXPECT_EQ(RectOf(p, "pause"), (Rect{"640", "400", "120", "120"}))
        << "a good place next to bad ones holds";
    for (const char* line :
         {"control \"attack\": x=\"lots\" is not a number", "control \"skill1\": size 20 is outside",
          "control \"skill2\": (1270, 225) is partly off the screen", "control \"nose\": is not a control"})
        EXPECT_TRUE(Has(run.log, line)) << line << "\n" << run.log;
}

}  // namespace
