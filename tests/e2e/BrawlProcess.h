#pragma once
#include <sys/wait.h>
#include <unistd.h>

#include <array>
#include <atomic>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

/// One run of the real program, the way a player or a test script starts it.
struct BrawlRun {
    int exitCode = -1;
    std::vector<std::string> probes;  ///< the JSON lines of standard output
    std::string log;                  ///< standard error
};

/// A fresh folder for one test's files, unique within this test process.
inline std::filesystem::path FreshTestFolder(const std::string& name) {
    static std::atomic<int> counter = 0;
    const auto dir = std::filesystem::temp_directory_path() / ("brawl-e2e-" + std::to_string(::getpid()) +
                                                               "-" + std::to_string(counter++) + "-" + name);
    std::filesystem::remove_all(dir);
    std::filesystem::create_directories(dir);
    return dir;
}

/// Runs `brawl ARGS`; with a script text, also `--script` of a file holding it. `envPrefix` goes in
/// front of the command (for example "env -u DISPLAY ").
inline BrawlRun RunBrawlProgram(const std::string& args, const std::string& script = "",
                                const std::string& envPrefix = "") {
    const auto dir = FreshTestFolder("run");
    std::string command = envPrefix + BRAWL_BINARY + " " + args;
    if (!script.empty()) {
        std::ofstream(dir / "script.txt") << script;
        command += " --script " + (dir / "script.txt").string();
    }
    command += " 2>" + (dir / "log.txt").string();
    BrawlRun r;
    FILE* pipe = popen(command.c_str(), "r");
    if (!pipe) return r;
    std::string out;
    std::array<char, 4096> buf{};
    while (size_t n = fread(buf.data(), 1, buf.size(), pipe)) out.append(buf.data(), n);
    const int status = pclose(pipe);
    r.exitCode = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    std::istringstream lines(out);
    for (std::string line; std::getline(lines, line);)
        if (!line.empty() && line[0] == '{') r.probes.push_back(line);
    std::ifstream log(dir / "log.txt");
    r.log.assign(std::istreambuf_iterator<char>(log), {});
    return r;
}

/// Saves a bag with nothing in it into a data folder, so a test's hero cannot drink its way out of
/// a fall.
inline void PutEmptyBag(const std::filesystem::path& data) {
    std::filesystem::create_directories(data);
    std::ofstream bag(data / "KnapsackInfo.xml");
    bag << "<?xml version=\"1.0\" encoding=\"utf-8\"?>\n<Infos>\n";
    for (int id = 0; id < 12; ++id) bag << "  <grid id=\"" << id << "\" childId=\"0\" count=\"0\" />\n";
    bag << "</Infos>\n";
}
