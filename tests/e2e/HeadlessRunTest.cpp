/*
 * Checks the program from the command line's side: exit codes, messages, screenshots and help
 * text. Most tests go through RunBrawl, which merges log and probes into one text; RunForText
 * starts the binary through a shell for the options that only print. Scripts and output files lie
 * in one temporary folder per test process, which is not emptied between tests, so a test whose
 * result depends on a file being new removes it first.
 */
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <sys/wait.h>

#include <algorithm>
#include <array>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <string>

#include "tests/e2e/BrawlProcess.h"

namespace {

// Everything the program printed, probes and log lines alike.
struct Result {
    // RunForText leaves -1 here when the pipe cannot be opened or the program does not end by a
    // normal exit.
    int exitCode;
    std::string out;
};

// The log comes first and the probes after it, one per line, so the text does not show how the two
// were interleaved. The script passed on is empty; tests that need one give --script in `args`.
Result RunBrawl(const std::string& args, const std::string& envPrefix = "") {
    const BrawlRun run = RunBrawlProgram(args, "", envPrefix);
    Result r{run.exitCode, run.log};
    for (const std::string& probe : run.probes) r.out += probe + "\n";
    return r;
}

// The process id keeps two test programs running at once apart. Within one process the same name
// gives the same path, with whatever an earlier test left there.
std::string TempPath(const std::string& name) {
    const auto dir = std::filesystem::temp_directory_path() / ("brawl-e2e-" + std::to_string(::getpid()));
    std::filesystem::create_directories(dir);
    return (dir / name).string();
}

TEST(HeadlessRun, SixHundredFramesExitCleanly) {
    const Result r = RunBrawl("--headless --frames 600 --data-dir " + TempPath("data"));
    EXPECT_EQ(r.exitCode, 0) << r.out;
}

TEST(HeadlessRun, ScriptProbesPrintJsonLines) {
    const std::string script = TempPath("probe.txt");
    // The unnamed stream closes at the end of the statement, so the script is complete on disk
    // before the program opens it.
    std::ofstream(script) << "at 0.5 probe a\nat 1.0 key down J\nat 1.0 probe b\nat 1.5 quit\n";
    const Result r = RunBrawl("--headless --seed 3 --data-dir " + TempPath("data") + " --script " + script);
    EXPECT_EQ(r.exitCode, 0) << r.out;
    EXPECT_NE(r.out.find("{\"label\":\"a\",\"mode\":\"campaign\""), std::string::npos) << r.out;
    EXPECT_NE(r.out.find("{\"label\":\"b\""), std::string::npos) << r.out;
    // The probe at 0.5 seconds falls on frame 30, which is 60 frames a second. The comma keeps
    // frame 300 from matching.
    EXPECT_NE(r.out.find("\"frame\":30,"), std::string::npos) << r.out;
}

TEST(HeadlessRun, BadInputGetsOneLineAndExitCodeTwo) {
    const std::string script = TempPath("bad.txt");
    std::ofstream(script) << "at 1 jump\n";
    // Three kinds of bad input: an unknown script command, a frame count that is not a number and
    // a script that does not exist. The elements are spelled as std::string because the braced
    // list needs a single type.
    for (const std::string& args : {"--headless --script " + script, std::string("--headless --frames x"),
                                    std::string("--headless --script /nonexistent/script.txt")}) {
        const Result r = RunBrawl(args);
        EXPECT_EQ(r.exitCode, 2) << args << ": " << r.out;
        EXPECT_NE(r.out.find("brawl: "), std::string::npos) << r.out;
    }
}

// These used to run a whole battle saving nothing, or never end, and exit 0.
TEST(HeadlessRun, WhatCannotRunIsRefusedBeforeAnythingRuns) {
    const std::string file = TempPath("a-file");
    std::ofstream(file) << "x";
    const std::string folder = TempPath("a-folder");
    std::filesystem::create_directories(folder);
    const std::string pipe = TempPath("a-pipe");
    // mkfifo fails when the path already exists, so a pipe left by an earlier run has to go first.
    std::filesystem::remove(pipe);
    // Nobody writes to this pipe, so a program that simply opened it for reading would wait
    // forever.
    ASSERT_EQ(::mkfifo(pipe.c_str(), 0600), 0);
    const std::string data = " --data-dir " + TempPath("data");
    // The two script cases also get a usable data folder, so the script is the only thing wrong
    // with them.
    for (const std::string& args :
         {"--headless --frames 5 --data-dir " + file, std::string("--headless --frames 5 --data-dir /proc/x"),
          std::string("--headless --frames 5 --data-dir /dev/null"),
          "--headless --frames 5 --script " + folder + data, "--headless --frames 5 --script " + pipe + data,
          std::string("--headless --seconds nan"), std::string("--headless --seconds -1"),
          std::string("--headless --frame-time 1e-9")}) {
        const Result r = RunBrawl(args);
        EXPECT_EQ(r.exitCode, 2) << args << ": " << r.out;
        // Exactly one line break means one message and nothing else: a probe or a further log line
        // would raise the count.
        EXPECT_EQ(std::count(r.out.begin(), r.out.end(), '\n'), 1) << args << ": " << r.out;
    }
    std::filesystem::remove(pipe);
}

TEST(HeadlessRun, WithoutADisplayTheWindowedStartSaysHowToRunHeadless) {
    // env -u removes the display variables for this run only. The code is 1 and not 2, as the
    // arguments are valid and only the display is lacking.
    const Result r = RunBrawl("--frames 5", "env -u SDL_VIDEODRIVER -u DISPLAY -u WAYLAND_DISPLAY ");
    EXPECT_EQ(r.exitCode, 1);
    EXPECT_NE(r.out.find("--headless"), std::string::npos) << r.out;
}

}  // namespace

namespace {

TEST(HeadlessRun, ScreenshotsAreWrittenAtTheEndAndFromScripts) {
    const std::string final = TempPath("final.png"), scripted = TempPath("scripted.png");
    const std::string script = TempPath("shot.txt");
    // The script has no quit, so --frames 12 ends the run. At 60 frames a second, 0.1 seconds is
    // frame 6, well before that end.
    std::ofstream(script) << "at 0.1 screenshot " << scripted << "\n";
    // With old pictures gone, a size above zero proves that this run wrote them. For a missing
    // file file_size throws, which fails the test too.
    std::filesystem::remove(final);
    std::filesystem::remove(scripted);
    const Result r = RunBrawl("--headless --frames 12 --script " + script + " --screenshot " + final);
    EXPECT_EQ(r.exitCode, 0) << r.out;
    EXPECT_GT(std::filesystem::file_size(final), 0u);
    EXPECT_GT(std::filesystem::file_size(scripted), 0u);
}

// Everything `brawl ARGS` prints on standard output, and its exit code.
Result RunForText(const std::string& args) {
    Result r{-1, {}};
    // Standard error is folded into the same pipe, so the exact comparison of the version text
    // also fails on a stray warning.
    FILE* pipe = popen((std::string(BRAWL_BINARY) + " " + args + " 2>&1").c_str(), "r");
    if (!pipe) return r;
    std::array<char, 4096> buf{};
    while (size_t n = fread(buf.data(), 1, buf.size(), pipe)) r.out.append(buf.data(), n);
    // pclose waits for the program and returns a wait status, not the exit code. It comes after
    // the loop has read the pipe to its end, so no output is lost.
    const int status = pclose(pipe);
    r.exitCode = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    return r;
}

TEST(HeadlessRun, VersionAndHelpNameTheProgramEveryOptionAndEveryScriptLine) {
    const Result version = RunForText("--version");
    EXPECT_EQ(version.exitCode, 0);
    EXPECT_EQ(version.out, std::string("brawl ") + BRAWL_VERSION + "\n");

    const Result help = RunForText("--help");
    EXPECT_EQ(help.exitCode, 0);
    // Two blanks before and one after each name make the match exact: without the last one,
    // --autoplay-fights would also satisfy --autoplay.
    for (const char* option :
         {"--mode", "--scene", "--level", "--fighter", "--headless", "--frames", "--seconds", "--frame-time",
          "--seed", "--data-dir", "--script", "--screenshot", "--autoplay", "--autoplay-fights", "--host",
          "--showcase", "--version", "--help"})
        EXPECT_NE(help.out.find(std::string("  ") + option + " "), std::string::npos) << option;
    for (const char* line : {"key", "axis", "pointer", "click", "host", "probe", "screenshot", "quit"})
        EXPECT_NE(help.out.find(std::string("at T ") + line), std::string::npos) << line;
}

}  // namespace
