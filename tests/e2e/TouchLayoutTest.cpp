#include <gtest/gtest.h>

#include <algorithm>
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
    double x = 0, y = 0, width = 0, height = 0;
    bool operator==(const Rect&) const = default;
};

std::ostream& operator<<(std::ostream& out, const Rect& r) {
    return out << "(" << r.x << ", " << r.y << ") " << r.width << " x " << r.height;
}

double Number(const std::string& json, const std::string& key) {
    const std::string text = Value(json, key);
    return text.empty() ? -1 : std::stod(text);
}

// A control's rectangle as the battle shows it: centre and size, design units from the lower left.
Rect RectOf(const std::string& probe, const std::string& control) {
    const std::string c = Part(Part(Part(probe, "TouchLayout"), "controls"), control);
    return {Number(c, "x"), Number(c, "y"), Number(c, "width"), Number(c, "height")};
}

// A script line's point: the window's pixels (y down) over the centre of a rectangle, or of a
// point of the screen (y up).
std::string WindowPoint(double x, double y) {
    return std::to_string(static_cast<int>(x)) + " " + std::to_string(static_cast<int>(720 - y));
}
std::string Centre(const Rect& r) { return WindowPoint(r.x, r.y); }

BrawlRun Battle(const std::string& mode, const fs::path& data, const std::string& script) {
    const std::string level = mode == "championship" ? "0" : "1";
    return RunBrawlProgram(
        "--headless --seed 1 --mode " + mode + " --level " + level + " --data-dir " + data.string(), script);
}

// Where a battle of `mode` builds its controls when nothing is saved.
std::string BuiltProbe(const std::string& mode) {
    const BrawlRun run = Battle(mode, FreshTestFolder("layout-built"), "at 0.5 probe\nat 0.6 quit\n");
    EXPECT_EQ(run.probes.size(), 1u) << run.log;
    return run.probes.empty() ? std::string() : run.probes[0];
}

// Opens the layout screen from the pause menu; the menu's panel differs by mode.
std::string OpenLayout(const std::string& mode) {
    const std::string panel = mode == "championship" ? "Canvas/PauseMenu" : "Canvas/PauseMenu/panel";
    return "at 1 click Canvas/btn_pause\nat 1.2 click " + panel + "/btn_layout\n";
}

const std::string kBar = "Canvas/TouchLayout/panel/bar/";
// One press of + or -, design units; the smallest and largest short sides.
constexpr double kStep = 16, kMin = 88, kMax = 320;

TEST(TouchLayout, AMovedAttackButtonHoldsInTheNextBattleAndResetBringsTheDefaultBack) {
    for (const std::string mode : {"campaign", "championship"}) {
        const Rect built = RectOf(BuiltProbe(mode), "attack");
        ASSERT_GE(built.width, kMin) << mode;
        const fs::path data = FreshTestFolder("layout");
        // Dragged by its centre to (900, 270) on the screen, then made one step bigger.
        const BrawlRun edit =
            Battle(mode, data,
                   OpenLayout(mode) + "at 1.4 probe editing\nat 1.5 pointer down " + Centre(built) +
                       "\nat 1.6 pointer move 1000 500\nat 1.7 pointer move " + WindowPoint(900, 270) +
                       "\nat 1.8 pointer up " + WindowPoint(900, 270) + "\nat 1.9 click " + kBar +
                       "btn_bigger\nat 2.0 click " + kBar + "btn_done\nat 2.2 probe done\nat 2.3 quit\n");
        ASSERT_EQ(edit.exitCode, 0) << mode << edit.log;
        ASSERT_EQ(edit.probes.size(), 2u) << mode << edit.log;
        EXPECT_EQ(Value(Part(edit.probes[0], "TouchLayout"), "editing"), "true") << edit.probes[0];
        EXPECT_EQ(RectOf(edit.probes[0], "attack"), built) << mode;
        const Rect moved{900, 270, built.width + kStep, built.height + kStep};
        EXPECT_EQ(RectOf(edit.probes[1], "attack"), moved) << mode;
        // Done brings the pause menu back; the fight is still paused.
        EXPECT_EQ(Value(Part(edit.probes[1], "GameManager"), "isPause"), "true") << edit.probes[1];
        EXPECT_TRUE(Has(edit.log, "Touch layout saved for the " + mode)) << edit.log;

        // After a restart the battle builds the button where the player put it; a reset brings
        // the default back, and that holds too.
        const BrawlRun again =
            Battle(mode, data,
                   "at 0.5 probe restarted\n" + OpenLayout(mode) + "at 1.4 click " + kBar +
                       "btn_reset\nat 1.5 click " + kBar + "btn_done\nat 1.7 probe reset\nat 1.8 quit\n");
        ASSERT_EQ(again.exitCode, 0) << mode << again.log;
        ASSERT_EQ(again.probes.size(), 2u) << mode << again.log;
        EXPECT_EQ(RectOf(again.probes[0], "attack"), moved) << mode;
        EXPECT_EQ(RectOf(again.probes[1], "attack"), built) << mode;

        const BrawlRun last = Battle(mode, data, "at 0.5 probe\nat 0.6 quit\n");
        ASSERT_EQ(last.probes.size(), 1u) << mode << last.log;
        EXPECT_EQ(RectOf(last.probes[0], "attack"), built) << mode;
    }
}

TEST(TouchLayout, LeavingTheGameWhileEditingSavesTheLayoutAsItStands) {
    const Rect built = RectOf(BuiltProbe("campaign"), "attack");
    const fs::path data = FreshTestFolder("layout-leave");
    const BrawlRun run =
        Battle("campaign", data,
               OpenLayout("campaign") + "at 1.4 pointer down " + Centre(built) +
                   "\nat 1.5 pointer move 700 300\nat 1.6 pointer up 700 300\n"
                   "at 1.7 window background\nat 1.9 window restored\nat 2.0 probe\nat 2.1 quit\n");
    ASSERT_EQ(run.exitCode, 0) << run.log;
    ASSERT_EQ(run.probes.size(), 1u) << run.log;
    EXPECT_EQ(Value(Part(run.probes[0], "TouchLayout"), "editing"), "true") << "back where the player left";
    const BrawlRun next = Battle("campaign", data, "at 0.5 probe\nat 0.6 quit\n");
    ASSERT_EQ(next.probes.size(), 1u) << next.log;
    EXPECT_EQ(RectOf(next.probes[0], "attack"), (Rect{700, 420, built.width, built.height}));
}

TEST(TouchLayout, TheCampaignLayoutPlacesTheButtonThatAPressThereWorksAlsoInTheClassicBattle) {
    const Rect built = RectOf(BuiltProbe("campaign"), "attack");
    const fs::path data = FreshTestFolder("layout-press");
    std::ofstream(data / "Settings.xml")
        << "<Settings>\n"
           "  <TouchLayout mode=\"campaign\">\n"
           "    <Control name=\"attack\" x=\"640\" y=\"400\" size=\"184\"/>\n"
           "  </TouchLayout>\n"
           "</Settings>\n";
    // A press where the button was finds nothing now; one at its new place attacks.
    const BrawlRun run =
        Battle("campaign", data,
               "at 0.5 pointer down " + Centre(built) + "\nat 0.55 pointer up " + Centre(built) +
                   "\nat 0.6 probe old\nat 1.0 pointer down 640 320\nat 1.05 pointer up 640 320\n"
                   "at 1.1 probe new\nat 1.2 quit\n");
    ASSERT_EQ(run.exitCode, 0) << run.log;
    ASSERT_EQ(run.probes.size(), 2u) << run.log;
    EXPECT_EQ(Value(Part(run.probes[0], "Hero"), "state"), "idle") << run.probes[0];
    EXPECT_EQ(Value(Part(run.probes[1], "Hero"), "state"), "atk0") << run.probes[1];

    const BrawlRun classic =
        RunBrawlProgram("--headless --seed 1 --mode classic --level 0 --data-dir " + data.string(),
                        "at 0.5 probe\nat 0.6 quit\n");
    ASSERT_EQ(classic.probes.size(), 1u) << classic.log;
    EXPECT_EQ(RectOf(classic.probes[0], "attack"), (Rect{640, 400, 184, 184}));
    EXPECT_GT(RectOf(classic.probes[0], "joystick").width, 0) << "the classic battle's own stick";
}

TEST(TouchLayout, ControlsStayOnTheScreenAndNeverShrinkBelowAThumb) {
    const std::string builtProbe = BuiltProbe("campaign");
    const Rect skill = RectOf(builtProbe, "skill1"), pause = RectOf(builtProbe, "pause"),
               stick = RectOf(builtProbe, "joystick");
    std::string grow;
    for (int i = 0; i < 16; ++i)
        grow += "at " + std::to_string(2.1 + i * 0.05) + " click " + kBar + "btn_bigger\n";
    const BrawlRun run = Battle(
        "campaign", FreshTestFolder("layout-limits"),
        OpenLayout("campaign") +
            // The first skill button, chosen by a press, shrinks as far as it goes.
            "at 1.4 pointer down " + Centre(skill) + "\nat 1.45 pointer up " + Centre(skill) + "\n" +
            [&] {
                std::string shrink;
                for (int i = 0; i < 8; ++i)
                    shrink += "at " + std::to_string(1.5 + i * 0.02) + " click " + kBar + "btn_smaller\n";
                return shrink;
            }() +
            // The pause button dragged far past the top right corner.
            "at 1.7 pointer down " + Centre(pause) +
            "\nat 1.8 pointer move 1400 -200\nat 1.9 pointer up 1400 -200\n"
            // The stick, chosen, grown far past the largest size.
            "at 2.0 pointer down " +
            Centre(stick) + "\nat 2.05 pointer up " + Centre(stick) + "\n" + grow +
            "at 3.0 probe\nat 3.1 quit\n");
    ASSERT_EQ(run.exitCode, 0) << run.log;
    ASSERT_EQ(run.probes.size(), 1u) << run.log;
    EXPECT_EQ(RectOf(run.probes[0], "skill1"), (Rect{skill.x, skill.y, kMin, kMin}));
    EXPECT_EQ(RectOf(run.probes[0], "pause"),
              (Rect{1280 - pause.width / 2, 720 - pause.height / 2, pause.width, pause.height}));
    const Rect grown = RectOf(run.probes[0], "joystick");
    EXPECT_EQ(grown.width, kMax) << grown;
    EXPECT_EQ(grown.x, std::max(stick.x, kMax / 2)) << "a grown stick still fits: " << grown;
    EXPECT_EQ(grown.y, std::max(stick.y, kMax / 2)) << grown;
}

TEST(TouchLayout, BadSavedPlacesAreDroppedWithALineEachAndTheRestHold) {
    const std::string built = BuiltProbe("campaign");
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
           "    <Control name=\"skill3\" x=\"300\" y=\"300\" size=\"100\"/>\n"
           "  </TouchLayout>\n"
           "</Settings>\n";
    const BrawlRun run = Battle("campaign", data, "at 0.5 probe\nat 0.6 quit\n");
    ASSERT_EQ(run.exitCode, 0) << run.log;
    ASSERT_EQ(run.probes.size(), 1u) << run.log;
    const std::string& p = run.probes[0];
    for (const char* control : {"attack", "skill1", "skill2", "skill3"})
        EXPECT_EQ(RectOf(p, control), RectOf(built, control)) << control;
    EXPECT_EQ(RectOf(p, "pause"), (Rect{640, 400, 120, 120})) << "a good place next to bad ones holds";
    for (const char* line :
         {"control \"attack\": x=\"lots\" is not a number", "control \"skill1\": size 20 is outside",
          "control \"skill2\": (1270, 225) is partly off the screen", "control \"nose\": is not a control"})
        EXPECT_TRUE(Has(run.log, line)) << line << "\n" << run.log;
}

}  // namespace
