#include <gtest/gtest.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <fstream>
#include <string>
#include <thread>
#include <vector>

#include "tests/e2e/BrawlProcess.h"

namespace {

// Resident memory of a running process in megabytes, or -1 once it is gone.
long ResidentMegabytes(pid_t pid) {
    std::ifstream status("/proc/" + std::to_string(pid) + "/status");
    for (std::string line; std::getline(status, line);)
        if (line.rfind("VmRSS:", 0) == 0) return std::stol(line.substr(6)) / 1024;
    return -1;
}

// Runs the windowed program on SDL's offscreen driver with the given renderer and samples its
// resident memory until it ends.
std::vector<long> SampleRun(const char* renderDriver, int frames) {
    const auto data = FreshTestFolder("memory");
    const pid_t pid = ::fork();
    if (pid == 0) {
        ::setenv("SDL_VIDEODRIVER", "offscreen", 1);
        ::setenv("SDL_AUDIODRIVER", "dummy", 1);
        if (renderDriver) ::setenv("SDL_RENDER_DRIVER", renderDriver, 1);
        const std::string count = std::to_string(frames);
        const std::string dir = data.string();
        std::freopen("/dev/null", "w", stderr);
        ::execl(BRAWL_BINARY, BRAWL_BINARY, "--showcase", "--frames", count.c_str(), "--data-dir",
                dir.c_str(), static_cast<char*>(nullptr));
        ::_exit(127);
    }
    std::vector<long> samples;
    for (long rss; (rss = ResidentMegabytes(pid)) >= 0 && ::waitpid(pid, nullptr, WNOHANG) == 0;) {
        samples.push_back(rss);
        std::this_thread::sleep_for(std::chrono::milliseconds(50));
    }
    ::waitpid(pid, nullptr, 0);
    return samples;
}

// With the accelerated renderer on the offscreen driver, memory used to grow by about half a
// megabyte a frame (1.2 GB after 1,800 frames): the driver kept every frame's queued drawing.
TEST(Memory, ResidentMemoryStaysFlatOnBothRenderers) {
#if defined(BRAWL_SANITIZE)
    GTEST_SKIP() << "the address sanitizer's own bookkeeping grows the resident set";
#endif
    constexpr int kFrames = 600;
    // Growth allowed after the first third of the run (warm-up: pictures and fonts load), MB.
    constexpr long kAllowedGrowth = 24;
    for (const char* renderer : {"software", static_cast<const char*>(nullptr)}) {
        SCOPED_TRACE(renderer ? renderer : "accelerated");
        const std::vector<long> samples = SampleRun(renderer, kFrames);
        ASSERT_GE(samples.size(), 6u) << "the run was too short to sample";
        const long warm = samples[samples.size() / 3];
        long peak = 0;
        for (long s : samples) peak = std::max(peak, s);
        EXPECT_LE(peak - warm, kAllowedGrowth) << "after warm-up " << warm << " MB, peak " << peak << " MB";
    }
}
}  // namespace
