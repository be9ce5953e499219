#include "app/GameApplication.h"

#include <cstdlib>

namespace {
std::string EnvOr(const char* name, const char* fallback) {
    const char* value = std::getenv(name);
    return value && *value ? value : fallback;
}
}  // namespace

ApplicationInfo GameApplication::Info() {
    return {.name = "brawl",
            .dataFolderName = "brawl",
            .resourceRoot = EnvOr("BRAWL_RESOURCE_DIR", BRAWL_RESOURCE_DIR),
            .generatedResourceRoot = EnvOr("BRAWL_GENERATED_RESOURCE_DIR", BRAWL_GENERATED_RESOURCE_DIR)};
}

std::string GameApplication::ChosenDataFolder(const std::string& commandLine) {
    return commandLine.empty() ? EnvOr("BRAWL_DATA_DIR", "") : commandLine;
}
