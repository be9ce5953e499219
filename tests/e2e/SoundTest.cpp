#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "tests/e2e/BrawlProcess.h"
#include "tests/e2e/ProbeText.h"

// The real program against the sounds and music the build made: every clip a scene or template
// asks for is there, and switching sound and music off changes nothing but what is heard.
namespace {

// What the log says when a clip the game asks for is missing or unreadable.
bool ComplainsOfASound(const std::string& line) {
    const bool aSoundPath = line.find("\"Sound/") != std::string::npos ||
                            line.find("\"Music/") != std::string::npos ||
                            line.find("\"SP/BGM") != std::string::npos;
    return ((line.find("Resource not found") != std::string::npos ||
             line.find("Resource folder not found") != std::string::npos) &&
            aSoundPath) ||
           line.find("sound file") != std::string::npos;
}

std::vector<std::string> SoundComplaints(const std::string& log) {
    std::vector<std::string> lines;
    std::istringstream in(log);
    for (std::string line; std::getline(in, line);)
        if (ComplainsOfASound(line)) lines.push_back(line);
    return lines;
}

TEST(Sound, EveryClipTheMenusBattlesAndMatchesAskForWasMade) {
    // The bots play through every screen of each mode, into every campaign level (its foes, boss
    // and challenger) and every rung of the ladder, and each fighter fights once. The clips load
    // as the scenes and the first foes come in, well within the time a run is given.
    std::vector<std::string> runs = {"--mode campaign --autoplay", "--mode championship --autoplay",
                                     "--mode classic --autoplay",
                                     "--mode championship --autoplay-fights --scene 3 --fighter B --level 0"};
    for (int level = 0; level <= 11; ++level)
        runs.push_back("--mode campaign --autoplay-fights --level " + std::to_string(level));
    for (int rung = 0; rung <= 5; ++rung)
        runs.push_back("--mode championship --autoplay-fights --scene 3 --fighter A --level " +
                       std::to_string(rung));
    for (const std::string& args : runs) {
        SCOPED_TRACE(args);
        const BrawlRun run = RunBrawlProgram(
            "--headless --seed 1 " + args + " --data-dir " + (FreshTestFolder("sounds") / "data").string(),
            "at 30 quit\n");
        ASSERT_EQ(run.exitCode, 0) << run.log;
        EXPECT_EQ(SoundComplaints(run.log), std::vector<std::string>{}) << run.log;
    }
}

TEST(Sound, WithSoundAndMusicSwitchedOffTheBotStillWinsTheLevel) {
    // The pause menu opens once the bot has done its shopping at the battle's start.
    const BrawlRun run =
        RunBrawlProgram("--headless --seed 1 --mode campaign --autoplay-fights --level 1 --data-dir " +
                            (FreshTestFolder("quiet") / "data").string(),
                        "at 3 click Canvas/btn_pause\n"
                        "at 3.2 click Canvas/PauseMenu/panel/soundToggle\n"
                        "at 3.4 click Canvas/PauseMenu/panel/musicToggle\n"
                        "at 3.6 click Canvas/PauseMenu/panel/btn_resume\n"
                        "at 4 probe quiet\n"
                        "at 150 probe end\n"
                        "at 150 quit\n");
    ASSERT_EQ(run.exitCode, 0) << run.log;
    ASSERT_EQ(run.probes.size(), 2u) << run.log;
    const std::string settings = ProbeText::Part(run.probes[0], "settings");
    EXPECT_EQ(ProbeText::Value(settings, "isSound"), "false") << settings;
    EXPECT_EQ(ProbeText::Value(settings, "isMusic"), "false") << settings;
    EXPECT_EQ(ProbeText::Value(run.probes[1], "gameState"), "1") << "the win panel: " << run.probes[1];
    EXPECT_EQ(SoundComplaints(run.log), std::vector<std::string>{}) << run.log;
}
}  // namespace
