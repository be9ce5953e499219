/*
 * Plays the championship mode from its main menu and checks which rungs of the ladder are open, on
 * the select screen and in LevelLock.xml. Three tests send timed clicks through Ladder and look up
 * labelled probes by text search; the climb leaves the menus to the bot as well and is judged by
 * the saved file and the log. Tests keep their saves in a "data" folder of their own, and a second
 * run over the same folder shows what a new start reads back.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <regex>
#include <sstream>
#include <string>

#include "tests/e2e/BrawlProcess.h"

namespace {

namespace fs = std::filesystem;

// The probe with `label`; empty when the run printed none.
std::string Labelled(const BrawlRun& run, const std::string& label) {
    // Searches the raw text with the quotes on both sides, so "select" doesn't find a label that
    // merely begins with it. The first match is returned.
    for (const std::string& p : run.probes)
        if (p.find("\"label\":\"" + label + "\"") != std::string::npos) return p;
    return {};
}

// The text of `key` in the object's block of a probe ("NAME":{...}, flat values).
std::string Value(const std::string& probe, const std::string& object, const std::string& key) {
    // Works in two steps, first the object's block and then the key inside it, so equal keys of
    // other objects don't interfere. The block ends at the first closing brace, which is why its
    // values must be flat. A missing object or key gives an empty string.
    std::smatch m;
    if (!std::regex_search(probe, m, std::regex("\"" + object + "\":\\{([^}]*)\\}"))) return "";
    // Copied out because the next search overwrites `m` and needs a string that outlives it.
    const std::string block = m[1].str();
    if (!std::regex_search(block, m, std::regex("\"" + key + "\":(\"([^\"]*)\"|[^,}]*)"))) return "";
    // Group 2 is set when the value was quoted and gives it without its quotes: "open":"0,1"
    // becomes 0,1. Numbers and booleans come from group 1 as written, such as 60 or false.
    return m[2].matched ? m[2].str() : m[1].str();
}

// Scene is a top-level number, so it needs no object's block; an empty string means the probe has
// none.
std::string Scene(const std::string& probe) {
    std::smatch m;
    return std::regex_search(probe, m, std::regex("\"scene\":([0-9]+)")) ? m[1].str() : "";
}

// A file that can't be opened gives an empty string.
std::string Read(const fs::path& file) {
    std::ifstream in(file);
    std::stringstream text;
    text << in.rdbuf();
    return text.str();
}

// Fights are left to the bot, while the menus wait for the script's clicks.
BrawlRun Ladder(const fs::path& data, const std::string& script) {
    return RunBrawlProgram(
        "--headless --autoplay-fights --seed 1 --mode championship --data-dir " + data.string(), script);
}

TEST(ChampionshipLadder, AWonMatchOpensTheNextRungAndTheFileKeepsIt) {
    // The test doesn't create the "data" folder, so the first run begins without a saved ladder.
    const fs::path data = FreshTestFolder("ladder") / "data";
    const BrawlRun run = Ladder(data,
                                "at 0.5 probe menu\n"
                                "at 1 click Canvas/btn_playerB\n"
                                "at 1.5 probe chosen\n"
                                "at 2 click Canvas/btn_start\n"
                                "at 3 probe select\n"
                                "at 3.5 click Canvas/Ladder/rung0/icon\n"
                                "at 4 probe loading\n"
                                "at 8 probe arena\n"
                                "at 60 probe result\n"
                                "at 60.5 click Canvas/GameResult/btn_continue\n"
                                "at 64 probe back\n"
                                "at 64 quit\n");
    ASSERT_EQ(run.exitCode, 0) << run.log;
    EXPECT_EQ(Scene(Labelled(run, "menu")), "0");
    EXPECT_EQ(Value(Labelled(run, "chosen"), "SP_MainMenu", "curPlayer"), "PlayerB");
    const std::string select = Labelled(run, "select");
    EXPECT_EQ(Scene(select), "1");
    EXPECT_EQ(Value(select, "SP_SelectManager", "open"), "0") << "only the first rung is open at first";
    EXPECT_EQ(Value(select, "SP_SelectManager", "selected"), "0") << "and it is the one highlighted";
    EXPECT_EQ(Scene(Labelled(run, "loading")), "2");
    EXPECT_EQ(Value(Labelled(run, "loading"), "SP_Loading", "loads"), "3");
    EXPECT_EQ(Scene(Labelled(run, "arena")), "3");
    EXPECT_EQ(Value(Labelled(run, "result"), "GameManager", "result"), "win") << run.log;
    const std::string back = Labelled(run, "back");
    EXPECT_EQ(Scene(back), "1");
    // The win has added rung 1 to the list and the highlight has moved on to it.
    EXPECT_EQ(Value(back, "SP_SelectManager", "open"), "0,1");
    EXPECT_EQ(Value(back, "SP_SelectManager", "selected"), "1");

    // A new start reads the opened rung back from the file.
    EXPECT_NE(Read(data / "LevelLock.xml").find("id=\"1\" name=\"The Brawler\" unLock=\"1\""),
              std::string::npos);
    // Same folder, new process: rung 1 can be open here only because it was saved.
    const BrawlRun again = Ladder(data, "at 0.5 click Canvas/btn_start\nat 1.5 probe select\nat 1.5 quit\n");
    ASSERT_EQ(again.exitCode, 0) << again.log;
    EXPECT_EQ(Value(Labelled(again, "select"), "SP_SelectManager", "open"), "0,1");
}

// Goes through the pause menu three times: resume, restart and leave. The script's clock must run
// on while timeScale is 0, as the clicks at 7.5 s and 8 s come during the pause. The music
// switched off there must still be off in the main menu, so the setting has to outlive the match
// scene.
TEST(ChampionshipLadder, AMatchCanBePausedRestartedAndLeftWithoutOpeningARung) {
    const fs::path data = FreshTestFolder("pause") / "data";
    const BrawlRun run = Ladder(data,
                                "at 0.5 click Canvas/btn_start\n"
                                "at 1.5 click Canvas/Ladder/rung0/icon\n"
                                "at 6 click Canvas/btn_pause\n"
                                "at 7 probe paused\n"
                                "at 7.5 click Canvas/PauseMenu/Sound&&Music/btn_music\n"
                                "at 8 click Canvas/PauseMenu/btn_resume\n"
                                "at 9 probe resumed\n"
                                "at 9.5 click Canvas/btn_pause\n"
                                "at 10.5 click Canvas/PauseMenu/btn_restart\n"
                                "at 11 probe restarted\n"
                                "at 11.5 click Canvas/btn_pause\n"
                                "at 12.5 click Canvas/PauseMenu/btn_menu\n"
                                "at 16 probe left\n"
                                "at 16 quit\n");
    ASSERT_EQ(run.exitCode, 0) << run.log;
    EXPECT_EQ(Value(Labelled(run, "paused"), "GameManager", "timeScale"), "0");
    const std::string resumed = Labelled(run, "resumed");
    EXPECT_EQ(Value(resumed, "GameManager", "timeScale"), "1");
    EXPECT_EQ(Value(resumed, "PauseMenu", "isMusic"), "false");
    const std::string restarted = Labelled(run, "restarted");
    EXPECT_EQ(Scene(restarted), "3");
    // Probed half a second after the restart, before the first tick of a new clock.
    EXPECT_EQ(Value(restarted, "GameManager", "gameTime_current"), "60") << "a fresh match";
    EXPECT_EQ(Value(restarted, "GameManager", "timeScale"), "1");
    const std::string left = Labelled(run, "left");
    EXPECT_EQ(Scene(left), "0") << "the pause menu leaves for the main menu";
    EXPECT_EQ(Value(left, "SP_MainMenu", "isMusic"), "false");
    // The attributes are compared as raw text, in the order and spacing in which the program saves
    // them.
    EXPECT_NE(Read(data / "LevelLock.xml").find("id=\"1\" name=\"The Brawler\" unLock=\"0\""),
              std::string::npos)
        << "leaving opens nothing";
}

TEST(ChampionshipLadder, ADamagedLadderFileIsKeptAsideAndTheDefaultUsed) {
    const fs::path data = FreshTestFolder("damaged") / "data";
    // The folder has to exist before the broken file can be written into it.
    fs::create_directories(data);
    // Breaks off inside a tag, so it can't be parsed as XML, though it names rung 0 as open.
    std::ofstream(data / "LevelLock.xml") << "<Infos><Info id=\"0\" unLock=\"1\"";
    const BrawlRun run = Ladder(data, "at 0.5 click Canvas/btn_start\nat 1.5 probe select\nat 1.5 quit\n");
    ASSERT_EQ(run.exitCode, 0) << run.log;
    EXPECT_EQ(Value(Labelled(run, "select"), "SP_SelectManager", "open"), "0");
    EXPECT_TRUE(fs::exists(data / "LevelLock.xml.damaged"));
    EXPECT_NE(run.log.find("Damaged save file"), std::string::npos) << run.log;
}

// Unlike Ladder, this passes full --autoplay, so the bot also has to find its way through the
// menus and pick the rungs.
TEST(ChampionshipLadder, TheBotClimbsTheWholeLadderFromTheMainMenu) {
    // Twenty minutes of game time: a lost match runs to its clock (three minutes) before the retry.
    for (const char* seed : {"1", "2", "3"}) {
        const fs::path data = FreshTestFolder(std::string("climb") + seed) / "data";
        const BrawlRun run =
            RunBrawlProgram(std::string("--headless --autoplay --mode championship --seed ") + seed +
                                " --data-dir " + data.string(),
                            "at 1200 quit\n");
        ASSERT_EQ(run.exitCode, 0) << run.log;
        const std::string ladder = Read(data / "LevelLock.xml");
        // No rung may still be locked in the saved file.
        EXPECT_EQ(ladder.find("unLock=\"0\""), std::string::npos) << "seed " << seed << ":\n" << ladder;
        // Five wins open rungs 1 to 5; the bot always takes the newest open rung, so a sixth win is
        // the last rung's.
        size_t wins = 0;
        // Counts the log's pass lines; starting one character after the last hit finds each line
        // once.
        for (size_t at = run.log.find("host stand-in: pass"); at != std::string::npos;
             at = run.log.find("host stand-in: pass", at + 1))
            ++wins;
        // At least six, not exactly, because the bot may win again in the time left after the last
        // rung.
        EXPECT_GE(wins, 6u) << "seed " << seed << ":\n" << run.log;
    }
}

}  // namespace
