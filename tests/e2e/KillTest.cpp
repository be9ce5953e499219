#include <gtest/gtest.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <map>
#include <random>
#include <string>
#include <thread>

#include "engine/core/Number.h"
#include "engine/xml/XmlDocument.h"
#include "tests/e2e/BrawlProcess.h"

namespace fs = std::filesystem;

namespace {

// The campaign's last level: nothing follows it to unlock.
constexpr int kLastLevel = 11;
// Kills in a normal test run; BRAWL_KILLS asks for more (the offline goal is 1,000).
constexpr int kDefaultKills = 12;
// Game seconds a killed run plays past the moment its calibration run won.
constexpr double kPastTheWin = 1.0;

struct Progress {
    std::map<int, bool> open;    // levelLock: id -> lock is not "0"
    std::map<int, int> best;     // MapInfo: levelId -> passTime
    std::map<int, int> combo;    // MapInfo: levelId -> combo
    std::map<int, bool> bought;  // SkillInfo: id -> bought
    int money = 0;
    // Coins and what they bought: the bot spends coins on skills, which is no loss.
    int worth = 0;
};

// A level the files do not list yet reads as locked, never won, with no combo.
template <typename T>
T At(const std::map<int, T>& values, int id) {
    const auto found = values.find(id);
    return found == values.end() ? T{} : found->second;
}

int IntAttribute(const XmlElement& e, const char* name) {
    return Number::ParseInt(e.GetAttribute(name)).value_or(-1);
}

// Every file of the folder must parse; the game's three win files make the progress.
Progress Read(const fs::path& data) {
    for (const auto& entry : fs::directory_iterator(data)) {
        if (entry.path().extension() != ".xml") continue;
        XmlDocument doc;
        EXPECT_TRUE(doc.Load(entry.path().string())) << entry.path() << ": " << doc.error();
    }
    Progress p;
    XmlDocument doc;
    auto load = [&](const char* name) { return fs::exists(data / name) && doc.Load((data / name).string()); };
    if (load("levelLock.xml"))
        for (const XmlElement& e : doc.SelectNodes("/Infos/Info"))
            p.open[IntAttribute(e, "id")] = e.GetAttribute("lock") != "0";
    if (load("MapInfo.xml"))
        for (const XmlElement& e : doc.SelectNodes("/Infos/Info")) {
            p.best[IntAttribute(e, "levelId")] = IntAttribute(e, "passTime");
            p.combo[IntAttribute(e, "levelId")] = IntAttribute(e, "combo");
        }
    if (load("HeroInfo.xml")) p.money = IntAttribute(doc.SelectSingleNode("/Infos/Info"), "money");
    p.worth = p.money;
    if (load("SkillInfo.xml"))
        for (const XmlElement& e : doc.SelectNodes("/Infos/skill")) {
            p.bought[IntAttribute(e, "id")] = e.GetAttribute("BS") == "1";
            if (e.GetAttribute("BS") == "1") p.worth += IntAttribute(e, "BM");
        }
    return p;
}

// Unfinished save files a kill left: the next start must complete or remove them.
bool HasLeftovers(const fs::path& data) {
    for (const auto& entry : fs::directory_iterator(data)) {
        const std::string name = entry.path().filename();
        if (name.ends_with(".moment") || name.ends_with(".journal") ||
            name.find(".tmp-") != std::string::npos)
            return true;
    }
    return false;
}

pid_t Start(const fs::path& data, int level, double seconds) {
    const pid_t pid = ::fork();
    if (pid == 0) {
        std::freopen("/dev/null", "w", stdout);
        std::freopen("/dev/null", "w", stderr);
        const std::string levelText = std::to_string(level), secondsText = std::to_string(seconds);
        ::execl(BRAWL_BINARY, BRAWL_BINARY, "--headless", "--autoplay", "--seed", "1", "--level",
                levelText.c_str(), "--seconds", secondsText.c_str(), "--data-dir", data.c_str(),
                static_cast<char*>(nullptr));
        ::_exit(127);
    }
    return pid;
}

// The first level whose win is still to come, or 0 when every level is won.
int NextLevel(const Progress& p) {
    for (int level = 1; level <= kLastLevel; ++level)
        if (level == kLastLevel ? At(p.best, level) == 0 : !At(p.open, level + 1)) return level;
    return 0;
}

// Winning runs killed at random moments around their win. After each kill a start of the game
// completes or drops the interrupted moment; then every file parses, the win's saves landed all
// or none (the next level open exactly when the best time was recorded), and nothing the player
// had went backwards.
TEST(Kill, AKillAtAnyMomentLeavesEveryFileWholeAndNoProgressLost) {
    const char* asked = std::getenv("BRAWL_KILLS");
    const int kills = asked ? std::atoi(asked) : kDefaultKills;
    const char* seed = std::getenv("BRAWL_KILL_SEED");
    std::mt19937 random(static_cast<unsigned>(seed ? std::atoi(seed) : 1));
    const fs::path data = FreshTestFolder("kill");

    // Each level once without a kill: when the bot wins it (game seconds) and how long that takes.
    std::map<int, double> winAt, wallTime;
    {
        const fs::path calibration = FreshTestFolder("kill-calibration");
        for (int level = 1; level <= kLastLevel; ++level) {
            ::waitpid(Start(calibration, level, 180), nullptr, 0);
            const double passTime = Read(calibration).best[level];
            ASSERT_GT(passTime, 0) << "the bot wins level " << level;
            winAt[level] = passTime + 2;
            const auto begin = std::chrono::steady_clock::now();
            ::waitpid(Start(FreshTestFolder("kill-timing"), level, winAt[level] + kPastTheWin), nullptr, 0);
            wallTime[level] = std::chrono::duration<double>(std::chrono::steady_clock::now() - begin).count();
        }
    }

    int midSave = 0, landed = 0, faults = 0, done = 0;
    for (int kill = 0; kill < kills; ++kill) {
        const Progress before = Read(data);
        int level = NextLevel(before);
        if (level == 0) {  // all won: a new player starts over
            fs::remove_all(data);
            fs::create_directories(data);
            --kill;
            continue;
        }
        const pid_t pid = Start(data, level, winAt[level] + kPastTheWin);
        std::uniform_real_distribution<double> when(0.5 * wallTime[level], 1.05 * wallTime[level]);
        std::this_thread::sleep_for(std::chrono::duration<double>(when(random)));
        ::kill(pid, SIGKILL);
        ::waitpid(pid, nullptr, 0);
        ++done;
        if (HasLeftovers(data)) ++midSave;
        // The next start: it completes the moment or removes what never landed.
        ::waitpid(Start(data, level, 0.1), nullptr, 0);
        EXPECT_FALSE(HasLeftovers(data));
        const Progress after = Read(data);

        const bool timed = At(after.best, level) != 0;
        // The last level unlocks nothing: its best time alone says whether its win landed.
        const bool unlocked = level == kLastLevel ? timed : At(after.open, level + 1);
        if (unlocked != timed) {
            ++faults;
            ADD_FAILURE() << "kill " << kill << ", level " << level << ": half a win landed (next level open "
                          << unlocked << ", best time recorded " << timed << ")";
        }
        if (timed) ++landed;
        for (const auto& [id, open] : before.open)
            if (open && !At(after.open, id)) ++faults, ADD_FAILURE() << "level " << id << " locked again";
        for (const auto& [id, best] : before.best)
            if (best != 0 && (At(after.best, id) == 0 || At(after.best, id) > best))
                ++faults, ADD_FAILURE() << "level " << id << " best time went from " << best << " to "
                                        << At(after.best, id);
        for (const auto& [id, combo] : before.combo)
            if (At(after.combo, id) < combo) ++faults, ADD_FAILURE() << "level " << id << " best combo fell";
        for (const auto& [id, bought] : before.bought)
            if (bought && !At(after.bought, id)) ++faults, ADD_FAILURE() << "skill " << id << " unbought";
        if (after.worth < before.worth)
            ++faults, ADD_FAILURE() << "coins and skills bought went from " << before.worth << " to "
                                    << after.worth << " (coins " << before.money << " to " << after.money
                                    << ")";
        if (HasFailure() && faults > 3) break;
    }
    std::printf("kills: %d, killed mid-save: %d, wins landed whole: %d, faults: %d\n", done, midSave, landed,
                faults);
}
}  // namespace
