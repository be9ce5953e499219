/*
 * Runs the real program headless from a timed script and judges it by the probes it prints, small
 * snapshots of the game's values as text. The helpers cut values out of a probe by name, and the
 * tests walk the probes in order, keeping flags for the phases already seen, so a phase that comes
 * back or is skipped shows. One parameterised test covers three levels with scripted taps; a
 * separate one lets the bot play level 0 and checks the order of tutorial, chat and fight.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <regex>
#include <sstream>
#include <string>
#include <vector>

#include "tests/e2e/BrawlProcess.h"

// The challengers who open levels 3, 6 and 9 in the real program: they come while the battle
// stands still, stop at their distance, perform, talk one line per tap and leave, and only then
// does the clock start.
namespace {

namespace fs = std::filesystem;

struct StoryCase {
    int level;
    const char* challenger;  // its object's name, the probe group of its values
};

// When the scripted taps come (s): the chat opens a little after 4 s, 1 s after the show.
constexpr double kFirstTap = 5.0;
// With four lines the taps fall at 5.0, 5.5, 6.0 and 6.5 s, which leaves over five seconds before
// kEnd for the walk off and the running clock.
constexpr double kTapEvery = 0.5;
constexpr int kLines = 4;
// Long enough for the challenger to walk off and the fight to run a while.
constexpr double kEnd = 12.0;

// Reads the first match of the key in the text it is given, so a key that several objects share
// must be looked up in one object's Group. A missing or non-numeric value gives -1e9.
double Number(const std::string& probe, const std::string& key) {
    std::smatch m;
    if (!std::regex_search(probe, m, std::regex("\"" + key + "\":(-?[0-9.e+-]+)"))) return -1e9;
    return std::stod(m[1]);
}
// Gives an empty string both for a missing key and for a value that is not quoted.
std::string Word(const std::string& probe, const std::string& key) {
    std::smatch m;
    if (!std::regex_search(probe, m, std::regex("\"" + key + "\":\"([^\"]*)\""))) return "";
    return m[1];
}
// A missing key reads the same as false.
bool Flag(const std::string& probe, const std::string& key) {
    return probe.find("\"" + key + "\":true") != std::string::npos;
}
// The values one object shows, as the text of its group in the probe.
std::string Group(const std::string& probe, const std::string& name) {
    // The group ends at the first closing brace after its name, so an object nested inside it
    // would cut the text short.
    const size_t at = probe.find("\"" + name + "\":{");
    if (at == std::string::npos) return "";
    return probe.substr(at, probe.find('}', at) - at + 1);
}

class StoryChat : public ::testing::TestWithParam<StoryCase> {};

TEST_P(StoryChat, TheChallengerComesTalksOneLinePerTapAndLeavesBeforeTheClockStarts) {
    const auto [level, name] = GetParam();
    const fs::path dir = FreshTestFolder("story" + std::to_string(level));
    const fs::path showShot = dir / "show.png", chatShot = dir / "chat.png";
    std::ostringstream script;
    // About 119 unlabelled probes, one each 0.1 s, which is why the run must yield more than 100.
    for (double t = 0.1; t < kEnd; t += 0.1) script << "at " << t << " probe\n";
    for (int i = 0; i < kLines; ++i) {
        const double at = kFirstTap + i * kTapEvery;
        // The probe follows its tap by 0.2 s, so the game has answered: the tap at 5.5 s is read
        // at 5.7 s under the label tap2.
        script << "at " << at << " click Canvas/ChatWindow/box\nat " << at + 0.2 << " probe tap" << i + 1
               << "\n";
    }
    // The first picture falls in the show, the second between the opening of the chat and the
    // first tap.
    script << "at 3.1 screenshot " << showShot.string() << "\nat 4.9 screenshot " << chatShot.string()
           << "\nat " << kEnd << " quit\n";
    const BrawlRun r = RunBrawlProgram("--headless --seed 1 --mode campaign --level " +
                                           std::to_string(level) + " --data-dir " + (dir / "data").string(),
                                       script.str());
    ASSERT_EQ(r.exitCode, 0) << r.log;
    ASSERT_GT(r.probes.size(), 100u) << r.log;

    bool approached = false, stopped = false, performed = false, left = false, gone = false;
    int tapsSeen = 0;
    double goneAt = -1;
    for (const std::string& p : r.probes) {
        const std::string me = Group(p, name), chat = Group(p, "ChatWindow");
        const std::string phase = Word(me, "phase");
        const double time = Number(p, "time"), clock = Number(p, "timerTime");
        // An absent group counts as gone too, so the challenger has to be on stage from the very
        // first probe. Only the first such probe sets goneAt, since the clock is measured from
        // there.
        if (me.empty() || phase == "gone") {
            if (!gone) goneAt = time;
            gone = true;
            continue;
        }
        ASSERT_FALSE(gone) << "it came back: " << p;
        EXPECT_FALSE(Flag(p, "isGame")) << "the battle stands still while it is on stage: " << p;
        EXPECT_EQ(clock, 0) << p;
        const double distance = Number(me, "distance"), reach = Number(me, "dis_min");
        // The two phases meet at dis_min: while walking the distance is at least that, and the
        // stop comes on the first step below it.
        if (phase == "approach") {
            approached = true;
            EXPECT_GE(distance, reach) << me;
        }
        if (phase == "wait") {
            stopped = true;
            EXPECT_LT(distance, reach) << "it stops at its distance: " << me;
        }
        performed = performed || phase == "perform";
        left = left || phase == "leave";
        const std::string label = Word(p, "label");
        // Matches labels that start with tap; the digits after it say how many taps have been
        // made.
        if (label.rfind("tap", 0) == 0) {
            const int taps = std::stoi(label.substr(3));
            ++tapsSeen;
            EXPECT_EQ(Number(chat, "content_index"), taps) << "each tap moves on one line: " << chat;
            // The fourth tap finds no further line: the index reaches 4 and the chat closes.
            EXPECT_EQ(Flag(chat, "isChat"), taps < kLines) << chat;
        } else if (time > 4.6 && time < kFirstTap) {
            EXPECT_TRUE(Flag(chat, "isChat")) << "the chat is open before the first tap: " << p;
            EXPECT_EQ(Number(chat, "content_index"), 0) << chat;
            EXPECT_EQ(Number(chat, "all_content_index"), kLines) << chat;
            EXPECT_FALSE(Word(chat, "line").empty()) << chat;
        }
    }
    EXPECT_TRUE(approached && stopped && performed && left) << "approach, wait, perform and leave";
    EXPECT_EQ(tapsSeen, kLines);
    ASSERT_TRUE(gone) << "it left the screen before " << kEnd << " s";
    const std::string& last = r.probes.back();
    EXPECT_TRUE(Flag(last, "isGame"));
    // The challenger may have left up to one probe interval, 0.1 s, before goneAt, hence the
    // tolerance of 0.15 s.
    EXPECT_NEAR(Number(last, "timerTime"), Number(last, "time") - goneAt, 0.15)
        << "the clock started when it had left: " << last;
    EXPECT_GT(fs::file_size(showShot), 10000u);
    EXPECT_GT(fs::file_size(chatShot), 10000u);
}

// Level 0: the bot plays the tutorial with its finger; only when it is over does the level's
// challenger come, the battle stands still again while she is on stage and the bot reads her
// lines; her leaving starts the fight.
TEST(StoryChatAfterTutorial, TheLevelZeroChallengerComesAfterTheTutorialAndTheBotReadsHerLines) {
    const fs::path dir = FreshTestFolder("story0");
    std::ostringstream script;
    for (double t = 0.25; t < 30; t += 0.25) script << "at " << t << " probe\n";
    script << "at 30 quit\n";
    const BrawlRun r = RunBrawlProgram(
        "--headless --autoplay --seed 1 --mode campaign --level 0 --data-dir " + (dir / "data").string(),
        script.str());
    ASSERT_EQ(r.exitCode, 0) << r.log;
    bool tutorial = false, met = false, read = false, gone = false;
    double frozenClock = -1;
    for (const std::string& p : r.probes) {
        const std::string me = Group(p, "Mei"), chat = Group(p, "ChatWindow");
        const bool course = Flag(p, "isCourse");
        if (course) {
            tutorial = true;
            EXPECT_TRUE(me.empty()) << "she waits for the tutorial: " << p;
            continue;
        }
        // Probes from before the tutorial begins say nothing about the order, so they are passed
        // over.
        if (!tutorial) continue;
        if (!me.empty() && Word(me, "phase") != "gone") {
            met = true;
            EXPECT_FALSE(Flag(p, "isGame")) << p;
            const double clock = Number(p, "timerTime");
            // The reference is the clock at the first sighting, not zero, because this battle has
            // already been through a tutorial.
            if (frozenClock < 0) frozenClock = clock;
            EXPECT_EQ(clock, frozenClock) << "the clock waits while she is on stage: " << p;
            read = read || Number(chat, "content_index") == kLines;
        } else if (met) {
            gone = true;
        }
    }
    EXPECT_TRUE(tutorial);
    EXPECT_TRUE(met) << "the challenger came after the tutorial";
    EXPECT_TRUE(read) << "the bot tapped through her " << kLines << " lines";
    EXPECT_TRUE(gone);
    // By 30 s the bot may already have won, and then isGame alone would not prove that the fight
    // took place.
    EXPECT_TRUE(Flag(r.probes.back(), "isGame") ||
                Number(Group(r.probes.back(), "GameManager"), "gameState") == 1)
        << "the fight began: " << r.probes.back();
    EXPECT_GT(Number(r.probes.back(), "timerTime"), frozenClock);
}

// The generator names each case by its level, such as Level3, so that one can be run alone with a
// filter.
INSTANTIATE_TEST_SUITE_P(Levels, StoryChat,
                         ::testing::Values(StoryCase{3, "Gong"}, StoryCase{6, "Crow"}, StoryCase{9, "Huo"}),
                         [](const auto& info) { return "Level" + std::to_string(info.param.level); });

}  // namespace
