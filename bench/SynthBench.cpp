#include <benchmark/benchmark.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <string>

namespace {
// The whole placeholder set, as the build renders it: the tool is run as a program, start-up and
// file writing included. The goal is well under 5 s per run.
void BM_SynthWholeSoundSet(benchmark::State& state) {
    const std::filesystem::path out =
        std::filesystem::temp_directory_path() / ("brawl-synth-bench-" + std::to_string(::getpid()));
    const std::string command =
        std::string("'") + BRAWL_SYNTH + "' '" + BRAWL_SOUND_RECIPES + "' '" + out.string() + "' >/dev/null";
    for (auto _ : state) {
        if (std::system(command.c_str()) != 0) {
            state.SkipWithError("synth failed");
            break;
        }
    }
    std::filesystem::remove_all(out);
}
BENCHMARK(BM_SynthWholeSoundSet)->Iterations(3)->Unit(benchmark::kMillisecond);
}  // namespace
