#include "app/GameApplication.h"

#include <cstdlib>
#include <filesystem>
#include <system_error>

#include "engine/platform/ProgramFolder.h"

namespace {
std::string EnvOr(const char* name, const std::string& fallback) {
    const char* value = std::getenv(name);
    return value && *value ? value : fallback;
}
}  // namespace

GameApplication::Roots GameApplication::RootsFor(const std::string& programFolder) {
    // An installed program keeps its data beside its own folder (bin/../share/brawl), wherever the
    // prefix is; only a program that has none, the one in the build folder, uses the build's folders.
    std::error_code error;
    const std::filesystem::path installed = std::filesystem::path(programFolder) / BRAWL_INSTALLED_DATA_DIR;
    if (!programFolder.empty() && std::filesystem::is_directory(installed / "resources", error))
        return {(installed / "resources").lexically_normal().string(),
                (installed / "generated").lexically_normal().string()};
    return {BRAWL_RESOURCE_DIR, BRAWL_GENERATED_RESOURCE_DIR};
}

ApplicationInfo GameApplication::Info() {
    const Roots roots = RootsFor(ProgramFolder::Path());
    return {.name = "brawl",
            .dataFolderName = "brawl",
            .resourceRoot = EnvOr("BRAWL_RESOURCE_DIR", roots.resources),
            .generatedResourceRoot = EnvOr("BRAWL_GENERATED_RESOURCE_DIR", roots.generated)};
}

std::string GameApplication::ChosenDataFolder(const std::string& commandLine) {
    return commandLine.empty() ? EnvOr("BRAWL_DATA_DIR", "") : commandLine;
}
