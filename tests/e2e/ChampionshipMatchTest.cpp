/*
 * Starts championship matches directly in scene 3 and checks their rules by numbers: the clock,
 * walking, blows and skills, win and loss, bad data, the bosses' behaviour and how well the bot
 * fares. Match runs the program with a timed script, and Value, Text and Flag read one object of a
 * probe through Block. Where a test needs other figures, ResourcesWith copies the game's resources
 * with one string changed and Match points the program at the copy. Script times and expected
 * values belong together, so moving a line in a script can change what its probe must show.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <filesystem>
#include <fstream>
#include <regex>
#include <sstream>
#include <string>
#include <vector>

#include "tests/e2e/BrawlProcess.h"

namespace {

namespace fs = std::filesystem;

// A headless championship match (scene 3) played by `script`; `resources` replaces the game's
// resource folder when given.
BrawlRun Match(const std::string& args, const std::string& script, const std::string& name,
               const fs::path& resources = {}) {
    // The program reads its resource folder from this environment variable, which shares its name
    // with the macro that holds the tests' own path. With an empty `resources` the prefix is left
    // out and the program uses its usual folder.
    const std::string env = resources.empty() ? "" : "env BRAWL_RESOURCE_DIR=" + resources.string() + " ";
    return RunBrawlProgram("--headless --seed 1 --mode championship --scene 3 " + args + " --data-dir " +
                               (FreshTestFolder(name) / "data").string(),
                           script, env);
}

// The object's block in a probe: "NAME":{...} (the objects' values are flat).
std::string Block(const std::string& probe, const std::string& object) {
    // Reads up to the first closing brace, so a nested object would cut the block short. An object
    // that isn't in the probe gives an empty string, which the win test uses to see that the boss
    // is gone.
    std::smatch m;
    return std::regex_search(probe, m, std::regex("\"" + object + "\":\\{([^}]*)\\}")) ? m[1].str() : "";
}

// NAN stands for a missing object, a missing key or a quoted value. It is equal to nothing, not
// even itself, and neither less nor greater than a number, so EXPECT_EQ, EXPECT_NEAR and the order
// checks fail on it and don't pass by chance.
double Value(const std::string& probe, const std::string& object, const std::string& key) {
    const std::string block = Block(probe, object);
    std::smatch m;
    if (!std::regex_search(block, m, std::regex("\"" + key + "\":(-?[0-9.e+-]+)"))) return NAN;
    return std::stod(m[1]);
}

// Finds quoted values only; a number, a boolean or a missing key gives an empty string.
std::string Text(const std::string& probe, const std::string& object, const std::string& key) {
    const std::string block = Block(probe, object);
    std::smatch m;
    return std::regex_search(block, m, std::regex("\"" + key + "\":\"([^\"]*)\"")) ? m[1].str() : "";
}

// A missing object or key reads as false, just like a written false.
bool Flag(const std::string& probe, const std::string& object, const std::string& key) {
    return Block(probe, object).find("\"" + key + "\":true") != std::string::npos;
}

// A copy of the game's resources in which `file` (a path under it) gets `from` replaced by `to`.
fs::path ResourcesWith(const std::string& name, const std::string& file, const std::string& from,
                       const std::string& to) {
    const fs::path dir = FreshTestFolder(name) / "resources";
    fs::copy(BRAWL_RESOURCE_DIR, dir, fs::copy_options::recursive);
    std::ifstream in(dir / file);
    std::stringstream text;
    text << in.rdbuf();
    std::string s = text.str();
    const size_t at = s.find(from);
    // EXPECT and not ASSERT, because GoogleTest's ASSERT macros need a function that returns void.
    // If `from` isn't found, the failure is recorded and the copy stays as it was. Otherwise the
    // first occurrence alone is replaced.
    EXPECT_NE(at, std::string::npos) << from << " in " << file;
    if (at != std::string::npos) s.replace(at, from.size(), to);
    // Closed before the same file is opened for writing, which empties it.
    in.close();
    std::ofstream(dir / file) << s;
    return dir;
}

TEST(ChampionshipMatch, TheClockStartsAtSixtyAndTicksOnceEveryThreeSeconds) {
    const BrawlRun run = Match(
        "", "at 0.5 probe\nat 1.5 probe\nat 3.5 probe\nat 6.5 probe\nat 9.5 probe\nat 9.5 quit\n", "clock");
    ASSERT_EQ(run.probes.size(), 5u) << run.log;
    // Fits ticks at 3, 6 and 9 s, counted from the scene's start and not from the end of the
    // opening: the probe at 3.5 s must already show 59.
    const double expected[] = {60, 60, 59, 58, 57};
    for (size_t i = 0; i < 5; ++i)
        EXPECT_EQ(Value(run.probes[i], "GameManager", "gameTime_current"), expected[i]) << run.probes[i];
    // The opening is over after a second: the match runs from then on.
    EXPECT_FALSE(Flag(run.probes[0], "GameManager", "isGame"));
    EXPECT_TRUE(Flag(run.probes[1], "GameManager", "isGame"));
    // The boss of the data file stands at its place with its numbers until the match runs, the
    // fighter with its own.
    EXPECT_EQ(Value(run.probes[0], "Boss3001", "hp"), 500);
    EXPECT_EQ(Value(run.probes[0], "Boss3001", "x"), 6);
    EXPECT_EQ(Value(run.probes[0], "Player", "x"), 3);
    EXPECT_EQ(Value(run.probes[1], "Player", "hp"), 320);
    EXPECT_EQ(Value(run.probes[1], "Player", "mp"), 200);
    EXPECT_EQ(Text(run.probes[1], "Player", "state"), "idle");
}

// Compares the distance between two probes taken while the key is held, so the start position and
// the first step drop out. The keys wait until 1.2 s because the match runs only after the opening
// second.
TEST(ChampionshipMatch, EachFighterWalksAtItsOwnSpeed) {
    struct Case {
        const char* fighter;
        double across, deep;  // world units per second
    };
    for (const Case& c : {Case{"A", 3.0, 2.0}, Case{"B", 3.6, 2.4}}) {
        const BrawlRun run =
            Match(std::string("--fighter ") + c.fighter,
                  "at 1.2 axis Horizontal 1\nat 1.3 probe\nat 1.8 probe\nat 1.8 axis Horizontal 0\n"
                  "at 2.0 axis Vertical 1\nat 2.1 probe\nat 2.3 probe\nat 2.3 quit\n",
                  std::string("walk") + c.fighter);
        ASSERT_EQ(run.probes.size(), 4u) << run.log;
        // Half a second across: 1.5 units for A and 1.8 for B. The gap of 0.3 is well above the
        // tolerance, so one fighter's speed can't pass for the other's.
        EXPECT_NEAR(Value(run.probes[1], "Player", "x") - Value(run.probes[0], "Player", "x"), c.across * 0.5,
                    0.06)
            << c.fighter;
        EXPECT_EQ(Text(run.probes[1], "Player", "state"), "move");
        // 0.2 s of walking into the depth: 0.4 units for A and 0.48 for B, again further apart
        // than the tolerance.
        EXPECT_NEAR(Value(run.probes[3], "Player", "y") - Value(run.probes[2], "Player", "y"), c.deep * 0.2,
                    0.03)
            << c.fighter;
    }
}

// One script checks both fighters; what differs between them stands in the Case records. Probes
// are read by their position, so adding or removing a probe line means renumbering `before` and
// `after` too.
TEST(ChampionshipMatch, TheComboLandsFourBlowsAndEachSkillCostsAndCoolsAsItsDataSays) {
    struct Case {
        const char* fighter;
        int atkPoint;
        int prices[3];
        int coolDowns[3];
        double presses[4];  // in each blow's chaining window (B strikes faster)
    };
    // The press times are part of each fighter's case: a blow pressed outside its chaining window
    // would not continue the combo, and the damage sum below would come out short.
    for (const Case& c : {Case{"A", 24, {20, 30, 60}, {2, 4, 6}, {2.5, 2.8, 3.1, 3.65}},
                          Case{"B", 18, {25, 35, 70}, {1, 3, 5}, {2.5, 2.75, 2.97, 3.45}}}) {
        // Walk up to the boss, strike four times in the chaining windows, then the three skills,
        // and skill 1 once more while it cools.
        std::string script = "at 1.2 axis Horizontal 1\nat 1.9 axis Horizontal 0\nat 2.4 probe\n";
        for (double t : c.presses) script += "at " + std::to_string(t) + " key press J\n";
        script +=
            "at 4.6 probe\n"
            "at 4.65 probe\nat 4.7 key press U\nat 4.75 probe\n"
            "at 5.4 key press U\nat 5.45 probe\n"
            "at 6.0 probe\nat 6.05 key press I\nat 6.1 probe\n"
            "at 7.5 probe\nat 7.55 key press O\nat 7.6 probe\nat 7.6 quit\n";
        const BrawlRun run =
            Match(std::string("--fighter ") + c.fighter, script, std::string("combo") + c.fighter);
        ASSERT_EQ(run.probes.size(), 9u) << run.log;
        const auto& p = run.probes;
        // Four blows, the fourth a knock-down.
        EXPECT_EQ(Value(p[0], "Boss3001", "hp") - Value(p[1], "Boss3001", "hp"), 4 * c.atkPoint) << c.fighter;
        EXPECT_TRUE(Flag(p[1], "Boss3001", "isBigDamage")) << p[1];
        const char* buttons[] = {"btn_skill1", "btn_skill2", "btn_skill3"};
        const size_t before[] = {2, 5, 7}, after[] = {3, 6, 8};
        for (int k = 0; k < 3; ++k) {
            EXPECT_EQ(Value(p[before[k]], "Player", "mp") - Value(p[after[k]], "Player", "mp"), c.prices[k])
                << c.fighter << " skill " << k + 1;
            EXPECT_EQ(Text(p[after[k]], "Player", "state"), "skill" + std::to_string(k + 1)) << p[after[k]];
            EXPECT_TRUE(Flag(p[after[k]], buttons[k], "isOn"));
            // The cool-down has run for 0.05 s when it is probed: A's first skill must show 1.95
            // of its 2 s, give or take 0.03.
            EXPECT_NEAR(Value(p[after[k]], buttons[k], "timerCount"), c.coolDowns[k] - 0.05, 0.03);
        }
        // Pressed again while it cools: nothing plays and nothing is paid.
        EXPECT_NE(Text(p[4], "Player", "state"), "skill1");
        // The mp may have risen between the two probes but must not have dropped.
        EXPECT_LE(Value(p[3], "Player", "mp"), Value(p[4], "Player", "mp")) << "no second price";
    }
}

TEST(ChampionshipMatch, TheMatchIsWonWhenTheBossDiesAndTheClockStops) {
    // With 60 hp the boss falls within one combo: A, the fighter when none is named, deals 24 a
    // blow, and three blows make 72.
    const fs::path res = ResourcesWith("weakboss", "SP/xml/EnemyList.xml", "enemyId=\"3001\" hp=\"500\"",
                                       "enemyId=\"3001\" hp=\"60\"");
    std::string script = "at 1.2 axis Horizontal 1\nat 1.9 axis Horizontal 0\n";
    for (double t : {2.5, 2.8, 3.1, 3.5}) script += "at " + std::to_string(t) + " key press J\n";
    script += "at 8.0 probe\nat 11.0 probe\nat 11.0 quit\n";
    const BrawlRun run = Match("", script, "win", res);
    ASSERT_EQ(run.probes.size(), 2u) << run.log;
    EXPECT_EQ(Text(run.probes[0], "GameManager", "result"), "win") << run.probes[0];
    EXPECT_FALSE(Flag(run.probes[0], "GameManager", "isGame"));
    EXPECT_EQ(Block(run.probes[0], "Boss3001"), "") << "the beaten boss is gone";
    // The probes are 3 s apart, the length of one tick, so a clock that still ran would show a
    // different number in the second.
    EXPECT_EQ(Value(run.probes[0], "GameManager", "gameTime_current"),
              Value(run.probes[1], "GameManager", "gameTime_current"));
    EXPECT_GT(Value(run.probes[1], "GameManager", "gameTime_current"), 55);
}

TEST(ChampionshipMatch, TheMatchIsLostWhenTheFighterDies) {
    // 10 hp is exactly one blow of the E key, so a single press empties the bar.
    const fs::path res =
        ResourcesWith("frailfighter", "SP/xml/PlayerInfo.xml", "<Info hp=\"320\"", "<Info hp=\"10\"");
    // E is the development key for a blow of 10 on the fighter.
    const BrawlRun run =
        Match("", "at 2.0 key press E\nat 2.1 probe\nat 5.0 probe\nat 5.0 quit\n", "lose", res);
    ASSERT_EQ(run.probes.size(), 2u) << run.log;
    EXPECT_EQ(Value(run.probes[0], "Player", "hp"), 0);
    EXPECT_TRUE(Flag(run.probes[0], "Player", "isBigDamage")) << "an emptying blow knocks down";
    // Read from the second probe, three seconds after the blow, when the fall has had time to play
    // out.
    EXPECT_EQ(Text(run.probes[1], "GameManager", "result"), "lose") << run.probes[1];
    EXPECT_EQ(Value(run.probes[1], "Player", "fallCount"), 2);
    EXPECT_GT(Value(run.probes[1], "Boss3001", "hp"), 0);
}

// Sixty counts of three seconds make 180 s, so the clock shows 1 at 179.5 s and 0 at 180.5 s.
// Nobody plays: no autoplay flag and no key. The last probe lies beyond 183 s, when one more tick
// would have taken a running clock below zero.
TEST(ChampionshipMatch, AClockThatRunsOutWithTheBossStandingIsALoss) {
    const BrawlRun run =
        Match("", "at 179.5 probe\nat 180.5 probe\nat 184.0 probe\nat 184.0 quit\n", "timeout");
    ASSERT_EQ(run.probes.size(), 3u) << run.log;
    EXPECT_EQ(Value(run.probes[0], "GameManager", "gameTime_current"), 1);
    EXPECT_EQ(Text(run.probes[0], "GameManager", "result"), "none");
    EXPECT_EQ(Value(run.probes[1], "GameManager", "gameTime_current"), 0);
    EXPECT_EQ(Text(run.probes[1], "GameManager", "result"), "lose");
    EXPECT_EQ(Value(run.probes[1], "GameManager", "supplyWaves"), 3) << "waves at 30, 20 and 10";
    EXPECT_EQ(Value(run.probes[2], "GameManager", "gameTime_current"), 0) << "the clock stops at 00";
}

TEST(ChampionshipMatch, TheLevelOptionPicksTheRungsBoss) {
    const BrawlRun run = Match("--level 2", "at 0.5 probe\nat 0.5 quit\n", "rung");
    ASSERT_EQ(run.probes.size(), 1u) << run.log;
    // A rung's boss id is 3001 plus the level, here 3001 + 2 = 3003.
    EXPECT_EQ(Value(run.probes[0], "Boss3003", "enemyId"), 3003) << run.probes[0];
    EXPECT_EQ(Value(run.probes[0], "Boss3003", "hp"), 760);
}

// Though --scene 3 is asked for, each case must end in scene 0 with a normal exit code and a log
// entry that names the trouble. `logged` is the piece of text that has to appear there: a file,
// the bad attribute or the path of the missing record.
TEST(ChampionshipMatch, MissingOrDamagedDataIsOneLineAndTheMainMenu) {
    struct Case {
        const char* name;
        const char* file;
        const char* from;
        const char* to;
        const char* logged;
    };
    // Four kinds of bad data: XML that doesn't parse, a word where a number belongs, a negative
    // number, and a well-formed file without the fighter's record.
    const Case cases[] = {
        {"noroster", "SP/xml/EnemyList.xml", "<Infos>", "<Infos", "SP/xml/EnemyList"},
        {"badboss", "SP/xml/EnemyList.xml", "enemyId=\"3001\" hp=\"500\"", "enemyId=\"3001\" hp=\"lots\"",
         "hp=\"lots\""},
        {"badfighter", "SP/xml/PlayerInfo.xml", "<Info hp=\"320\" mp=\"200\"", "<Info hp=\"320\" mp=\"-5\"",
         "mp=\"-5\""},
        {"nofighter", "SP/xml/PlayerInfo.xml", "<PlayerA>", "<Nobody>", "/Infos/PlayerA/Info"},
    };
    for (const Case& c : cases) {
        std::string to = c.to;
        // A fighter renamed away needs its closing tag renamed too to stay well-formed.
        fs::path res = ResourcesWith(c.name, c.file, c.from, to);
        if (std::string(c.name) == "nofighter") {
            std::ifstream in(res / c.file);
            std::stringstream text;
            text << in.rdbuf();
            std::string s = text.str();
            // 10 is the length of "</PlayerA>".
            s.replace(s.find("</PlayerA>"), 10, "</Nobody>");
            in.close();
            std::ofstream(res / c.file) << s;
        }
        const BrawlRun run = Match("", "at 0.5 probe\nat 0.5 quit\n", c.name, res);
        EXPECT_EQ(run.exitCode, 0) << c.name << run.log;
        ASSERT_EQ(run.probes.size(), 1u) << c.name << run.log;
        EXPECT_NE(run.probes[0].find("\"scene\":0"), std::string::npos) << c.name << ": " << run.probes[0];
        EXPECT_NE(run.log.find(c.logged), std::string::npos) << c.name << ": " << run.log;
    }
}

TEST(ChampionshipMatch, AnAnxiousBossRunsForASupplyAndTakesIt) {
    // Bosses 3001 and 3002 made anxious by the first blow: after it each goes for the supplies Q
    // drops instead of fighting, and the first it reaches heals it.
    struct Case {
        const char* level;
        const char* id;
        const char* next;  // the record after it, to find the end of its own
    };
    for (const Case& c : {Case{"0", "3001", "3002"}, Case{"1", "3002", "3003"}}) {
        // Ties the replacement to one boss: the text runs from the end of the record over the line
        // break to the comment that opens the next one. A change to that layout in EnemyList.xml
        // has to be followed here.
        const std::string end = "\"/>\n  <!-- " + std::string(c.next);
        // Raising the value to 0.99 lets one blow do: 24 off the 500 hp of boss 3001 leaves 476,
        // or 0.952 of it.
        const fs::path res = ResourcesWith(std::string("anxious") + c.level, "SP/xml/EnemyList.xml",
                                           "anxiousValue=\"0.2" + end, "anxiousValue=\"0.99" + end);
        std::string script = "at 1.2 axis Horizontal 1\nat 1.9 axis Horizontal 0\nat 2.0 probe\n";
        script += "at 2.1 key press J\nat 3.0 probe\n";
        // Three presses for three supplies. The probe at 3.4 s must count all of them while the
        // boss is already heading for one, so a lower count at 12 s means that one was taken.
        for (double t : {3.1, 3.2, 3.3}) script += "at " + std::to_string(t) + " key press Q\n";
        script += "at 3.4 probe\nat 12.0 probe\nat 12.0 quit\n";
        const BrawlRun run =
            Match(std::string("--level ") + c.level, script, std::string("anxiousrun") + c.level, res);
        ASSERT_EQ(run.probes.size(), 4u) << run.log;
        const std::string boss = std::string("Boss") + c.id;
        EXPECT_EQ(Text(run.probes[0], boss, "mood"), "calm") << run.probes[0];
        EXPECT_EQ(Text(run.probes[1], boss, "mood"), "anxious") << run.probes[1];
        EXPECT_EQ(Text(run.probes[1], boss, "action"), "flee");
        EXPECT_EQ(Text(run.probes[2], boss, "action"), "supply") << run.probes[2];
        EXPECT_EQ(Value(run.probes[2], "ItemManager", "supplies"), 3);
        EXPECT_LT(Value(run.probes[3], "ItemManager", "supplies"), 3) << run.probes[3];
        // Measured against the probe after the blow, not the one before it, since the supply need
        // not restore everything the blow took.
        EXPECT_GT(Value(run.probes[3], boss, "hp"), Value(run.probes[1], boss, "hp")) << "a supply healed it";
    }
}

// Twelve runs: two fighters, two rungs, three seeds. The win must have come by 90 s, half of the
// clock's 180 s.
TEST(ChampionshipMatch, TheBotBeatsTheFirstTwoBossesOnSeedsOneToThreeWithEitherFighter) {
    for (const char* fighter : {"A", "B"})
        for (const char* level : {"0", "1"})
            for (const char* seed : {"1", "2", "3"}) {
                const BrawlRun run = RunBrawlProgram(
                    std::string("--headless --autoplay-fights --mode championship --scene 3 --fighter ") +
                        fighter + " --level " + level + " --seed " + seed + " --data-dir " +
                        (FreshTestFolder("bot") / "data").string(),
                    "at 90 probe\nat 90 quit\n");
                ASSERT_EQ(run.probes.size(), 1u) << run.log;
                EXPECT_EQ(Text(run.probes[0], "GameManager", "result"), "win")
                    << fighter << " rung " << level << " seed " << seed << ": " << run.probes[0];
                EXPECT_EQ(Text(run.probes[0], "AutoPlayer", "doing"), "wait")
                    << "the bot rests once the match is over";
            }
}

TEST(ChampionshipMatch, EachLaterBossIsHarderForTheBotWithEitherFighter) {
    // Over seeds 1-8 the bot wins a later rung less often, or as often but more slowly (what
    // scripts/ladder-table.sh prints in full).
    std::string script;
    // Probes go on to 185 s, past the 180 s at which the clock runs out, so a match that nobody
    // wins has its result in the list as well.
    for (int t = 1; t <= 185; ++t) script += "at " + std::to_string(t) + " probe\n";
    script += "at 185 quit\n";
    for (const char* fighter : {"A", "B"}) {
        // One more than the eight seeds, so the first rung passes with any number of wins and sets
        // the mark for the next.
        int lastWins = 9;
        double lastTime = 0;
        for (int rung = 0; rung < 6; ++rung) {
            int wins = 0;
            double time = 0;  // seconds of the match to each win, summed
            for (int seed = 1; seed <= 8; ++seed) {
                const BrawlRun run = RunBrawlProgram(
                    std::string("--headless --autoplay-fights --mode championship --scene 3 --fighter ") +
                        fighter + " --level " + std::to_string(rung) + " --seed " + std::to_string(seed) +
                        " --data-dir " + (FreshTestFolder("ladderbot") / "data").string(),
                    script);
                // Looks for the first probe that shows a result and stops there, because later
                // probes repeat it. Probe 0 is taken at 1 s, when the opening ends, so the index
                // counts seconds of the match: a win first seen at 41 s is probe 40 and adds 40.
                for (size_t i = 0; i < run.probes.size(); ++i)
                    if (Text(run.probes[i], "GameManager", "result") != "none") {
                        if (Text(run.probes[i], "GameManager", "result") == "win") {
                            ++wins;
                            time += static_cast<double>(i);  // probe i is i s into the match
                        }
                        break;
                    }
            }
            // A rung without a win gets 0, which avoids dividing by zero.
            const double mean = wins ? time / wins : 0;
            // After 8 wins in a mean of 40 s, 7 wins pass at whatever speed and 8 wins pass only
            // if the mean is above 40 s. Two rungs in a row without a win would fail, as 0 is not
            // above 0.
            EXPECT_TRUE(wins < lastWins || (wins == lastWins && mean > lastTime))
                << fighter << " boss " << 3001 + rung << ": " << wins << "/8 in " << mean << " s after "
                << lastWins << "/8 in " << lastTime << " s";
            lastWins = wins;
            lastTime = mean;
        }
    }
}

TEST(ChampionshipMatch, BossesStrikeWithTheirOwnSpecialStrikes) {
    // The fighter walks up and stands: bosses 3002 (every blow throws) and 3006 (spawned bolt and
    // wave) come at it with their own strikes.
    struct Case {
        const char* level;
        const char* boss;
        const char* strikes;  // a pattern of the special strikes it may show
    };
    // The pattern has to match the strike's whole name: Boss3002_Atk or Boss3002_Skill2 for the
    // one, Boss3006_SkillEffect_1 or _2 for the other.
    for (const Case& c : {Case{"1", "Boss3002", "Boss3002_(Atk|Skill2)"},
                          Case{"5", "Boss3006", "Boss3006_SkillEffect_[12]"}}) {
        std::string script = "at 1.2 axis Horizontal 1\nat 1.6 axis Horizontal 0\n";
        // Fourteen probes, every two seconds from 4 s to 30 s; one of them showing a special
        // strike is enough.
        for (int t = 4; t <= 30; t += 2) script += "at " + std::to_string(t) + " probe\n";
        script += "at 30 quit\n";
        const BrawlRun run =
            Match(std::string("--level ") + c.level, script, std::string("special") + c.level);
        ASSERT_FALSE(run.probes.empty()) << run.log;
        bool seen = false;
        for (const std::string& p : run.probes)
            seen = seen || std::regex_match(Text(p, c.boss, "specialStrike"), std::regex(c.strikes));
        EXPECT_TRUE(seen) << c.boss << ": " << run.probes.back();
        // Compared with startHP and not with the hp of the first probe, because blows may have
        // landed before 4 s.
        EXPECT_LT(Value(run.probes.back(), "Player", "hp"), Value(run.probes.front(), "Player", "startHP"))
            << "the strikes landed";
    }
}

}  // namespace
