// On Android SDL's activity starts the game through this main, renamed SDL_main here.
#include <SDL_main.h>

#include <cstdio>
#include <string>
#include <vector>

#include "app/Options.h"
#include "app/Runner.h"

int main(int argc, char** argv) {
    std::string error;
    const auto options = ParseOptions(std::vector<std::string>(argv + 1, argv + argc), error);
    if (!options) {
        std::fprintf(stderr, "brawl: %s (see brawl --help)\n", error.c_str());
        return kExitBadInput;
    }
    if (options->help) {
        std::fputs(UsageText(), stdout);
        return kExitOk;
    }
    if (options->version) {
        std::fputs(VersionText().c_str(), stdout);
        return kExitOk;
    }
    return RunGame(*options);
}
